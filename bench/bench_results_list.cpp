// The results list of the main window over a journal of 200,000 results (a SQLite file in a temporary
// data folder):
// - OpenResultsList: "open the list" until the window has painted it; goal: no freeze (well under 100 ms).
// - OpenResultsListWithNames: the same with 5,000 entries in 200 classes and their courses kept, the newest
//   5,000 results theirs: each row shown is judged (name, class, verdict, time); goal: under 200 ms.
// - ResultUpdateWithListOpen: one kept result changes (the operator corrects its number through the
//   outbox) while the list is open, until the window has painted it; goal: under 50 ms per update.
#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "app/StatSet.h"
#include "reader/ResultOutbox.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "storage/Database.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"
#include "storage/ResultsJournal.h"
#include "support/BenchEvent.h"
#include "support/BenchWindow.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Results = 200000;
constexpr int Rejected = 10; // the newest ones: they can still be corrected
constexpr int Entries = 5000;
constexpr int Courses = 200;

// A data folder whose journal holds `Results` results, the newest `Rejected` rejected, made current.
struct BigJournal {
    BigJournal() {
        qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
        Database database;
        ResultsJournal journal(database);
        QSqlDatabase connection = database.connection();
        connection.transaction();
        const std::vector<ResultPunch> punches = {{"Start", "10:00:00"}, {"31", "10:05:12"}};
        for (int i = 1; i <= Results; ++i)
            journal.add(QDateTime::currentDateTime(), QStringLiteral("0014A2C1"), QString::number(i), punches,
                        QStringLiteral("http://127.0.0.1/result"), QStringLiteral("club"),
                        i > Results - Rejected ? ResultState::Rejected : ResultState::Sent);
        connection.commit();
    }
    QTemporaryDir dataDir;
};

// The entries of the newest `Entries` results' numbers, in `Courses` classes each with a course of its own.
void keepEntriesAndCourses() {
    Database database;
    const BenchCourses courses(Courses, 25, [](int c, int k) { return 31 + (c + k) % 200; });
    EventCourses(database).replace(courses.courses, courses.assignments);
    EventEntries(database).replace(QStringLiteral("Bench Cup"), BenchEntries(Entries, Courses, [](int i) { return Results - i; }),
                                   QDateTime::currentDateTime());
}

// The main window on that data folder, on the reader page.
struct WindowOnBigJournal : BigJournal, BenchWindow {
    WindowOnBigJournal() {
        form->ERopen->click();
        QCoreApplication::processEvents();
    }

    void openList() {
        form->ERresultsBar->openButton()->click();
        form->ERresultsList->repaint();
        QCoreApplication::processEvents();
    }
};

// Opens the list until it is painted, each iteration; closing it is not timed.
void openAndClose(benchmark::State &state, WindowOnBigJournal &window) {
    for (auto _ : state) {
        window.openList();
        state.PauseTiming();
        window.form->ERresultsList->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["results"] = Results;
}

void OpenResultsList(benchmark::State &state) {
    WindowOnBigJournal window;
    openAndClose(state, window);
}
BENCHMARK(OpenResultsList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void OpenResultsListWithNames(benchmark::State &state) {
    WindowOnBigJournal window;
    // Before the list is first opened: its rows are judged from the first opening on.
    keepEntriesAndCourses();
    openAndClose(state, window);
    state.counters["entries"] = Entries;
}
BENCHMARK(OpenResultsListWithNames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void ResultUpdateWithListOpen(benchmark::State &state) {
    WindowOnBigJournal window;
    window.openList();
    ResultOutbox &outbox = window.form->services().outbox();
    const qint64 newest = window.form->services().resultsJournal().newest(1).front().id;
    int number = 1;
    for (auto _ : state) {
        if (outbox.correctNumber(newest - number % Rejected, QString::number(1000 + number)) !=
            ResultOutbox::Refusal::None) {
            state.SkipWithError("the correction was refused");
            return;
        }
        window.form->ERresultsList->repaint();
        QCoreApplication::processEvents();
        ++number;
    }
    state.counters["results"] = Results;
}
BENCHMARK(ResultUpdateWithListOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace
