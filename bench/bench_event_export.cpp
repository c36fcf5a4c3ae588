// Export of 10,000 kept results (a start, 20 control punches and a finish each) as an IOF XML result list
// to a file, page by page from the results journal, each judged against its entry's course (20 classes). Goals: under 1 s; peak memory growth under 50 MB.
// Beside it, for where the time goes: the journal's pages read alone, and the list written into memory.
#include "event/FinishJudge.h"
#include "event/ResultExport.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "support/ProcessMemory.h"

#include <QBuffer>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int Results = 10000;
constexpr int ControlPunches = 20;

// A journal of `Results` results in a data folder of its own.
class Journal {
public:
    Journal() {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        database = std::make_unique<Database>();
        journal = std::make_unique<ResultsJournal>(*database);
        fill();
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<ResultsJournal> journal;
    FinishJudge judge = entriesAndCourse();

private:
    static FinishJudge entriesAndCourse() {
        std::vector<EventEntry> entries;
        for (int i = 1; i <= Results; ++i) {
            EventEntry entry;
            entry.given = QStringLiteral("Given%1").arg(i);
            entry.family = QStringLiteral("Family%1").arg(i);
            entry.className = QStringLiteral("Class %1").arg(i % 20);
            entry.numbers << QString::number(i);
            entries.push_back(entry);
        }
        EventCourse course{QStringLiteral("A"), {}};
        for (int k = 0; k < ControlPunches; ++k)
            course.controls.push_back({QString::number(31 + k), {31 + k}});
        std::vector<CourseAssignment> assignments;
        for (int c = 0; c < 20; ++c)
            assignments.push_back({QString(), QStringLiteral("Class %1").arg(c), QString(), QString(), QStringLiteral("A")});
        return FinishJudge(entries, {course}, assignments);
    }

    void fill() {
        std::vector<ResultPunch> punches = {{"Start", "10:00:00"}};
        for (int k = 0; k < ControlPunches; ++k)
            punches.push_back({QString::number(31 + k), QStringLiteral("10:%1:00").arg(k + 1, 2, 10, QLatin1Char('0'))});
        punches.push_back({"Finish", "10:45:12"});
        QSqlDatabase connection = database->connection();
        connection.transaction();
        for (int i = 1; i <= Results; ++i)
            journal->add(QDateTime::currentDateTime(), QStringLiteral("0014A2C1"), QString::number(i), punches,
                         QStringLiteral("http://127.0.0.1/result"), QStringLiteral("club"), ResultState::Sent);
        connection.commit();
    }
};

const EventInfo Event{QStringLiteral("Bench event"), QDate(2026, 5, 9)};

void ExportResultList10000(benchmark::State &state) {
    Journal kept;
    QTemporaryDir &dir = kept.dir;
    ResultsJournal &journal = *kept.journal;
    const QString path = dir.filePath(QStringLiteral("results.xml"));
    double peakGrowthMB = 0;
    for (auto _ : state) {
        resetPeakResident();
        const double before = statusMB("VmRSS");
        if (!ExportResults(path, journal, kept.judge, Event).isEmpty())
            state.SkipWithError("the results were not written");
        peakGrowthMB = std::max(peakGrowthMB, statusMB("VmHWM") - before);
    }
    state.counters["max_peak_rss_growth_MB"] = peakGrowthMB;
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
}

// The same list into memory: the part of the time that is not the disk's.
void ResultList10000InMemory(benchmark::State &state) {
    Journal kept;
    for (auto _ : state) {
        QBuffer memory;
        memory.open(QIODevice::WriteOnly);
        if (!WriteResultList(memory, *kept.journal, kept.judge, Event, QDateTime::currentDateTime()))
            state.SkipWithError("the results were not written");
    }
}

// Only the reading of the journal, page by page, as the export reads it.
void ReadJournal10000(benchmark::State &state) {
    Journal kept;
    for (auto _ : state) {
        std::vector<KeptResult> page = kept.journal->newest(500);
        while (!page.empty())
            page = kept.journal->olderThan(page.back().id, 500);
    }
}

} // namespace

BENCHMARK(ReadJournal10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ExportResultList10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ResultList10000InMemory)->Unit(benchmark::kMillisecond)->Iterations(5);
