/*
 * Converts between HH:MM:SS text and milliseconds, using one table of digit weights for both
 * directions, and does arithmetic round the 24-hour clock.
 */
#include "clock/TimeOfDay.h"

#include <array>

namespace TimeOfDay {
namespace {

struct DigitWeight {
    int position; // 1-based, as the fields of HH:MM:SS are counted
    int32_t ms;
};

constexpr std::array<DigitWeight, 6> FieldDigits{{
    {1, 36000000},
    {2, 3600000},
    {4, 600000},
    {5, 60000},
    {7, 10000},
    {8, 1000},
}};
constexpr DigitWeight TenthsDigit{10, 100};
constexpr int TimeTextLength = 8;
constexpr int LengthWithTenths = 10;

// The caller checks the length first, since the position is used unguarded. A '2' at position 1
// gives 2 * 36000000 = 72000000.
int32_t digitAt(const QString &text, const DigitWeight &digit) {
    const QChar c = text.at(digit.position - 1);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? (c.unicode() - u'0') * digit.ms : 0;
}

} // namespace

int32_t TextToMs(const QString &text) {
    if (text.size() < TimeTextLength)
        return 0;
    int32_t ms = 0;
    for (const DigitWeight &digit : FieldDigits)
        ms += digitAt(text, digit);
    if (text.size() >= LengthWithTenths)
        ms += digitAt(text, TenthsDigit);
    return ms;
}

QString MsToText(int32_t ms) {
    // Each digit is what is left below the previous digit's weight, divided by its own weight.
    QString text;
    for (std::size_t i = 0; i < FieldDigits.size(); ++i) {
        // For 45296000 the second digit is 45296000 % 36000000 = 9296000, divided by 3600000,
        // which gives 2 of "12:34:56".
        const int32_t rest = i == 0 ? ms : ms % FieldDigits[i - 1].ms;
        if (i == 2 || i == 4)
            text += QLatin1Char(':');
        text += QString::number(rest / FieldDigits[i].ms);
    }
    return text;
}

int32_t WrapToDay(int64_t ms) {
    // The remainder takes the sign of `ms`, so a negative one is lifted by a day: -1000 becomes
    // 86399000.
    const int64_t wrapped = ms % MsPerDay;
    return static_cast<int32_t>(wrapped < 0 ? wrapped + MsPerDay : wrapped);
}

int32_t SettingTargetMs(int32_t clockMs) {
    return WrapToDay(int64_t{clockMs} + SettingLeadMs);
}

// From 86398000 (23:59:58) to 1000 the raw difference is -86397000, which wraps to 3000.
int32_t ForwardDifference(int32_t fromMs, int32_t toMs) {
    return WrapToDay(int64_t{toMs} - fromMs);
}

} // namespace TimeOfDay
