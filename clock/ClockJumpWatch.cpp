#include "clock/ClockJumpWatch.h"

#include "model/TimeSource.h"

#include <cstdlib>

namespace {

// The local wall clock as a count of milliseconds: a new offset from UTC moves it as it moves the time of
// day that the stations are set to.
qint64 localMs(const QDateTime &wall) {
    return wall.toMSecsSinceEpoch() + qint64{wall.offsetFromUtc()} * 1000;
}

} // namespace

ClockJumpWatch::ClockJumpWatch(QObject *parent) : QObject(parent) {
    timer_.setInterval(IntervalMs);
    // Lateness does not matter: the two clocks are read together whenever it fires.
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockJumpWatch::look);
}

void ClockJumpWatch::start() {
    haveReading_ = false;
    look();
    timer_.start();
}

void ClockJumpWatch::stop() {
    timer_.stop();
}

void ClockJumpWatch::look() {
    const quint64 sources = TimeSource::Changes();
    const QDateTime wall = TimeSource::Now();
    const qint64 wallMs = localMs(wall);
    const qint64 monotonicMs = TimeSource::MonotonicMs();
    const bool comparable = haveReading_ && sources == sources_;
    const qint64 moveMs = (wallMs - wallMs_) - (monotonicMs - monotonicMs_);
    haveReading_ = true;
    sources_ = sources;
    wallMs_ = wallMs;
    monotonicMs_ = monotonicMs;
    if (comparable && std::llabs(moveMs) > LeastMoveMs)
        emit moved(moveMs, wall);
}
