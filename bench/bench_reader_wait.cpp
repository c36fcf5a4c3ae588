// CPU that the program uses while a reader cycle waits for the operator's confirmation: a card lies on
// the simulated station, the cycle reads it and waits; over a 10 s window inside that wait the process's
// CPU time (all threads, user + system) is compared with the wall time. Goal: under 1% of a core.
#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "app/Application.h"
#include "app/StatSet.h"
#include "sim/SimStation.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

namespace {

constexpr auto MeasuredWait = std::chrono::seconds(10);
constexpr auto SettleTime = std::chrono::milliseconds(200); // the cycle has read the card and waits

std::chrono::microseconds processCpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval &t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

struct Sample {
    std::chrono::microseconds cpu{};
    std::chrono::steady_clock::time_point wall;
    static Sample now() { return {processCpuTime(), std::chrono::steady_clock::now()}; }
};

void ReaderConfirmationWait(benchmark::State &state) {
    sim::Bus::instance().reset();
    sim::Card card;
    card.set(1, "00100000");
    card.set(3, "00000000"); // number 0: the cycle waits for the operator
    card.set(4, "05000000");
    sim::Bus::instance().attach().layCard(card);

    Services services;
    TForm1 form(services);
    Form1 = &form;
    TForm2 countdown;
    Form2 = &countdown;
    form.show();
    form.ERopen->click();

    for (auto _ : state) {
        Sample start;
        Sample end;
        bool waiting = false;
        QTimer::singleShot(SettleTime, Qt::PreciseTimer, &form, [&] {
            waiting = form.ERstatus->Caption() == QLatin1String("Input number");
            start = Sample::now();
        });
        QTimer::singleShot(SettleTime + MeasuredWait, Qt::PreciseTimer, &form, [&] {
            end = Sample::now();
            form.ERnumber->setText(QStringLiteral("5"));
            QTest::keyClick(form.ERnumber, Qt::Key_Return);
        });
        form.ERtimerTimer(form.ERtimer);
        (void)QTest::qWaitFor([&form] { return !form.ReaderCycleRunning(); }, 10000);
        if (!waiting) {
            state.SkipWithError("the cycle did not wait for the confirmation");
            break;
        }

        const double wall = std::chrono::duration<double>(end.wall - start.wall).count();
        const double cpu = std::chrono::duration<double>(end.cpu - start.cpu).count();
        state.SetIterationTime(wall);
        state.counters["wait_s"] = wall;
        state.counters["cpu_ms"] = cpu * 1000.0;
        state.counters["cpu_share_pct"] = 100.0 * cpu / wall;
        state.counters["goal_pct"] = 1.0;
    }
    form.ERshow->click();
    Form2 = nullptr;
    Form1 = nullptr;
}
BENCHMARK(ReaderConfirmationWait)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
