/*
 * Drives the main window's clock one tick at a time with chosen times and checks the clock, the
 * wait until the next tick and the countdown window. programAt programs a station from one of the
 * buttons and so starts a countdown to four seconds later; each tickAt then brings the window to
 * the given time. The countdown works out its digit from target and clock, so ticks may skip
 * seconds. Its beep goes through the same simulated station, which lets tests count beeps and see
 * who holds the connection.
 */
#include "support/ClockFixture.h"

#include "widgets/Panel.h"
#include "app/Countdown.h"
#include "device/StationSession.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <span>

using ClockTick = ClockFixture;

TEST_F(ClockTick, ShowsTwentyFourHourTimeAndAimsAtTheNextSecond) {
    const struct {
        QTime time;
        const char *caption;
        // The tick aims 20 ms into the next second: 1000 - 999 + 20 = 21, and 1000 - 500 + 20 =
        // 520. At 20 ms past the second that is exactly 1000.
        int interval;
    } cases[] = {
        {at("09:05:07", 0), "09:05:07", 1020},  {at("09:05:07", 999), "09:05:07", 21},
        {at("21:05:07", 500), "21:05:07", 520}, {at("00:00:00", 20), "00:00:00", 1000},
        {at("23:59:59", 999), "23:59:59", 21},
    };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // a 12-hour regional format
    for (const auto &c : cases) {
        tickAt(c.time);
        EXPECT_EQ(form->Clock->Caption(), c.caption);
        EXPECT_EQ(form->Timer2->interval(), c.interval) << c.caption;
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(ClockTick, LeavesAHiddenCountdownAlone) {
    countdown->SetTarget(QStringLiteral("10:20:34"));
    // The clock stands exactly on the target, yet a window that is not shown must neither change
    // this digit nor beep.
    countdown->Panel2->setCaption(QStringLiteral("3"));
    tickAt(at("10:20:34"));
    EXPECT_EQ(form->Clock->Caption(), "10:20:34");
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(countdownDigit(), "3");
    EXPECT_EQ(beeps(), 0);
}

namespace {

struct Step {
    const char *clock;
    bool visible;
    const char *digit;
    QColor color;
    // The running total since the start of the test, not the beeps of this step.
    int beeps;
};

class CountdownStep : public ClockFixture {
protected:
    // One tick per step, each followed by a look at the window and the beeps so far.
    void tickThrough(std::span<const Step> steps) {
        for (const Step &s : steps) {
            tickAt(at(s.clock));
            EXPECT_EQ(countdownVisible(), s.visible) << s.clock;
            EXPECT_EQ(countdownDigit(), s.digit) << s.clock;
            EXPECT_EQ(countdownColor(), s.color) << s.clock;
            EXPECT_EQ(beeps(), s.beeps) << s.clock;
        }
    }
};

} // namespace

TEST_F(CountdownStep, CountsDownWithColoursAndBeepsOnce) {
    // The target is 10:20:34, so the tick at 31 shows 34 - 31 = 3. Past the target the window
    // hides but keeps its last digit and colour.
    programAt(at("10:20:30"), form->SAfinish);
    const Step steps[] = {
        {"10:20:31", true, "3", Countdown::Red, 0},    {"10:20:32", true, "2", Countdown::Red, 0},
        {"10:20:33", true, "1", Countdown::Yellow, 0}, {"10:20:34", true, "0", Countdown::Lime, 1},
        {"10:20:35", false, "0", Countdown::Lime, 1},  {"10:20:36", false, "0", Countdown::Lime, 1},
    };
    tickThrough(steps);
    LetTheBeepEnd(*form);
    EXPECT_FALSE(station().isOpen());
}

TEST_F(CountdownStep, TargetReachedAtOnceShowsLimeAndBeeps) {
    programAt(at("10:20:30"), form->SAstart);
    tickAt(at("10:20:34"));
    EXPECT_TRUE(countdownVisible());
    EXPECT_EQ(countdownDigit(), "0");
    EXPECT_EQ(countdownColor(), Countdown::Lime);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(CountdownStep, TargetBehindTheClockHidesWithoutBeep) {
    programAt(at("10:20:30"), form->SAstart);
    tickAt(at("10:20:35"));
    EXPECT_FALSE(countdownVisible());
    // Still the digit set by programming: a tick past the target only hides the window.
    EXPECT_EQ(countdownDigit(), "3");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CountdownStep, MissedTargetSecondNeverShowsLimeNorBeeps) {
    programAt(at("10:20:30"), form->SAclear);
    tickAt(at("10:20:33"));
    EXPECT_EQ(countdownColor(), Countdown::Yellow);
    tickAt(at("10:20:35", 400)); // the thread was busy through all of 10:20:34
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(countdownDigit(), "1");
    EXPECT_EQ(countdownColor(), Countdown::Yellow);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CountdownStep, RunsAcrossMidnight) {
    programAt(at("23:59:58"), form->SAfinish);
    // 23:59:58 plus four seconds wraps to 00:00:02, stored as F0 followed by 00 00 02.
    ASSERT_EQ(cell(5), "F0000002");
    const Step steps[] = {
        {"23:59:59", true, "3", Countdown::Red, 0},    {"00:00:00", true, "2", Countdown::Red, 0},
        {"00:00:01", true, "1", Countdown::Yellow, 0}, {"00:00:02", true, "0", Countdown::Lime, 1},
        {"00:00:03", false, "0", Countdown::Lime, 1},
    };
    tickThrough(steps);
}

TEST_F(CountdownStep, ProgrammingAgainStartsOverTowardsTheNewTarget) {
    programAt(at("10:20:30"), form->SAfinish);
    tickAt(at("10:20:33"));
    ASSERT_EQ(countdownColor(), Countdown::Yellow);
    // The milliseconds are dropped before the four seconds are added: 33 + 4 = 37.
    programAt(at("10:20:33", 600), form->SAstart);
    EXPECT_EQ(countdown->Label1->text(), "10:20:37");
    EXPECT_EQ(countdown->Panel1->Caption(), "   Start");
    EXPECT_EQ(countdownDigit(), "3");
    EXPECT_EQ(countdownColor(), Countdown::Red);
    // This was the old target; the beep count below shows that it no longer sounds.
    tickAt(at("10:20:34"));
    tickAt(at("10:20:35"));
    EXPECT_TRUE(countdownVisible());
    EXPECT_EQ(countdownDigit(), "2");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CountdownStep, FailedReprogrammingEndsTheRunningCountdown) {
    programAt(at("10:20:30"), form->SAfinish);
    tickAt(at("10:20:32"));
    // Cell 5 takes the target time, so ignoring that write makes the second programming fail after
    // the first countdown has begun.
    station().setFault(sim::Fault::WriteIgnored, 5);
    programAt(at("10:20:32", 500), form->SAstart);
    EXPECT_FALSE(countdownVisible());
    for (const char *later : {"10:20:34", "10:20:36"})
        tickAt(at(later));
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CountdownStep, BeepSoundsInsideAnotherOperationsConnection) {
    programAt(at("10:20:30"), form->SAfinish);
    StationSession held(form->services().station());
    ASSERT_TRUE(held.active());
    tickAt(at("10:20:34"));
    EXPECT_EQ(beeps(), 1);
    // The beep borrows a connection that is already open; closing it would cut off the operation
    // that holds it.
    EXPECT_TRUE(station().isOpen()); // left to its owner
    held.close();
    EXPECT_FALSE(station().isOpen());
}
