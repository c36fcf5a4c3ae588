// The finish's verdict in the window: the line on the reader page once a readout's number is confirmed,
// and the results list's name, class, verdict and time columns, redone by a number correction. The
// entries and courses come through the real imports; the real window offscreen, the simulated station and
// a real HTTP server on 127.0.0.1.
#include "support/ReaderFixture.h"
#include "support/Tap.h"

#include "app/NumberCorrectionPanel.h"
#include "app/ResultsListPage.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultsTableModel.h"
#include "storage/ResultsJournal.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"

#include <QLabel>
#include <QTest>

namespace {

const QColor Green(0, 128, 0);
const QColor Red(192, 0, 0);

// Start 10:00:00, 31, 33, 34, finish 10:30:00: the M21 course without 32.
const std::vector<std::string> LongCourseWithout32 = {"F1100000", "1F100500", "21101500", "22102000",
                                                      "F0103000"};

class ReaderVerdict : public FinishReaderFixture {
protected:
    // The colour is looked up through the label's own foreground role, so the check follows
    // whichever role the label draws its text with.
    QColor verdictColor() const { return form->ERverdict->palette().color(form->ERverdict->foregroundRole()); }

    // Polls with the event loop running for up to 10 seconds and returns false if the time runs
    // out. Two things must hold together: the newest journal entry has the state, and the outbox
    // no longer has that entry in flight. An empty journal counts as "not yet".
    bool waitForNewestState(ResultState state) {
        return QTest::qWaitFor(
            [&] {
                const auto newest = form->services().resultsJournal().newest(1);
                return !newest.empty() && newest.front().state == state &&
                       !form->services().outbox().inFlight(newest.front().id);
            },
            10000);
    }
};

TEST_F(ReaderVerdict, AnEnteredRunnerWithTheCourseWholeReadsGreen) {
    startReader(QStringLiteral("pw"));
    // Taken once the reader runs but before any card, so that the comparison after the readout
    // shows whether the appearing verdict line pushed the station indicator away.
    const QRect stationWas = form->ERstation->geometry();
    readCard("00100000", "2A000000", ShortCourseRun); // No. 42
    EXPECT_EQ(form->ERverdict->text(), QStringLiteral("Anna Berg, W21: OK 20:00"));
    EXPECT_EQ(verdictColor(), Green);
    EXPECT_TRUE(form->ERverdict->isVisible());
    EXPECT_EQ(form->ERstation->geometry(), stationWas) << "the line takes no room from the controls below";
    // The label's geometry is in its parent's coordinates, so it is moved by the parent's position
    // on the page before the test. A line that sticks out of the page on any side fails.
    EXPECT_TRUE(form->ExternalReaderPage->rect().contains(form->ERverdict->geometry().translated(
        form->ERverdict->parentWidget()->mapTo(form->ExternalReaderPage, QPoint(0, 0)))));
}

TEST_F(ReaderVerdict, AMissingControlReadsRedAndTheNextCardTakesTheLineAway) {
    startReader(QStringLiteral("pw"));
    readCard("00100000", "2B000000", LongCourseWithout32); // No. 43
    EXPECT_EQ(form->ERverdict->text(), QStringLiteral("Bo Dahl, M21: missing 32"));
    EXPECT_EQ(verdictColor(), Red);

    // The same punches as a complete short course, but a number without an entry: there is no
    // course to judge by, so the line gives the bare number and the running time, and red covers
    // this case too.
    readCard("00100100", "63000000", ShortCourseRun); // No. 99, not entered
    EXPECT_EQ(form->ERverdict->text(), QStringLiteral("99: not in the entries, 20:00"));
    EXPECT_EQ(verdictColor(), Red);
}

TEST_F(ReaderVerdict, TheResultsListJudgesEachRowAndACorrectionJudgesAgain) {
    startReader(QStringLiteral("pw"));
    // The refusal is what brings the result to Rejected, the state awaited below before the list
    // is opened and corrected.
    server.setAnswer(403, "Forbidden", "<p>unknown competitor</p>");
    readCard("00100000", "2A000000", ShortCourseRun); // No. 42
    ASSERT_TRUE(waitForNewestState(ResultState::Rejected));

    ResultsListPage &list = openResultsList();
    // Asks the model anew at each call, so the same helper can watch row 0 change after the
    // correction.
    const auto cell = [&](int column) { return list.rows->index(0, column).data().toString(); };
    EXPECT_EQ(cell(ResultsTableModel::Name), QStringLiteral("Anna Berg"));
    EXPECT_EQ(cell(ResultsTableModel::Class), QStringLiteral("W21"));
    EXPECT_EQ(cell(ResultsTableModel::Verdict), QStringLiteral("OK"));
    EXPECT_EQ(cell(ResultsTableModel::RunningTime), QStringLiteral("20:00"));
    EXPECT_EQ(list.rows->index(0, ResultsTableModel::Verdict).data(Qt::ForegroundRole).value<QColor>(), Green);
    EXPECT_EQ(list.rows->headerData(ResultsTableModel::Name, Qt::Horizontal).toString(), QStringLiteral("Name"));

    // The card was Bo Dahl's: his course has a control more.
    chooseResult(0);
    ASSERT_TRUE(tap(list.correctButton));
    ASSERT_TRUE(list.correction->isVisible());
    // The keypad takes the new number digit by digit; nothing is judged again until it is saved.
    EXPECT_TRUE(tapKeys(list.correction->keypad, {"4", "3"}));
    EXPECT_TRUE(tap(list.correction->saveButton));
    // The row changes some time after the tap, so the name is awaited first and the other columns
    // are read once it has changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(ResultsTableModel::Name) == QStringLiteral("Bo Dahl"); }, 5000));
    // The corrected number comes first and the one read from the card stays visible beside it.
    EXPECT_EQ(cell(ResultsTableModel::Number), QStringLiteral("43 (read 42)"));
    EXPECT_EQ(cell(ResultsTableModel::Class), QStringLiteral("M21"));
    // The punches are the same as before: they were complete for W21, but the M21 course goes on
    // to 34, so the verdict turns from OK to missing.
    EXPECT_EQ(cell(ResultsTableModel::Verdict), QStringLiteral("missing 34"));
    EXPECT_EQ(list.rows->index(0, ResultsTableModel::Verdict).data(Qt::ForegroundRole).value<QColor>(), Red);
}

} // namespace
