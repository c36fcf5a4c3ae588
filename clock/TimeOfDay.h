#pragma once

#include <QString>

#include <cstdint>

// Time of day as the clock and the setting cards carry it: a text HH:MM:SS with the fields at fixed
// positions, and a signed 32-bit count of milliseconds since midnight. No date takes part.
namespace TimeOfDay {

constexpr int32_t MsPerSecond = 1000;
constexpr int32_t MsPerDay = 86400000;
constexpr int32_t HalfDay = MsPerDay / 2;
// A setting card's target time lies this far after the clock reading it was computed from.
constexpr int32_t SettingLeadMs = 4000;

// Milliseconds of a time-of-day text. Positions 1-2, 4-5 and 7-8 give hours, minutes and seconds, a
// non-digit counting 0; the separators are not looked at. A text of more than 9 characters adds the
// tenths digit at position 10. A text shorter than 8 characters gives 0. "24:00:02" gives 86402000.
int32_t TextToMs(const QString &text);
// The text HH:MM:SS of a count of milliseconds; the part below one second is dropped. The hours are
// not wrapped: 86402000 gives "24:00:02".
QString MsToText(int32_t ms);

// `ms` brought into one day, 0 <= result < MsPerDay.
int32_t WrapToDay(int64_t ms);
// The target time of a setting card for a clock reading: the clock plus SettingLeadMs, wrapped at
// midnight so that a card never carries hour 24.
int32_t SettingTargetMs(int32_t clockMs);
// How far `toMs` lies ahead of `fromMs`, going forward round the clock: 0 <= result < MsPerDay.
int32_t ForwardDifference(int32_t fromMs, int32_t toMs);
// A target more than half a day ahead is taken as one that has already passed.
constexpr bool HasPassed(int32_t forwardDifference) {
    return forwardDifference > HalfDay;
}

} // namespace TimeOfDay
