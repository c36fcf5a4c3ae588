#include "app/Unit1.h"
#include "clock/TimeOfDay.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace TimeOfDay;

namespace {

struct TextCase {
    const char *text;
    int32_t ms;
};

constexpr std::array<TextCase, 12> TextToMsCases{{
    {"12:34:56", 45296000},
    {"00:00:00", 0},
    {"9:05:07", 0}, // seven characters: too short to read
    {"", 0},
    {"12:34:56 ", 45296000},    // nine characters: no tenths
    {"12:34:56.7", 45296700},   // tenths at position 10
    {"12:34:56.789", 45296700}, // only the tenths count
    {"12:34:56x7", 45296700},   // position 9 is not looked at
    {"1x:00:00", 36000000},     // a letter counts 0
    {"24:00:02", 86402000},
    {"23.59.59", 86399000}, // any separator
    {"09-05-07", 32707000},
}};

constexpr std::array<TextCase, 6> MsToTextCases{{
    {"12:34:56", 45296789}, // the part below one second is dropped
    {"00:00:00", 0},
    {"00:00:04", 4000},
    {"23:59:59", 86399999},
    {"09:05:07", 32707000},
    {"24:00:02", 86402000}, // no wrap of its own
}};

} // namespace

TEST(ClockTimeOfDay, TextToMsReadsFixedPositions) {
    for (const TextCase &c : TextToMsCases)
        EXPECT_EQ(TextToMs(QString::fromUtf8(c.text)), c.ms) << c.text;
}

TEST(ClockTimeOfDay, MsToTextDropsTheFraction) {
    for (const TextCase &c : MsToTextCases)
        EXPECT_EQ(MsToText(c.ms), QString::fromUtf8(c.text)) << c.ms;
}

TEST(ClockTimeOfDay, EverySecondOfTheDayRoundTrips) {
    for (int32_t ms = 0; ms < MsPerDay; ms += MsPerSecond)
        ASSERT_EQ(TextToMs(MsToText(ms)), ms);
}

// A window of its own, with its own data folder.
using ClockTimeOfDayWindow = WindowFixture;

TEST_F(ClockTimeOfDayWindow, MainWindowMembersUseTheSameConversions) {
    for (const TextCase &c : TextToMsCases)
        EXPECT_EQ(form->TimeTextToMs(QString::fromUtf8(c.text)), c.ms) << c.text;
    for (const TextCase &c : MsToTextCases)
        EXPECT_EQ(form->MsToTimeText(c.ms), QString::fromUtf8(c.text)) << c.ms;
}

TEST(ClockTimeOfDay, SettingTargetWrapsAtMidnight) {
    const struct {
        const char *clock;
        const char *target;
    } cases[] = {
        {"10:20:30", "10:20:34"}, {"23:59:55", "23:59:59"}, {"23:59:56", "00:00:00"},
        {"23:59:58", "00:00:02"}, {"23:59:59", "00:00:03"}, {"00:00:00", "00:00:04"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MsToText(SettingTargetMs(TextToMs(QString::fromUtf8(c.clock)))),
                  QString::fromUtf8(c.target))
            << c.clock;
}

TEST(ClockTimeOfDay, ForwardDifferenceGoesRoundTheClock) {
    const struct {
        int32_t from;
        int32_t to;
        int32_t ahead;
        bool passed;
    } cases[] = {
        {37230000, 37234000, 4000, false},           // 10:20:30 -> 10:20:34
        {37234000, 37234000, 0, false},              // target reached
        {37235000, 37234000, MsPerDay - 1000, true}, // one second behind
        {86398000, 2000, 4000, false},               // 23:59:58 -> 00:00:02
        {2000, 86398000, MsPerDay - 4000, true},     // 00:00:02 -> 23:59:58
        {0, HalfDay, HalfDay, false},                // exactly half a day still lies ahead
        {0, HalfDay + 1000, HalfDay + 1000, true},
        {0, 86402000, 2000, false}, // a 24:00:02 text counts as 00:00:02
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ForwardDifference(c.from, c.to), c.ahead) << c.from << " -> " << c.to;
        EXPECT_EQ(HasPassed(ForwardDifference(c.from, c.to)), c.passed) << c.from << " -> " << c.to;
    }
}
