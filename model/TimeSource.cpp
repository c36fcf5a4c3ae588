#include "model/TimeSource.h"

#include <QElapsedTimer>

#include <utility>

#if defined(Q_OS_LINUX)
#include <time.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace TimeSource {
namespace {

std::function<QDateTime()> &source() {
    static std::function<QDateTime()> current = &QDateTime::currentDateTime;
    return current;
}

// Counts the time of a suspend too: a laptop that slept has not seen its wall clock move.
qint64 systemMonotonicMs() {
#if defined(Q_OS_LINUX)
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return qint64{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
#elif defined(Q_OS_WIN)
    return static_cast<qint64>(GetTickCount64());
#endif
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

// The local wall clock as a count of milliseconds, so that a change of its offset from UTC (daylight
// saving) moves it as it moves the time of day.
qint64 wallFollowingMs() {
    const QDateTime now = Now();
    return now.toMSecsSinceEpoch() + qint64{now.offsetFromUtc()} * 1000;
}

std::function<qint64()> &monotonic() {
    static std::function<qint64()> current = &systemMonotonicMs;
    return current;
}

quint64 &changes() {
    static quint64 count = 0;
    return count;
}

} // namespace

QDateTime Now() {
    return source()();
}

void Set(std::function<QDateTime()> newSource) {
    source() = std::move(newSource);
    monotonic() = &wallFollowingMs;
    ++changes();
}

void UseSystemClock() {
    source() = &QDateTime::currentDateTime;
    monotonic() = &systemMonotonicMs;
    ++changes();
}

qint64 MonotonicMs() {
    return monotonic()();
}

void SetMonotonic(std::function<qint64()> newSource) {
    monotonic() = std::move(newSource);
    ++changes();
}

quint64 Changes() {
    return changes();
}

} // namespace TimeSource
