// The station indicator's cost against the real hidapi (hidraw: udev enumeration of /sys), whatever HID
// devices this machine has: one enumeration, and the process's CPU time while the indicator checks once a
// second for a whole run (goal: under 1% of a core). Arguments of the second: seconds to run.
#include "device/StationPresence.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_MasterStationPresent(benchmark::State &state) {
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(MasterStationPresent());
    // At one check a second, the CPU time of one check is the share of a core.
    const double perCheck = (processCpuSeconds() - cpuBefore) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["cpu_us_per_check"] = perCheck * 1e6;
    state.counters["cpu_pct_at_1_check_per_s"] = perCheck * 100.0;
}
BENCHMARK(BM_MasterStationPresent)->Unit(benchmark::kMicrosecond);

void BM_IndicatorCpuOverRun(benchmark::State &state) {
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        StationPresence presence([] { return false; });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        const double cpuBefore = processCpuSeconds();
        presence.start();
        loop.exec();
        presence.stop();
        const double cpu = processCpuSeconds() - cpuBefore;
        state.counters["cpu_pct_of_a_core"] = 100.0 * cpu / seconds;
        state.counters["present"] = presence.present().value_or(false) ? 1 : 0;
    }
}
BENCHMARK(BM_IndicatorCpuOverRun)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
