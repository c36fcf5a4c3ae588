// The journals' cost with years of history, on real SQLite files in a temporary data folder, through the
// main window as the operator meets it (offscreen):
// - StartWindow: the main window made and shown; its memory growth (resident, MB) beside it.
// - OpenOperationLog, ChangeOperationFilter, OpenResultsList: until the window has painted the page.
// - ExportOperations, ExportResults: "Export" of every row to a file, start to end (on a worker thread).
// Each at 10,000 and 200,000 results and at 100,000 and 1,000,000 operations; goal: opening a page and
// changing a filter under 200 ms at a million rows, memory within 64 MB of an empty database.
// - FlakyHostDrain: 500 pending results behind a host that answers 500 to every third post, with the
//   outbox's own pauses: the time until every one is sent (goal: under 2 minutes); beside it the same
//   host failing none, for the machine's own time per post.
#include "app/OperationLogPage.h"
#include "widgets/Panel.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "app/Unit1.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "widgets/ReplyView.h"
#include "storage/Database.h"
#include "storage/OperationJournal.h"
#include "storage/ResultsJournal.h"
#include "support/BenchWindow.h"
#include "support/ReaderHttpServer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QStringList OperationNames = {QStringLiteral("Set Unit"), QStringLiteral("Check"), QStringLiteral("Write"),
                                    QStringLiteral("Beep"), QStringLiteral("Reader")};

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Fills the default database of the data folder set now: each table in one transaction with one
// prepared insert. Operations spread over a year, one in ten failed.
void fillDatabase(int results, int operations) {
    Database database;
    ResultsJournal resultsJournal(database);
    OperationJournal operationJournal(database);
    QSqlDatabase connection = database.connection();
    connection.transaction();
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("INSERT INTO results (read_at, card, number, punches, host, login, state, "
                                 "attempts) VALUES (?, '0014A2C1', ?, '[[\"Start\",\"10:00:00\"],"
                                 "[\"31\",\"10:05:12\"]]', 'http://127.0.0.1/result', 'club', 1, 1)"));
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
    for (int i = 1; i <= results; ++i) {
        query.bindValue(0, start.addSecs(i).toUTC().toString(Qt::ISODateWithMs));
        query.bindValue(1, QString::number(i));
        query.exec();
    }
    query.prepare(QStringLiteral("INSERT INTO operations (started, day, operation, role, control_number, "
                                 "target_time, competitor_number, cell, succeeded, reason, outcome_text, "
                                 "duration_ms) VALUES (?, ?, ?, '', NULL, '', 101, NULL, ?, ?, 'outcome', 14)"));
    for (int i = 1; i <= operations; ++i) {
        const QDateTime at = start.addSecs(static_cast<qint64>(i) * 31);
        query.bindValue(0, at.toString(Qt::ISODateWithMs));
        query.bindValue(1, at.date().toString(Qt::ISODate));
        query.bindValue(2, OperationNames[i % OperationNames.size()]);
        query.bindValue(3, i % 10 == 0 ? 0 : 1);
        query.bindValue(4, i % 10 == 0 ? QStringLiteral("no card on the station") : QString(""));
        query.exec();
    }
    connection.commit();
}

// A data folder per size, filled once per run of the program.
QString dataFolder(int results, int operations) {
    static std::map<std::pair<int, int>, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[{results, operations}];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", folder->path().toLocal8Bit());
        fillDatabase(results, operations);
    }
    return folder->path();
}

// Makes the data folder of the size the current one.
struct OnDataFolder {
    OnDataFolder(int results, int operations) {
        qputenv("XDG_DATA_HOME", dataFolder(results, operations).toLocal8Bit());
    }
};

// The main window on the data folder of the size, shown.
struct Window : OnDataFolder, BenchWindow {
    Window(int results, int operations) : OnDataFolder(results, operations) {}
};

void sized(benchmark::State &state, int &results, int &operations) {
    results = static_cast<int>(state.range(0));
    operations = static_cast<int>(state.range(1));
    state.counters["results"] = results;
    state.counters["operations"] = operations;
}

void StartWindow(benchmark::State &state) {
    int results = 0, operations = 0;
    sized(state, results, operations);
    dataFolder(results, operations);
    double growth = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double before = residentMb();
        auto window = std::make_unique<Window>(results, operations);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        growth = std::max(growth, residentMb() - before); // the first start tells: later ones reuse the heap
        window.reset();
    }
    state.counters["memory_growth_mb"] = growth;
}

// Times `open` until the window has painted `page` (a page is made at its first opening); `close`
// between the openings is not timed.
template <typename Page, typename Open, typename Close>
void timeOpening(benchmark::State &state, Page *const &page, Open open, Close close) {
    for (auto _ : state) {
        open();
        BenchWindow::paint(page);
        state.PauseTiming();
        close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void OpenOperationLog(benchmark::State &state) {
    int results = 0, operations = 0;
    sized(state, results, operations);
    Window window(results, operations);
    timeOpening(
        state, window.form->OperationLog, [&] { window.form->OPlog->click(); },
        [&] { window.form->OperationLog->Return->click(); });
}

void ChangeOperationFilter(benchmark::State &state) {
    int results = 0, operations = 0;
    sized(state, results, operations);
    Window window(results, operations);
    window.form->OPlog->click();
    OperationLogPage &page = *window.form->OperationLog;
    int step = 0;
    for (auto _ : state) {
        // Outcome, then operation, then back: each change a query of its own.
        switch (step++ % 4) {
        case 0:
            page.Outcome->setCurrentIndex(2);
            break;
        case 1:
            page.OperationKind->setCurrentIndex(3);
            break;
        case 2:
            page.Outcome->setCurrentIndex(0);
            break;
        default:
            page.OperationKind->setCurrentIndex(0);
            break;
        }
        window.paint(&page);
    }
}

void OpenResultsList(benchmark::State &state) {
    int results = 0, operations = 0;
    sized(state, results, operations);
    Window window(results, operations);
    window.form->ERopen->click();
    QCoreApplication::processEvents();
    timeOpening(
        state, window.form->ERresultsList, [&] { window.form->ERresultsBar->openButton()->click(); },
        [&] { window.form->ERresultsList->hide(); });
}

void ExportOperations(benchmark::State &state) {
    int results = 0, operations = 0;
    sized(state, results, operations);
    Window window(results, operations);
    window.form->OPlog->click();
    QTemporaryDir out;
    for (auto _ : state)
        if (!window.form->OperationLog->exportTo(out.filePath(QStringLiteral("ops.csv"))).isEmpty())
            state.SkipWithError("the export failed");
}

void ExportResults(benchmark::State &state) {
    int results = 0, operations = 0;
    sized(state, results, operations);
    Window window(results, operations);
    window.form->ERopen->click();
    window.form->ERresultsBar->openButton()->click();
    QTemporaryDir out;
    for (auto _ : state)
        if (!window.form->ERresultsList->exportTo(out.filePath(QStringLiteral("results.csv"))))
            state.SkipWithError("the export failed");
}

#define K7_SIZES ->Args({0, 0})->Args({10000, 0})->Args({200000, 0})->Args({0, 100000})->Args({0, 1000000})
BENCHMARK(StartWindow) K7_SIZES->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OpenOperationLog) K7_SIZES->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ChangeOperationFilter) K7_SIZES->Iterations(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenResultsList) K7_SIZES->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportOperations) K7_SIZES->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportResults) K7_SIZES->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void FlakyHostDrain(benchmark::State &state) {
    constexpr int Pending = 500;
    for (auto _ : state) {
        ReaderHttpServer server;
        ReaderHttpServer::Answer failure;
        failure.status = 500;
        failure.reason = "Internal Server Error";
        server.setFailEvery(static_cast<int>(state.range(0)), failure);
        QTemporaryDir dir;
        Database database(QDir(dir.path()).filePath(QStringLiteral("results.sqlite")));
        ResultsJournal journal(database);
        {
            const Database::UnsyncedCommits quick(database);
            for (int i = 1; i <= Pending; ++i)
                journal.add(QDateTime::currentDateTime(), QString(), QString::number(i), {{"Start", "10:00:00"}},
                            server.url(), QStringLiteral("club"));
        }
        QTextBrowser view;
        ResultPoster poster(PageDisplayOf(view));
        ResultOutbox outbox(journal, poster, [&] {
            return ReaderAddress{server.url(), QStringLiteral("club"), QStringLiteral("pw")};
        });
        QElapsedTimer clock;
        clock.start();
        outbox.setResending(true);
        if (!QTest::qWaitFor([&] { return journal.count(ResultState::Pending) == 0; }, 600000)) {
            state.SkipWithError("not drained within 10 minutes");
            return;
        }
        state.counters["drain_s"] = static_cast<double>(clock.elapsed()) / 1000.0;
        state.counters["posts"] = static_cast<double>(server.requests().size());
    }
}
BENCHMARK(FlakyHostDrain)->Arg(3)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
