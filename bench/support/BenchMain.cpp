// Runs the benchmarks of one program inside an offscreen application object, as the tests run.
#include "app/Application.h"
#include "support/HeadlessEnvironment.h"

#include <benchmark/benchmark.h>

#include <sys/prctl.h>

int main(int argc, char **argv) {
    // The simulator's wire time is a sleep: without timer slack it lasts what it says, not 50 us more.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    HeadlessEnvironment headless;
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
