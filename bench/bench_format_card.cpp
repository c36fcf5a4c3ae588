// "Format Card" (cells 1 to 63, a write and a read-back each: 126 exchanges) against the simulated station
// with a 1 ms wire time per report, as a ratio to 126 full-speed round trips of 2 ms. The success beep's
// 500 ms wait is not part of the figure: the clock stops when the beep starts, and its wait is cut short.
#include "app/Panel.h"
#include "app/Unit1.h"
#include "clock/StatSet.h"
#include "sim/SimStation.h"

#include <QApplication>
#include <QBindable>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FormatExchanges = 126;
constexpr std::chrono::duration<double> RoundTrip = std::chrono::milliseconds(2);
constexpr std::chrono::microseconds WirePerReport{1000};

void BM_FormatCard(benchmark::State &state) {
    TForm1 form;
    Form1 = &form;
    TForm2 countdown;
    Form2 = &countdown;
    form.Timer2->stop();
    if (state.range(0) != 0)
        form.show();

    sim::Bus::instance().reset();
    sim::Station &station = sim::Bus::instance().attach();
    station.setLatency(WirePerReport);

    Clock::time_point beepStarted;
    QPropertyNotifier beepWatch = form.WaitTimer->bindableActive().addNotifier([&] {
        if (!form.WaitTimer->isActive())
            return;
        beepStarted = Clock::now();
        QTimer::singleShot(0, &form, [&form] { form.WaitTimerTimer(form.WaitTimer); });
    });

    std::chrono::duration<double> total{0};
    for (auto _ : state) {
        station.layCard();
        const int beepsBefore = station.stats().beeps;
        const Clock::time_point start = Clock::now();
        form.NumberWriteClick(form.FormatCard);
        const std::chrono::duration<double> elapsed = beepStarted - start;
        if (station.stats().beeps != beepsBefore + 1) {
            state.SkipWithError("Format Card did not succeed");
            break;
        }
        state.SetIterationTime(elapsed.count());
        total += elapsed;
    }
    const double perFormat = total.count() / static_cast<double>(state.iterations());
    state.counters["ratio_to_126x2ms"] = perFormat / (FormatExchanges * RoundTrip.count());
    state.counters["overhead_us_per_exchange"] =
        (perFormat - FormatExchanges * RoundTrip.count()) / FormatExchanges * 1e6;

    sim::Bus::instance().reset();
    Form2 = nullptr;
    Form1 = nullptr;
}

// Argument: 0 with the window hidden, 1 with it shown (its fields repaint on every cell).
BENCHMARK(BM_FormatCard)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
