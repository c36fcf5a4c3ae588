#pragma once

#include <QDateTime>

#include <functional>

// Where the program reads the local date and time: the clock tick, the countdown, the journals and the
// reader. The program uses the system clock; a test sets a clock of its own to run at any instant without
// waiting.
namespace TimeSource {

// The local date and time, with milliseconds.
QDateTime Now();
// Reads the date and time from `source` from now on. The monotonic clock follows it (the wall clock never
// moves against it) until SetMonotonic gives it a source of its own.
void Set(std::function<QDateTime()> source);
// Back to the system clock, and the system's monotonic clock.
void UseSystemClock();

// Milliseconds of a clock that only runs forward, at the pace of real time and through a suspend: what a
// move of the wall clock is measured against. The system's boot-time clock unless a test set another.
qint64 MonotonicMs();
void SetMonotonic(std::function<qint64()> source);
// How many times the sources were changed: readings taken under other sources cannot be compared.
quint64 Changes();

} // namespace TimeSource
