// The clock tick's lateness after each whole second, with the real precise Timer2 in a real event
// loop. The tick is aimed 20 ms after each second begins; the figures say how close it lands.
#include "app/Application.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "app/StatSet.h"
#include "model/TimeSource.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int MeasuredTicks = 32;
constexpr double AimMs = 20.0;

double percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(rank, sorted.size() - 1)];
}

// Milliseconds into the second at which each tick read the clock (negative: before it); the first
// tick is not yet aimed.
std::vector<double> runTicks() {
    std::vector<double> lateness;
    QEventLoop loop;
    bool aimed = false;
    TimeSource::Set([&] {
        const QDateTime nowDateTime = QDateTime::currentDateTime();
        const QTime now = nowDateTime.time();
        if (aimed) // a tick before the whole second counts as early, not as a second late
            lateness.push_back(now.msec() < 500 ? now.msec() : now.msec() - 1000);
        aimed = true;
        if (lateness.size() == MeasuredTicks)
            loop.quit();
        return nowDateTime;
    });
    Services services;
    auto form = std::make_unique<TForm1>(services);
    Form1 = form.get();
    auto countdown = std::make_unique<TForm2>();
    Form2 = countdown.get();
    form->show();
    loop.exec();
    Form2 = nullptr;
    Form1 = nullptr;
    TimeSource::UseSystemClock();
    return lateness;
}

void ClockTickLateness(benchmark::State &state) {
    std::vector<double> lateness;
    for (auto _ : state)
        lateness = runTicks();
    std::vector<double> offAim(lateness.size());
    std::transform(lateness.begin(), lateness.end(), offAim.begin(),
                   [](double ms) { return std::abs(ms - AimMs); });
    state.counters["ticks"] = static_cast<double>(lateness.size());
    state.counters["mean_ms"] = std::accumulate(lateness.begin(), lateness.end(), 0.0) / lateness.size();
    state.counters["p50_ms"] = percentile(lateness, 0.50);
    state.counters["p99_ms"] = percentile(lateness, 0.99);
    state.counters["max_ms"] = *std::max_element(lateness.begin(), lateness.end());
    state.counters["min_ms"] = *std::min_element(lateness.begin(), lateness.end());
    state.counters["p99_off_aim_ms"] = percentile(offAim, 0.99);
}
BENCHMARK(ClockTickLateness)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
