// What the window allows while a reader cycle waits for the operator's confirmation.
#include "support/ReaderFixture.h"
#include "support/Tap.h"

#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "reader/ResultPoster.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using ReaderWait = ReaderCycleFixture;

TEST_F(ReaderWait, ReturnIsIgnoredAndNoSecondCycleStarts) {
    master->layCard(CompetitorCard("00100000", "00000000", "05000000", {"F1100000"}));
    // These steps are only handed over here; they run once the cycle started further down stops to
    // wait for the operator.
    whenWaiting([&] {
        EXPECT_TRUE(tap(form->ERreturn));
        EXPECT_EQ(form->PageControl1->currentWidget(), form->ExternalReaderPage);
        EXPECT_TRUE(tap(form->ERshow));
        // The spy is set up before the tap that arms the timer, so no tick is missed. Two ticks
        // with the station still opened once show that a tick during the wait starts no second
        // cycle.
        QSignalSpy ticks(form->ERtimer, &QTimer::timeout);
        EXPECT_TRUE(tap(form->ERhide)); // arms the timer inside the cycle
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, 5000));
        EXPECT_EQ(master->stats().opens, 1);
        // Typing the number ends the wait, and the 5 comes back as Number=5 in the request checked
        // below.
        EXPECT_TRUE(tapKeys(form->TouchKeyboard2, {"5", "Enter"}));
    });
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(lastBody().startsWith("Login=club&Password=&Number=5&Start=10:00:00&MD5="));
    EXPECT_TRUE(form->ERtimer->isActive());
    ASSERT_TRUE(tap(form->ERreturn)); // no cycle runs now: back to Hardware Setup, reader stopped
    EXPECT_EQ(form->PageControl1->currentWidget(), form->HardwareSetupPage);
    EXPECT_FALSE(form->ERtimer->isActive());
}

TEST_F(ReaderWait, ClosingTheWindowEndsTheWait) {
    master->layCard(CompetitorCard("00100000", "00000000", "05000000", {"F1100000"}));
    whenWaiting([&] { form->close(); });
    form->ERtimerTimer(form->ERtimer);
    // Closing only asks the cycle to end; the checks after this need it to have wound down, so its
    // end is awaited first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->ReaderCycleRunning(); }, 5000));
    EXPECT_TRUE(form->IsClosing());
    EXPECT_FALSE(form->services().station().isOpen());
    EXPECT_EQ(master->openHandles(), 0);
    EXPECT_FALSE(form->ERtimer->isActive());
    EXPECT_EQ(form->services().poster().postsUnderWay(), 0);
    // Gives a late post 100 ms to reach the server; without the pause, zero connections would
    // prove little.
    QTest::qWait(100);
    EXPECT_EQ(server.connectionsAccepted(), 0);
}
