/*
 * Turns the time source's present moment into milliseconds since midnight, or into their text.
 */
#include "operations/TimeOfDayNow.h"

#include "clock/TimeOfDay.h"
#include "model/TimeSource.h"

namespace TimeOfDayNow {

int32_t Ms() {
    return TimeSource::Now().time().msecsSinceStartOfDay();
}

QString Text() {
    return TimeOfDay::MsToText(Ms());
}

} // namespace TimeOfDayNow
