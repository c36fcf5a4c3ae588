#pragma once

#include <QDateTime>

#include <functional>

// Where the program reads the local date and time: the clock tick, the countdown, the journals and the
// reader. The program uses the system clock; a test sets a clock of its own to run at any instant without
// waiting.
namespace TimeSource {

// The local date and time, with milliseconds.
QDateTime Now();
// Reads the date and time from `source` from now on.
void Set(std::function<QDateTime()> source);
// Back to the system clock.
void UseSystemClock();

} // namespace TimeSource
