#pragma once

#include <QTime>

#include <functional>

// Where the program reads the local time of day. The program uses the system clock; a test sets a
// clock of its own to run the clock tick at any instant without waiting.
namespace TimeSource {

// The local time of day with its milliseconds.
QTime Now();
// Reads the time of day from `source` from now on.
void Set(std::function<QTime()> source);
// Back to the system clock.
void UseSystemClock();

} // namespace TimeSource
