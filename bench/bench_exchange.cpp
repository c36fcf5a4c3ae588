// The software's own time for one read-cell and one write-cell exchange through the window's primitives,
// against the simulated station with no wire time, as a share of a 2 ms full-speed USB HID round trip.
#include "app/Application.h"
#include "app/Unit1.h"
#include "clock/StatSet.h"
#include "device/StationSession.h"
#include "sim/SimStation.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// Runs `primitive` once per iteration inside one open connection and reports its share of a round trip.
void runExchange(benchmark::State &state, const std::function<void(TForm1 &)> &arrange,
                 void (TForm1::*primitive)(QObject *), const std::function<bool(TForm1 &)> &succeeded) {
    sim::Bus &bus = sim::Bus::instance();
    bus.reset();
    bus.setRecording(false);
    sim::Station &station = bus.attach();
    station.layCard();
    station.card().set(4, "05020000");

    TForm2 countdown;
    Form2 = &countdown;
    TForm1 form;
    Form1 = &form;
    arrange(form);
    {
        StationSession session(form);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        for (auto _ : state)
            (form.*primitive)(&form);
        const double cpu = threadCpuSeconds() - cpuStart;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const auto iterations = static_cast<double>(state.iterations());
        // Real time includes waits for the processor on a busy machine; thread CPU time does not.
        state.counters["pct_of_2ms_real"] = 100.0 * elapsed.count() / iterations / UsbRoundTripSeconds;
        state.counters["pct_of_2ms_cpu"] = 100.0 * cpu / iterations / UsbRoundTripSeconds;
    }
    if (!succeeded(form))
        state.SkipWithError("the exchange did not succeed");
    Form1 = nullptr;
    Form2 = nullptr;
    bus.reset();
}

void BM_ReadCellExchange(benchmark::State &state) {
    runExchange(
        state, [](TForm1 &form) { form.CellToRead->setText("04"); }, &TForm1::SimpleReadClick,
        [](TForm1 &form) { return form.ValueRead->text() == "05020000"; });
}

void BM_WriteCellExchange(benchmark::State &state) {
    runExchange(
        state,
        [](TForm1 &form) {
            form.CellToWrite->setText("05");
            form.ValueToWrite->setText("11223344");
        },
        &TForm1::SimpleWriteClick,
        [](TForm1 &) {
            sim::Station *station = sim::Bus::instance().master();
            return station && station->card().text(5) == "11223344";
        });
}

} // namespace

BENCHMARK(BM_ReadCellExchange)->UseRealTime();
BENCHMARK(BM_WriteCellExchange)->UseRealTime();

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
