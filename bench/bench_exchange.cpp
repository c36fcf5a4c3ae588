// The software's own time for one read-cell and one write-cell exchange of the station, as the operations
// run them, against the simulated station with no wire time, as a share of a 2 ms full-speed USB HID round
// trip;
// and the share of the drain of stale replies that each exchange begins with.
#include "device/Station.h"
#include "device/StationSession.h"
#include "sim/SimStation.h"

#include <QString>

#include <benchmark/benchmark.h>

#include "sim/SimHidApi.h"
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <functional>

namespace {

constexpr double UsbRoundTripSeconds = 2e-3;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The time per iteration since `start` (real) and `cpuStart` (this thread's processor time), as shares
// of a round trip. Real time includes waits for the processor on a busy machine; thread CPU time does not.
void reportShare(benchmark::State &state, std::chrono::steady_clock::time_point start, double cpuStart) {
    const double cpu = threadCpuSeconds() - cpuStart;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["pct_of_2ms_real"] = 100.0 * elapsed.count() / iterations / UsbRoundTripSeconds;
    state.counters["pct_of_2ms_cpu"] = 100.0 * cpu / iterations / UsbRoundTripSeconds;
}

// Runs `exchange` once per iteration inside one open connection, as an operation runs its cell commands,
// and reports its share of a round trip.
void runExchange(benchmark::State &state, const std::function<void(Station &)> &exchange,
                 const std::function<bool(const sim::Station &)> &succeeded) {
    sim::Bus &bus = sim::Bus::instance();
    bus.reset();
    bus.setRecording(false);
    sim::Station &station = bus.attach();
    station.layCard();
    station.card().set(4, "05020000");

    Station master;
    {
        StationSession session(master);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        for (auto _ : state)
            exchange(master);
        reportShare(state, start, cpuStart);
    }
    if (!succeeded(station))
        state.SkipWithError("the exchange did not succeed");
    bus.reset();
}

QString lastRead;

void BM_ReadCellExchange(benchmark::State &state) {
    runExchange(
        state, [](Station &master) { lastRead = master.readCell(4); },
        [](const sim::Station &) { return lastRead == "05020000"; });
}

void BM_WriteCellExchange(benchmark::State &state) {
    runExchange(
        state, [](Station &master) { master.writeCell(5, QStringLiteral("11223344")); },
        [](const sim::Station &station) { return station.card().text(5) == "11223344"; });
}

// The drain before each command, as it runs in the usual case: the queue is empty and one read with a
// zero time-out says so. On the simulated station:
void BM_DrainOfAnEmptyQueueSimulated(benchmark::State &state) {
    sim::Bus &bus = sim::Bus::instance();
    bus.reset();
    bus.setRecording(false);
    bus.attach();
    hid_device *const handle = hid_open(sim::MasterVendorId, sim::MasterProductId, nullptr);
    HidReport buffer{};
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(hid_read_timeout(handle, buffer.data(), buffer.size(), 0));
    reportShare(state, start, cpuStart);
    hid_close(handle);
    bus.reset();
}

// ... and what it costs on the real station: hidapi's hidraw backend answers a zero time-out read with
// one poll(2) of the device that finds nothing, measured here on an empty pipe.
void BM_DrainOfAnEmptyQueuePollSystemCall(benchmark::State &state) {
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    pollfd device{fds[0], POLLIN, 0};
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(poll(&device, 1, 0));
    reportShare(state, start, cpuStart);
    close(fds[0]);
    close(fds[1]);
}

} // namespace

BENCHMARK(BM_ReadCellExchange)->UseRealTime();
BENCHMARK(BM_WriteCellExchange)->UseRealTime();
BENCHMARK(BM_DrainOfAnEmptyQueueSimulated)->UseRealTime();
BENCHMARK(BM_DrainOfAnEmptyQueuePollSystemCall)->UseRealTime();
