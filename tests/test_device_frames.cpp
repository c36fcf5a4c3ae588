// The wire format as pure functions: checksum, frame, output report, reply text, hexadecimal digits.
#include "device/CommandFrame.h"
#include "model/HexDigits.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A 64-byte report: the given bytes, then zeros.
HidReport reportOf(const Bytes &head) {
    // The braces zero the whole report, which the comparisons rely on beyond the given bytes. The
    // copy has no bound of its own, so head may hold at most 64 bytes.
    HidReport report{};
    std::copy(head.begin(), head.end(), report.begin());
    return report;
}

HidReport reportFor(const Bytes &data) {
    // The record only points at data, so it must be serialized while data is alive. The returned
    // report holds its own bytes.
    const TUniCommand record = MakeCommand(data.data(), static_cast<int>(data.size()));
    return OutputReport(SerializeCommand(record));
}

// The checksum is a running byte sum with one special step: 80 + 80 gives FF, where a plain sum
// would wrap to 00. Other overflows in the table wrap as usual: FF + FF gives FE, and 80 80 01
// goes on from FF to 00. No data gives 00.
TEST(CommandChecksum, MatchesTheStationsTable) {
    const struct {
        Bytes data;
        uint8_t checksum;
    } cases[] = {
        {{}, 0x00},
        {{0x01, 0x04}, 0x05},
        {{0x02, 0x04, 0x05, 0x02, 0x00, 0x00}, 0x0D},
        {{0x03, 0x01}, 0x04},
        {{0x02, 0x04, 0x7A, 0x80, 0x00, 0x00}, 0xFF}, // 0x80 + 0x80: the folded carry
        {{0x80, 0x80}, 0xFF},
        {{0x80, 0x80, 0x01}, 0x00},
        {{0xFF, 0xFF}, 0xFE},
        {{0x7F, 0x01}, 0x80},
        {{0x01, 0x3F}, 0x40},
        {{0x02, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF}, 0x3D},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommandChecksum(c.data.data(), static_cast<int>(c.data.size())), c.checksum)
            << "data of " << c.data.size() << " bytes, first " << (c.data.empty() ? -1 : c.data[0]);
}

TEST(SerializeCommand, LaysOutStartDataChecksumEndTrailer) {
    const Bytes data = {0x02, 0x04, 0x05, 0x02, 0x00, 0x00};
    const TUniCommand record = MakeCommand(data.data(), 6);
    // Six data bytes plus start byte, checksum, end byte and the zero trailer make 10.
    EXPECT_EQ(record.Length, 10);
    EXPECT_EQ(record.Data, data.data()) << "the record points at the caller's bytes";
    EXPECT_EQ(SerializeCommand(record), (Bytes{0xFD, 0x02, 0x04, 0x05, 0x02, 0x00, 0x00, 0x0D, 0xFE, 0x00}));
}

// The length byte is one less than the record's Length, since the trailer is not sent: two data
// bytes give a Length of 6 and a length byte of 05.
TEST(OutputReport, CarriesTheFrameWithoutItsTrailer) {
    EXPECT_EQ(reportFor({0x01, 0x04}), reportOf({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE}));
    EXPECT_EQ(reportFor({0x02, 0x04, 0x05, 0x02, 0x00, 0x00}),
              reportOf({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x05, 0x02, 0x00, 0x00, 0x0D, 0xFE}));
    EXPECT_EQ(SignalReport, reportOf({0x3F, 0x05, 0xFD, 0x03, 0x01, 0x04, 0xFE}));
    EXPECT_EQ(SignalReport, reportFor({0x03, 0x01})) << "the signal report is the framing of 03 01";
}

TEST(OutputReport, CutsAFrameTooLongForTheReport) {
    // FD takes report byte 2 and the 61 data bytes take bytes 3 to 63, which fills the report
    // exactly. The length byte still states the uncut 64.
    const Bytes data(61, 0x01); // 64 frame bytes to carry, room for 62
    const HidReport report = reportFor(data);
    EXPECT_EQ(report[1], 64);
    EXPECT_EQ(report[2], 0xFD);
    EXPECT_EQ(report[63], 0x01) << "the checksum and end byte do not fit";
}

// The count includes the report ID and the length byte, which are not shown. A count of 9
// therefore gives seven bytes of text, and counts of 2 or less, including the -1 of a failed read,
// give none.
TEST(ReplyText, ShowsTheBytesFromOffsetTwoUpToTheCount) {
    HidReport buffer{};
    const Bytes reply = {0x3F, 0x09, 0xFD, 0x01, 0x04, 0x05, 0x02, 0x00, 0x00, 0x0D, 0xFE};
    std::copy(reply.begin(), reply.end(), buffer.begin());
    // A nonzero last byte makes the difference between stopping at byte 62 and at byte 63 visible.
    buffer[63] = 0x80;

    const struct {
        int count;
        QString text;
    } cases[] = {
        {9, "FD 01 04 05 02 00 00 "},
        {11, "FD 01 04 05 02 00 00 0D FE "},
        {3, "FD "},
        {2, ""},
        {1, ""},
        {0, ""},
        {-1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReplyText(buffer, c.count), c.text) << "count " << c.count;

    const QString full = ReplyText(buffer, 64);
    // 62 bytes of three characters each, two digits and a space.
    EXPECT_EQ(full.size(), 186);
    EXPECT_TRUE(full.endsWith("00 80 ")) << "the last byte of the buffer is included, in uppercase";
    EXPECT_EQ(ReplyText(buffer, 100), full) << "never past the buffer";
}

// The count decides first: 0 is a time-out and -1 a failed read, whatever the text. With a
// positive count the text must name the command and cell and hold all four value bytes, so a count
// of 8 is foreign and 9 is enough.
TEST(ReplyResult, AcceptsOnlyTheReplyThatNamesTheCommandAndItsCell) {
    const struct {
        const char *reply;
        int count;
        LinkResult expected;
    } cases[] = {
        {"FD 01 04 05 02 00 00 0C FE ", 11, LinkResult::Ok},
        {"FD 01 04 05 02 00 00 ", 9, LinkResult::Ok}, // checksum and end byte are not examined
        {"FD 01 04 05 02 00 00 77 00 ", 11, LinkResult::Ok},
        {"FD 01 05 05 02 00 00 0D FE ", 11, LinkResult::ForeignReply}, // another cell
        {"FD 02 04 05 02 00 00 0D FE ", 11, LinkResult::ForeignReply}, // another command
        {"FC 01 04 05 02 00 00 0C FE ", 11, LinkResult::ForeignReply}, // no frame start
        {"FD 01 04 05 02 00 ", 8, LinkResult::ForeignReply},           // cut inside the value
        {"FD 01 ", 4, LinkResult::ForeignReply},
        {"", 2, LinkResult::ForeignReply},
        {"", 0, LinkResult::TimedOut},
        {"", -1, LinkResult::ReadFailed},
    };
    for (const auto &c : cases) {
        const QString reply = QString::fromLatin1(c.reply);
        EXPECT_EQ(ReplyResult(c.count, reply, 0x01, 0x04), c.expected) << c.reply << " / " << c.count;
        // ReplyAnswers looks at the first three bytes only. The reply cut inside its value
        // therefore passes here, although ReplyResult calls it foreign.
        EXPECT_EQ(ReplyAnswers(reply, 0x01, 0x04), reply.startsWith(QLatin1String("FD 01 04"))) << c.reply;
    }
}

// Anything that is not a digit or an uppercase letter from A to F counts as 0 and cannot be told
// from a real zero. '/' and 'G' sit just outside the accepted ranges.
TEST(HexDigitValue, CountsOnlyDigitsAndUppercaseLetters) {
    const struct {
        char16_t c;
        int value;
    } cases[] = {{u'0', 0}, {u'9', 9}, {u'A', 10}, {u'F', 15}, {u'a', 0},
                 {u'f', 0}, {u'G', 0}, {u' ', 0},  {u'/', 0}};
    for (const auto &c : cases)
        EXPECT_EQ(HexDigitValue(c.c), c.value) << "character " << static_cast<int>(c.c);
}

} // namespace
