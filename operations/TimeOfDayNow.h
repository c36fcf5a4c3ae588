#pragma once

#include <QString>

#include <cstdint>

// The time of day as the operations write it into cards: read from the time source when the operation
// needs it, never from what a display showed last.
namespace TimeOfDayNow {

// Milliseconds since midnight.
int32_t Ms();
// "HH:mm:ss".
QString Text();

} // namespace TimeOfDayNow
