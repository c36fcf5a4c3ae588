// The card layout's encodings and decodings, without a window or a station.
#include "cards/CardLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using namespace CardLayout;

namespace {

// One row drives both directions: the field text is parsed to `number`, that number is encoded to
// `cell`, and `cell` must decode to the same number.
struct NumberCase {
    const char *field;
    int32_t number;
    // Eight hex digits, low byte first. The first two bytes count in base 200: 12345 = 61 * 200 +
    // 145 gives 3D and 91, so "913D0000". The third byte counts 40000s and may reach FF.
    const char *cell;
};

// The competitor number as typed, the number it stands for, and its cell 3 value text.
const NumberCase NumberCases[] = {
    {"1", 1, "01000000"},
    {"15", 15, "0F000000"},
    {"200", 200, "00010000"},
    {"12345", 12345, "913D0000"},
    {"10239999", 10239999, "C7C7FF00"},
    {"0", 0, "00000000"},
    {"", 15, "0F000000"},
    {"007", 7, "07000000"},
    {"abc", 15, "0F000000"},
    {"39999", 39999, "C7C70000"},
    {"40000", 40000, "00000100"},
};

} // namespace

TEST(CardLayoutNumbers, FieldTextEncodesAndDecodesBack) {
    for (const NumberCase &c : NumberCases) {
        SCOPED_TRACE(c.field);
        // Text that is no number yields the default, 15. An out-of-range result becomes -1, which
        // the fit check below refuses, so it is never encoded.
        const int32_t n = FieldNumber(QString::fromLatin1(c.field), 15).value_or(-1);
        EXPECT_EQ(n, c.number);
        ASSERT_TRUE(CompetitorNumberFits(n));
        EXPECT_EQ(CompetitorNumberValue(n), QString::fromLatin1(c.cell));
        // Decoding is compared with the number, not the field text, because "007", "" and "abc"
        // cannot come back as typed.
        EXPECT_EQ(CompetitorNumberFromValue(QString::fromLatin1(c.cell)), c.number);
    }
}

// 997 shares no factor with 200, so the low byte takes each of its 200 values instead of repeating
// a few.
TEST(CardLayoutNumbers, EveryFittingNumberRoundTrips) {
    // Steps through the whole range, crossing every byte boundary of the three-byte encoding.
    for (int32_t n = 0; n <= MaxCompetitorNumber; n += 997) {
        const QString value = CompetitorNumberValue(n);
        ASSERT_EQ(value.size(), 8) << n;
        ASSERT_EQ(CompetitorNumberFromValue(value), n) << n;
    }
    // The last multiple of 997 in range is 10239190, so the loop never reaches the maximum itself.
    EXPECT_EQ(CompetitorNumberFromValue(CompetitorNumberValue(MaxCompetitorNumber)), MaxCompetitorNumber);
}

TEST(CardLayoutNumbers, NumbersOutsideTheCellDoNotFit) {
    EXPECT_TRUE(CompetitorNumberFits(0));
    EXPECT_TRUE(CompetitorNumberFits(MaxCompetitorNumber));
    EXPECT_FALSE(CompetitorNumberFits(-1));
    EXPECT_FALSE(CompetitorNumberFits(MaxCompetitorNumber + 1));
    // 10240000 is 256 * 40000, one more than the third byte can hold. It still parses as a 32-bit
    // number, so value() is filled and the fit check has to refuse it.
    EXPECT_FALSE(CompetitorNumberFits(FieldNumber(QStringLiteral("10240000"), 15).value()));
}

// An integer too large for 32 bits must give no value. If it fell back to 15, a mistyped long
// number would be written as competitor 15.
TEST(CardLayoutNumbers, TextBeyond32BitsIsOutOfRangeNotTheDefault) {
    const struct {
        const char *field;
        std::optional<int32_t> number;
    } cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"12345678901234567890", std::nullopt},
        {" +99999999999999999999 ", std::nullopt},
        {"", 15},
        {"abc", 15},
        {"12a", 15},
        {"1 2", 15},
        {"+", 15},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldNumber(QString::fromLatin1(c.field), 15), c.number) << c.field;
}

// Each time digit is copied as a hex digit, so hour 10 stays "10", not "0A". The station code in
// the leading byte is binary: 31 becomes "1F".
TEST(CardLayoutTimes, TimeTextBecomesBcdDigits) {
    EXPECT_EQ(WriteTimeValue(QStringLiteral("09:05:30")), "00090530");
    EXPECT_EQ(WriteTimeValue(QStringLiteral("23:59:59")), "00235959");
    EXPECT_EQ(SettingTimeValue(StartCode, QStringLiteral("10:00:04")), "F1100004");
    EXPECT_EQ(SettingTimeValue(31, QStringLiteral("10:00:04")), "1F100004");
    EXPECT_EQ(SettingTimeValue(5, QStringLiteral("10:20:34")), "05102034");
}

// The first byte is the station code and the other three are the time: "1F101502" gives 31 and
// 10:15:02.
TEST(CardLayoutPunches, RecordDecodesToStationAndTime) {
    struct Case {
        const char *value;
        int code;
        const char *checkText;
        const char *readerText;
        const char *time;
    };
    const Case cases[] = {
        {"1F101502", 31, "31", "31", "10:15:02"},
        {"F1100004", StartCode, "   Start", "Start", "10:00:04"},
        {"F0104217", FinishCode, "   Finish", "Finish", "10:42:17"},
        {"F2090000", NumWriteCode, "242", "NumWrite", "09:00:00"},
        {"F3090000", ClearingCode, "243", "243", "09:00:00"},
        {"050C0D0E", 5, "5", "5", "0C:0D:0E"}, // bytes that are not BCD keep their digits
        {"00123456", EmptyCode, "0", "0", "12:34:56"},
        {"1f0c3000", 16, "16", "16", "0c:30:00"}, // lowercase digits count as 0 in the code
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromLatin1(c.value);
        const int code = PunchStationCode(value);
        EXPECT_EQ(code, c.code);
        // The blanks before Start and Finish come from the captions passed here; the reader's text
        // takes no captions and has none.
        EXPECT_EQ(CheckStationText(code, QStringLiteral("   Start"), QStringLiteral("   Finish")),
                  c.checkText);
        EXPECT_EQ(ReaderStationText(code), c.readerText);
        EXPECT_EQ(PunchTimeText(value), c.time);
    }
}

// Captions unlike the usual words show that the text comes from the arguments.
TEST(CardLayoutPunches, CheckTextsAreThePanelCaptions) {
    EXPECT_EQ(CheckStationText(StartCode, QStringLiteral("S!"), QStringLiteral("F!")), "S!");
    EXPECT_EQ(CheckStationText(FinishCode, QStringLiteral("S!"), QStringLiteral("F!")), "F!");
}

TEST(CardLayoutCells, IndexTextAndBytes) {
    EXPECT_EQ(CellIndexText(1), "01");
    EXPECT_EQ(CellIndexText(4), "04");
    EXPECT_EQ(CellIndexText(63), "3F");
    // The index counts bytes, two characters each, so byte 2 of "C7C7FF00" is "FF", 255.
    EXPECT_EQ(CellByte(QStringLiteral("05020000"), 0), 5);
    EXPECT_EQ(CellByte(QStringLiteral("05020000"), 1), 2);
    EXPECT_EQ(CellByte(QStringLiteral("C7C7FF00"), 2), 255);
    EXPECT_EQ(CellByte(QStringLiteral("05"), 1), 0); // missing characters count 0
    EXPECT_TRUE(IsCellValue(QStringLiteral("00000000")));
    EXPECT_FALSE(IsCellValue(QStringLiteral("0500")));
    EXPECT_FALSE(IsCellValue(QString()));
}
