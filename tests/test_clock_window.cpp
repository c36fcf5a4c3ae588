// The PC clock in the window: the line beside the Clock panel for each state the check finds, a move of
// the wall clock kept in the operation journal and told until the next programming (also after a
// restart), and the stations checklist that shows the line and marks the stations set before the move.
// The line never moves or covers a control.
#include "support/ClockFixture.h"
#include "support/ScreenCheck.h"
#include "support/Tap.h"

#include "app/ClockTrustLine.h"
#include "app/OperationLogPage.h"
#include "app/StationsChecklistPage.h"
#include "model/TimeSource.h"
#include "storage/EventStations.h"
#include "storage/OperationJournal.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimeZone>

#include <map>

namespace {

class ClockWindow : public ClockFixture {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        useTestClocks();
    }

    // A wall clock and a monotonic clock of the test's own, which it moves.
    void useTestClocks() {
        TimeSource::Set([this] { return wall; });
        TimeSource::SetMonotonic([this] { return monotonicMs; });
        form->PCclock->jumpWatch().look(); // the first reading on these clocks
    }

    // Time passes on both clocks, and the window's clock ticks.
    void pass(qint64 ms) {
        wall = wall.addMSecs(ms);
        monotonicMs += ms;
        form->Timer2Timer(form->Timer2);
    }

    // The wall clock moves by `ms` against the monotonic one, and the watch looks as its timer does.
    void moveWallClock(qint64 ms) {
        pass(2000);
        wall = wall.addMSecs(ms);
        form->PCclock->jumpWatch().look();
    }

    void check(const KernelClockAnswer &answer) {
        form->PCclock->setCheck([answer] { return KernelClockVerdict(answer); });
        form->PCclock->checkNow();
    }

    QLabel &line() { return *form->PCclock->line(); }

    // Where each control of the two first columns lies on the window; the grid by its top left corner, as
    // it gives up rows to the line.
    std::map<QString, QRect> places() {
        std::map<QString, QRect> found;
        const QList<QWidget *> controls = {form->SAcont,   form->UNinc,  form->SAclear,    form->SAstart,
                                           form->SAfinish, form->SUadvanc, form->OPlog,    form->Clock,
                                           form->CheckU,   form->SaveCUgrid, form->CopyCUgrid};
        for (QWidget *w : controls)
            found[w->objectName()] = QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        found[QStringLiteral("CUgrid")] = QRect(form->CUgrid->mapTo(form.get(), QPoint(0, 0)), QSize());
        return found;
    }

    // Programs a station with "Control": the card on the master station becomes a setting card.
    void programControl() {
        pass(1000);
        ASSERT_TRUE(tap(form->SAcont));
        ASSERT_TRUE(countdownVisible());
        countdown->hide();
        activateMainWindow();
        LetTheBeepEnd(*form);
    }

    OperationJournal &journal() { return services->operationJournal(); }

    QDateTime wall{QDate(2026, 5, 17), QTime(10, 13, 0), QTimeZone(7200)};
    qint64 monotonicMs = 9'000'000;
};

constexpr int Pll = 0x0001;
constexpr int Unsync = 0x0040;

struct LineCase {
    const char *name;
    KernelClockAnswer answer;
    const char *text; // empty: the line is hidden
};

const LineCase LineCases[] = {
    {"Synchronized", {0, 0, Pll, 12'000}, ""},
    {"NotSynchronized", {5, 0, Unsync, 16'000'000}, "PC clock not synchronized: stations take their time from it"},
    {"Unknown", {-1, 1, 0, 0}, "PC clock not known to be synchronized: stations take their time from it"},
};

class ClockLine : public ClockWindow, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ClockLine, TellsTheStateBesideTheClockWithoutMovingOrCoveringAControl) {
    const LineCase &c = GetParam();
    ASSERT_EQ(form->size(), QSize(TForm1::DesignClientWidth, TForm1::DesignClientHeight));
    check({0, 0, Pll, 1000}); // synchronized: nothing to tell
    QTest::qWait(0);
    ASSERT_FALSE(line().isVisible());
    const std::map<QString, QRect> before = places();

    check(c.answer);
    form->PCclock->jumpWatch().look();
    EXPECT_EQ(line().isVisible(), *c.text != '\0');
    EXPECT_EQ(line().text(), QString::fromUtf8(c.text));
    // With a move told as well: two lines, the most the line ever holds.
    moveWallClock(63'000);
    ASSERT_TRUE(line().isVisible());
    EXPECT_TRUE(line().text().endsWith(QStringLiteral("PC clock moved +63 s at 10:14:05"))) << line().text().toStdString();
    QTest::qWait(0);
    form->layout()->activate();
    EXPECT_EQ(places(), before) << "the line takes only rows of the grid";
    const QRect lineRect(line().mapTo(form.get(), QPoint(0, 0)), line().size());
    const QRect gridRect(form->CUgrid->mapTo(form.get(), QPoint(0, 0)), form->CUgrid->size());
    EXPECT_LT(lineRect.bottom(), before.at(QStringLiteral("SaveCUgrid")).top());
    EXPECT_GT(lineRect.top(), gridRect.bottom());
    EXPECT_GE(gridRect.height(), 3 * 30) << "the grid still shows its header and two rows";
    EXPECT_EQ(ScreenFaults(form.get()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(States, ClockLine, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase> &info) { return info.param.name; });

TEST_F(ClockWindow, AMoveIsKeptAndToldUntilTheNextProgrammingAlsoAfterARestart) {
    check({0, 0, Pll, 1000});
    moveWallClock(-1500); // under two seconds, still more than one
    const QString moved = QStringLiteral("PC clock moved -2 s at 10:13:00");
    EXPECT_EQ(line().text(), moved);

    OperationFilter moves;
    moves.operation = ClockMoveOperation;
    const std::vector<OperationRecord> kept = journal().records(moves);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, moved);
    EXPECT_EQ(kept[0].clockMoveMs, -1500);

    // The operation log shows the row.
    ASSERT_TRUE(tap(form->OPlog));
    QTableWidget &log = *form->OperationLog->Table;
    ASSERT_GE(log.rowCount(), 1);
    EXPECT_EQ(log.item(0, 1)->text(), ClockMoveOperation);
    EXPECT_EQ(log.item(0, 6)->text(), QStringLiteral("moved -2 s"));
    ASSERT_TRUE(tap(form->OperationLog->Return));

    // A new run on the same data finds the move not yet followed by a programming.
    restartMainWindow();
    showAndLayOut();
    activateMainWindow();
    form->Timer2->stop();
    useTestClocks();
    check({0, 0, Pll, 1000});
    EXPECT_EQ(line().text(), moved);
    EXPECT_TRUE(line().isVisible());

    programControl();
    // The line looks at the journal on its own timer; the test waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!line().isVisible(), ClockTrustLine::ProgrammedLookMs * 5);
    EXPECT_EQ(line().text(), QString());
}

TEST_F(ClockWindow, TheChecklistShowsTheLineAndMarksStationsSetBeforeTheMove) {
    check({5, 0, Unsync, 16'000'000});
    EventStations stations(services->database());
    EventStation c31;
    c31.number = 31;
    c31.controlId = QStringLiteral("31");
    EventStation c32 = c31;
    c32.number = 32;
    c32.controlId = QStringLiteral("32");
    ASSERT_TRUE(stations.replace({QStringLiteral("Clock test"), QDate(2026, 5, 17)}, {c31, c32},
                                 wall.addSecs(-60)));
    ASSERT_TRUE(typeInto(form->UNedit, QStringLiteral("31")));
    programControl();
    moveWallClock(63'000);

    ASSERT_TRUE(tap(form->EVopen));
    StationsChecklistPage &page = *form->EVchecklist;
    ASSERT_EQ(form->PageControl1->currentWidget(), &page);
    EXPECT_TRUE(page.ClockNotice->isVisible());
    EXPECT_EQ(page.ClockNotice->text(), line().text());
    EXPECT_TRUE(page.ClockNotice->text().startsWith(QStringLiteral("PC clock not synchronized")));
    EXPECT_EQ(page.Count->text(), QStringLiteral("1 of 2 programmed, 0 failed"));
    EXPECT_TRUE(page.Table->item(0, 1)->text().endsWith(QStringLiteral("; clock set before the PC clock moved")))
        << page.Table->item(0, 1)->text().toStdString();
    EXPECT_EQ(page.Table->item(1, 1)->text(), QStringLiteral("not yet programmed"));
    EXPECT_EQ(ScreenFaults(form.get()), QStringList());

    // Programmed again after the move: no longer marked.
    ASSERT_TRUE(tap(page.Return));
    ASSERT_TRUE(typeInto(form->UNedit, QStringLiteral("31")));
    programControl();
    ASSERT_TRUE(tap(form->EVopen));
    EXPECT_EQ(page.Count->text(), QStringLiteral("1 of 2 programmed, 0 failed"));
    EXPECT_FALSE(page.Table->item(0, 1)->text().contains(QStringLiteral("before the PC clock moved")));
}

} // namespace
