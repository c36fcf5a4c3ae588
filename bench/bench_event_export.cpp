// Export of 10,000 kept results (a start, 20 control punches and a finish each) as an IOF XML result list
// to a file, page by page from the results journal. Goals: under 1 s; peak memory growth under 50 MB.
#include "event/ResultExport.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "support/ProcessMemory.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Results = 10000;
constexpr int ControlPunches = 20;

void ExportResultList10000(benchmark::State &state) {
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    Database database;
    ResultsJournal journal(database);
    {
        std::vector<ResultPunch> punches = {{"Start", "10:00:00"}};
        for (int k = 0; k < ControlPunches; ++k)
            punches.push_back({QString::number(31 + k), QStringLiteral("10:%1:00").arg(k + 1, 2, 10, QLatin1Char('0'))});
        punches.push_back({"Finish", "10:45:12"});
        QSqlDatabase connection = database.connection();
        connection.transaction();
        for (int i = 1; i <= Results; ++i)
            journal.add(QDateTime::currentDateTime(), QStringLiteral("0014A2C1"), QString::number(i), punches,
                        QStringLiteral("http://127.0.0.1/result"), QStringLiteral("club"), ResultState::Sent);
        connection.commit();
    }
    const QString path = dir.filePath(QStringLiteral("results.xml"));
    double peakGrowthMB = 0;
    for (auto _ : state) {
        resetPeakResident();
        const double before = statusMB("VmRSS");
        if (!ExportResults(path, journal, {QStringLiteral("Bench event"), QDate(2026, 5, 9)}).isEmpty())
            state.SkipWithError("the results were not written");
        peakGrowthMB = std::max(peakGrowthMB, statusMB("VmHWM") - before);
    }
    state.counters["max_peak_rss_growth_MB"] = peakGrowthMB;
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(ExportResultList10000)->Unit(benchmark::kMillisecond)->Iterations(5);
