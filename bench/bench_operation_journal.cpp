// The cost of recording one operation: the journal's committed row alone, and the whole report (outcome
// text, outcome line, journal) as the window makes it after each operation. The figure that matters is
// the 99th percentile as a share of a simple Read, about 2 ms on a real station (goal: under 5%). The
// database lies in a temporary folder: the file system's sync time is part of the figure.
#include "app/Unit1.h"
#include "operations/Services.h"
#include "model/OperationOutcome.h"
#include "app/StatSet.h"
#include "storage/Database.h"
#include "storage/OperationJournal.h"

#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double SimpleReadUs = 2000.0;

OperationOutcome setUnitOutcome() {
    OperationOutcome o;
    o.operation = Operation::SetUnit;
    o.reason = Reason::CardTakenAway;
    o.cell = 5;
    o.parameters.role = QStringLiteral("Control");
    o.parameters.number = 31;
    o.parameters.targetTime = QStringLiteral("10:20:34");
    o.started = QDateTime::currentDateTime();
    o.durationMs = 14;
    return o;
}

// Times each iteration of `record` and reports the median and the 99th percentile.
template <typename Record>
void timeEach(benchmark::State &state, Record record) {
    std::vector<double> us;
    us.reserve(100000);
    for (auto _ : state) {
        const auto start = Clock::now();
        record();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    const double p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = p99;
    state.counters["p99_share_of_2ms_read_pct"] = 100.0 * p99 / SimpleReadUs;
}

void BM_JournalRecord(benchmark::State &state) {
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("k7.sqlite")));
    OperationJournal journal(database);
    if (!journal.isReady()) {
        state.SkipWithError(qPrintable(journal.error()));
        return;
    }
    const OperationOutcome outcome = setUnitOutcome();
    timeEach(state, [&] { benchmark::DoNotOptimize(journal.record(outcome)); });
}
BENCHMARK(BM_JournalRecord)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_ReportOutcome(benchmark::State &state) {
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("k7.sqlite")));
    OperationJournal journal(database);
    Services services;
    TForm1 form(services);
    Form1 = &form;
    TForm2 countdown;
    Form2 = &countdown;
    form.Timer2->stop();
    form.UseOperationJournal(&journal);
    const OperationOutcome outcome = setUnitOutcome();
    timeEach(state, [&] { form.ReportOutcome(outcome); });
    form.UseOperationJournal(nullptr);
    Form2 = nullptr;
    Form1 = nullptr;
}
BENCHMARK(BM_ReportOutcome)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
