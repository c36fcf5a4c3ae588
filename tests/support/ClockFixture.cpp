#include "support/ClockFixture.h"

#include "app/Panel.h"
#include "clock/TimeSource.h"

#include <QTimer>

void ClockFixture::SetUp() {
    sim::Bus::instance().reset();
    station_ = &sim::Bus::instance().attach();
    station_->layCard();
    WindowFixture::SetUp();
    form->Timer2->stop();
}

void ClockFixture::TearDown() {
    WindowFixture::TearDown();
    TimeSource::UseSystemClock();
    sim::Bus::instance().reset();
}

QTime ClockFixture::at(const char *hhmmss, int msec) {
    return QTime::fromString(QString::fromLatin1(hhmmss), QStringLiteral("hh:mm:ss")).addMSecs(msec);
}

void ClockFixture::tickAt(const QTime &time) {
    TimeSource::Set([time] { return time; });
    form->Timer2Timer(form->Timer2);
}

void ClockFixture::programAt(const QTime &time, ButtonPanel *panel) {
    tickAt(time);
    panel->click();
}

QString ClockFixture::cell(int index) const {
    return QString::fromStdString(station_->card().text(index));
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
