// "Format Card" (cells 1, 3 and 4 read first, then cells 1 to 63, a write and a read-back each: 129
// exchanges) on a blank card against the simulated station with a 1 ms wire time per report, as a ratio to
// 129 full-speed round trips of 2 ms. The success beep's
// 500 ms wait is not part of the figure: the clock stops when the beep starts, and its wait is cut short.
#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "app/StatSet.h"
#include "sim/SimStation.h"
#include "support/BeepWaitSkipper.h"

#include <QBindable>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int FormatExchanges = 3 + 126;
constexpr Seconds RoundTrip = std::chrono::milliseconds(2);
constexpr std::chrono::microseconds WirePerReport{1000};

// The mean time per iteration as a ratio to 129 round trips, and the time per exchange beyond `wire`.
void ReportRatio(benchmark::State &state, Seconds total, Seconds wire) {
    if (state.iterations() == 0)
        return;
    const Seconds mean = total / static_cast<double>(state.iterations());
    state.counters["ratio_to_129x2ms"] = mean / (FormatExchanges * RoundTrip);
    state.counters["beyond_wire_us_per_exchange"] = (mean - wire).count() / FormatExchanges * 1e6;
}

// Arguments: the window hidden (0) or shown (1, its fields repaint on every cell); the wire time per report
// in microseconds (1000 as at full speed, 0 for the software's own time alone).
void BM_FormatCard(benchmark::State &state) {
    Services services;
    TForm1 form(services);
    Form1 = &form;
    TForm2 countdown;
    Form2 = &countdown;
    form.Timer2->stop();
    if (state.range(0) != 0)
        form.show();

    sim::Bus::instance().reset();
    sim::Bus::instance().setRecording(false);
    sim::Station &station = sim::Bus::instance().attach();
    const std::chrono::microseconds perReport(state.range(1));
    station.setLatency(perReport);

    const BeepWaitSkipper beep(form);

    Seconds total{0};
    for (auto _ : state) {
        station.layCard();
        const int beepsBefore = station.stats().beeps;
        const Clock::time_point start = Clock::now();
        form.NumberWriteClick(form.FormatCard);
        if (station.stats().beeps != beepsBefore + 1) {
            state.SkipWithError("Format Card did not succeed");
            break;
        }
        const Seconds elapsed = beep.started() - start;
        state.SetIterationTime(elapsed.count());
        total += elapsed;
        // The success beep holds the station for its 500 ms: the next Format Card waits for it, untimed.
        (void)QTest::qWaitFor([&form] { return !form.WaitTimer->isActive(); }, 2000);
    }
    ReportRatio(state, total, 2 * FormatExchanges * perReport);

    sim::Bus::instance().reset();
    Form2 = nullptr;
    Form1 = nullptr;
}
BENCHMARK(BM_FormatCard)
    ->ArgsProduct({{0, 1}, {WirePerReport.count(), 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace
