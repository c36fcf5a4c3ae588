// The beep and the rule that only one operation holds the station connection at a time.
#include "device/CommandFrame.h"
#include "operations/StationBeep.h"
#include "support/SimFixture.h"
#include "support/SimpleCommands.h"
#include "widgets/OutcomeLine.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using Beep = AdvancedSettingsShown;
using SingleConnection = Beep;

constexpr qint64 BeepWaitLowerBoundMs = 400; // the wait is 500 ms; only a generous lower bound is checked

const sim::Report Signal(SignalReport.begin(), SignalReport.end());

// Runs `work` from the event queue, the next time an operation processes window messages. A tap and a
// typed key process the queue too: queued right before the tap that starts the operation, it runs inside.
template <typename Work> void whenEventsArePumped(QObject *context, Work work) {
    QMetaObject::invokeMethod(context, work, Qt::QueuedConnection);
}

TEST_F(Beep, SignalsOnItsOwnConnectionAndHoldsItForItsWaitWithoutBlocking) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(tapBeep(*form));
    EXPECT_EQ(master->reportsWritten(), std::vector<sim::Report>{Signal});
    EXPECT_EQ(master->stats().beeps, 1);
    EXPECT_EQ(master->stats().opens, 1);
    EXPECT_EQ(master->stats().closes, 0) << "the connection is held through the wait";
    EXPECT_TRUE(form->WaitTimer->isActive());
    EXPECT_EQ(form->OPoutcome->text(), "Beep sent");

    QTRY_COMPARE_WITH_TIMEOUT(master->stats().closes, 1, 2000);
    EXPECT_GE(clock.elapsed(), BeepWaitLowerBoundMs);
    EXPECT_FALSE(form->WaitTimer->isActive());
}

// The signal report that hid_write refuses is a failed beep with its reason, never "Beep sent".
TEST_F(Beep, ASignalTheStationDoesNotTakeIsAFailure) {
    master->unplugAfter(0);
    ASSERT_TRUE(tapBeep(*form));
    EXPECT_EQ(master->stats().beeps, 0);
    EXPECT_EQ(form->OPoutcome->text(), "No beep: the station did not take the beep");
}

TEST_F(SingleConnection, OperationsStartedInsideAnotherDoNothing) {
    master->card().set(4, "05020000");
    int nestedRuns = 0;
    ASSERT_TRUE(typeOver(form->CellToRead, "04"));
    whenEventsArePumped(form.get(), [this, &nestedRuns] {
        ++nestedRuns;
        EXPECT_TRUE(tapWrite(*form, "5", "1"));
        EXPECT_TRUE(tapRead(*form, "6"));
        EXPECT_TRUE(tapBeep(*form));
    });
    ASSERT_TRUE(tap(form->SimpleRead));

    ASSERT_EQ(nestedRuns, 1);
    EXPECT_EQ(form->ValueRead->text(), "05020000");
    EXPECT_EQ(form->CellToWrite->text(), "5") << "not even the fields change";
    EXPECT_EQ(form->ValueToWrite->text(), "1");
    EXPECT_EQ(form->CellToRead->text(), "6");
    EXPECT_EQ(master->reportsWritten().size(), 1U);
    EXPECT_EQ(master->stats().opens, 1);
    EXPECT_EQ(master->stats().beeps, 0);
}

TEST_F(SingleConnection, ButtonsDoNothingDuringABeep) {
    QTimer::singleShot(0, form.get(), [this] { EXPECT_TRUE(tapRead(*form, "4")); });
    ASSERT_TRUE(tapBeep(*form));
    QTest::qWait(50);
    EXPECT_EQ(form->CellToRead->text(), "4");
    EXPECT_EQ(master->reportsWritten(), std::vector<sim::Report>{Signal});
    EXPECT_EQ(master->stats().opens, 1);
}

TEST_F(SingleConnection, BeepInsideAnOperationSoundsOnItsConnectionAndLeavesItOpen) {
    master->card().set(4, "05020000");
    bool openAfterBeep = false;
    ASSERT_TRUE(typeOver(form->CellToRead, "04"));
    whenEventsArePumped(form.get(), [this, &openAfterBeep] {
        form->services().beep().beep(); // the beep as an operation sounds it on its own connection
        openAfterBeep = form->services().station().isOpen();
    });
    ASSERT_TRUE(tap(form->SimpleRead));

    EXPECT_TRUE(openAfterBeep) << "the operation's connection survives the beep";
    EXPECT_EQ(master->reportsWritten().back(), Signal);
    EXPECT_EQ(master->stats().beeps, 1);
    EXPECT_EQ(master->stats().opens, 1);
    EXPECT_EQ(master->stats().closes, 1);
}

} // namespace
