/*
 * Gives tests a clock that moves only when they say so: each tick sets the time source and calls
 * the window's timer handler directly.
 */
#include "support/ClockFixture.h"

#include "widgets/Panel.h"
#include "model/TimeSource.h"
#include "support/Tap.h"

#include <QTest>
#include <QTimer>

void ClockFixture::SetUp() {
    SimFixture::SetUp();
    // Stopped before the window is shown, since showing it processes events and a real tick could
    // slip in.
    form->Timer2->stop();
    showAndLayOut();
    activateMainWindow();
}

void ClockFixture::activateMainWindow() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void ClockFixture::TearDown() {
    SimFixture::TearDown();
    TimeSource::UseSystemClock();
}

QTime ClockFixture::at(const char *hhmmss, int msec) {
    // For example, "09:05:30" with the default 20 becomes 09:05:30.020; going past midnight wraps
    // to 00:00.
    return QTime::fromString(QString::fromLatin1(hhmmss), QStringLiteral("hh:mm:ss")).addMSecs(msec);
}

void ClockFixture::tickAt(const QTime &time) {
    TimeSource::Set([time] { return QDateTime(QDate::currentDate(), time); });
    form->Timer2Timer(form->Timer2);
}

void ClockFixture::programAt(const QTime &time, ButtonPanel *panel) {
    tickAt(time);
    ASSERT_TRUE(tap(panel));
}

bool ClockFixture::countdownVisible() const {
    return countdown->isVisible();
}

QString ClockFixture::countdownDigit() const {
    return countdown->Panel2->Caption();
}

QColor ClockFixture::countdownColor() const {
    return countdown->Panel2->FontColor();
}
