// What a slip holds and how it is written for the printer: the lines at each width, the verdict in words,
// the code pages and the transliteration, the ESC/POS framing, the destinations, the queue's text.
#include "model/EventStation.h"
#include "receipts/EscPosSlip.h"
#include "receipts/PrinterCodePage.h"
#include "receipts/ReceiptDestination.h"
#include "receipts/SlipFromResult.h"
#include "receipts/SlipLines.h"
#include "receipts/SlipVerdict.h"
#include "storage/ResultsJournal.h"
#include "support/FinishEvent.h"
#include "support/ReceiptSlips.h"

#include <gtest/gtest.h>

namespace {

// Checks the receipt path one stage at a time: a kept readout becomes a SlipContent, a judge's
// verdict may be laid on it, SlipLines turns it into text lines of a given width, and EscPosSlip
// encodes such lines and frames them with printer commands. Expected lines are written out with
// their padding, so a shift of one column fails a test. Expected bytes are written as unsigned
// values and joined here, which lets 0x82 stand beside 'Z' in one list. The destination tests are
// separate and go from one settings text to a parsed target and back. Each test builds its own
// input, so they run in any order.
QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray out;
    for (unsigned char value : values)
        out += char(value);
    return out;
}

// Matches a whole line, padding included: "Number  77" is not found in "Number  771", and
// "Punches" is not found in "Extra punches".
bool hasLine(const QStringList &lines, const QString &line) {
    return lines.contains(line);
}

// The slip of a readout of No. `number` read at 10:50, judged against the hand-made courses and entries
// ("Finish Cup": Anna Berg, W21, No. 42, course Short 31-32-33; Bo Dahl, M21, No. 43, course Long 31-32-33-34)
// through the real readers and judge, as the receipts binding makes it.
QStringList judgedSlipLines(const QString &number, const std::vector<ResultPunch> &punches, int columns = 32) {
    const FinishJudge judge = FinishEventJudge();
    KeptResult result;
    result.number = number;
    result.punches = punches;
    // A fixed reading time, given to the judge as well, keeps the outcome independent of the
    // clock.
    result.readAt = QDateTime(QDate(2026, 5, 1), QTime(10, 50));
    SlipContent slip = SlipFromResult(result, EventInfo{QStringLiteral("Finish Cup"), QDate(2026, 5, 1)});
    // The verdict goes onto a slip that already holds the number and the punches, and changes it
    // in place. For a number without an entry the slip must still print those punches, as the case
    // of No. 99 expects.
    LayVerdictOnSlip(slip, judge.judge(number, punches, result.readAt));
    return SlipLines(slip, columns);
}

} // namespace

// What the finish said of a readout, on its slip: the runner, the verdict, the course's controls in order
// with the legs, the missing ones marked, the extra punches below; punches before the start are no rows.
TEST(ReceiptSlipVerdict, the_courses_controls_in_order_with_the_verdict) {
    // `present` holds whole lines, while `absent` holds fragments looked for anywhere in the
    // joined text. That is why a bare "Result" in `absent` rules out a result line with any
    // verdict.
    struct Case {
        const char *what;
        QString number;
        std::vector<ResultPunch> punches;
        QStringList present;
        QStringList absent;
    };
    // In the first case 31 at 10:05:12 is 5:12 after the start. 32 at 10:08:00 gives a leg of 2:48
    // and a total of 8:00, then 33 at 10:15:00 gives 7:00 and 15:00. The punch at 45 is not on the
    // course, so the leg to 32 is counted from 31 and not from 45. With 32 missing, the runner of
    // No. 43 still gets a time: 10:30:00 less 10:00:00 is 30:00.
    const Case cases[] = {
        {"the course whole, an extra punch",
         QStringLiteral("42"),
         {{"Start", "10:00:00"}, {"31", "10:05:12"}, {"45", "10:06:00"}, {"32", "10:08:00"}, {"33", "10:15:00"},
          {"Finish", "10:20:00"}},
         {"Anna Berg", "Class   W21", "Number  42", "Start   10:00:00", "Finish  10:20:00", "Time    20:00",
          "Result  OK", "  1 31           5:12       5:12", "  2 32           2:48       8:00",
          "  3 33           7:00      15:00", "Extra punches", "  45      10:06:00"},
         {"missing"}},
        {"a control missing",
         QStringLiteral("43"),
         {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"33", "10:15:00"}, {"34", "10:20:00"}, {"Finish", "10:30:00"}},
         {"Bo Dahl", "Class   M21", "Result  Missing: 32", "  2 32                   missing", "Time    30:00"},
         {"Result  OK"}},
        {"no finish", QStringLiteral("42"), {{"Start", "10:00:00"}, {"31", "10:05:12"}}, {"Result  No finish"},
         {"Finish  "}},
        {"old punches before the start",
         QStringLiteral("42"),
         {{"31", "09:05:00"}, {"Start", "10:00:00"}, {"31", "10:05:12"}, {"32", "10:08:00"}, {"33", "10:15:00"},
          {"Finish", "10:20:00"}},
         {"Result  OK", "  1 31           5:12       5:12"},
         {"09:05:00"}},
        {"not in the entries: the punches as read",
         QStringLiteral("99"),
         {{"Start", "10:00:00"}, {"31", "10:05:12"}},
         {"Number  99", "  31      10:05:12"},
         {"Result", "Class"}},
    };
    for (const Case &c : cases) {
        const QStringList lines = judgedSlipLines(c.number, c.punches);
        // The joined text serves the search for fragments and is shown whole when a check fails.
        const QString text = lines.join(QLatin1Char('\n'));
        for (const QString &line : c.present)
            EXPECT_TRUE(lines.contains(line)) << c.what << ": no line \"" << line.toStdString() << "\" in\n"
                                              << text.toStdString();
        for (const QString &part : c.absent)
            EXPECT_FALSE(text.contains(part)) << c.what << ": \"" << part.toStdString() << "\" in\n"
                                              << text.toStdString();
    }
}

TEST(ReceiptSlip, lines_never_exceed_the_width) {
    SlipContent slip = JudgedSlip();
    // 57 characters, so the name is too long for even the widest paper of 48 columns; the club
    // below has 50 before any label is put in front of it.
    slip.name = QStringLiteral("Maximiliane Alexandra Østergaard-Wiśniewska von Hohenberg");
    slip.organisation = QStringLiteral("Orienteringsklubben Tisvilde Hegn og Omegns Venner");
    slip.printedAt = QDateTime(QDate(2024, 5, 1), QTime(10, 46, 2));
    for (SlipWidth width : {SlipWidth::Mm58Columns32, SlipWidth::Mm80Columns42, SlipWidth::Mm80Columns48}) {
        const QStringList lines = SlipLines(slip, ColumnsOf(width));
        for (const QString &line : lines)
            EXPECT_LE(line.size(), ColumnsOf(width)) << line.toStdString();
        // Joining with spaces and collapsing them undoes the wrapping. The double name has 21
        // characters and fits on a line at each width, so it must come through in one piece: a
        // break after its hyphen would leave a space there and fail.
        EXPECT_TRUE(lines.join(QLatin1Char(' ')).simplified().contains(QStringLiteral("Østergaard-Wiśniewska")));
    }
}

TEST(ReceiptSlip, a_judged_slip_at_32_columns) {
    SlipContent slip = JudgedSlip();
    slip.printedAt = QDateTime(QDate(2024, 5, 1), QTime(10, 46, 2));
    const QStringList lines = SlipLines(slip, 32);
    // The whole slip in order, so an added, dropped or moved line fails. The title is centred with
    // the odd space left over on the right: (32 - 13) / 2 gives 9 spaces before "Spring Sprint".
    // The missing 32 has no time, so the leg to 33 is counted from 31: 40:00 - 3:04 = 36:56.
    const QStringList expected = {
        QStringLiteral("         Spring Sprint"),
        QStringLiteral("           2024-05-01"),
        QStringLiteral("--------------------------------"),
        QStringLiteral("Zoé Sørensen"),
        QStringLiteral("Class   D21"),
        QStringLiteral("Club    OK Linné"),
        QStringLiteral("Number  1234"),
        QStringLiteral("Start   10:00:00"),
        QStringLiteral("Finish  10:45:12"),
        QStringLiteral("Time    45:12"),
        QStringLiteral("Result  Missing: 32"),
        QStringLiteral("--------------------------------"),
        QStringLiteral("  # Code          Leg      Total"),
        QStringLiteral("  1 31           3:04       3:04"),
        QStringLiteral("  2 32                   missing"),
        QStringLiteral("  3 33          36:56      40:00"),
        QStringLiteral("Extra punches"),
        QStringLiteral("  45      10:20:00"),
        QStringLiteral("--------------------------------"),
        QStringLiteral("Printed 2024-05-01 10:46:02"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(ReceiptSlip, wider_paper_shows_the_time_of_each_punch) {
    // At 42 columns there is room for a "Punched" column, which the table at 32 columns leaves
    // out; leg and total stay the same.
    const QStringList lines = SlipLines(JudgedSlip(), 42);
    EXPECT_TRUE(hasLine(lines, QStringLiteral("  # Code     Punched       Leg       Total"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(hasLine(lines, QStringLiteral("  1 31      10:03:04      3:04        3:04"))) << lines.join('\n').toStdString();
    EXPECT_EQ(SlipLines(JudgedSlip(), 48).at(2).size(), 48);
}

TEST(ReceiptSlip, verdict_in_words) {
    SlipContent slip;
    // A slip that was never judged has no words, which is different from any verdict.
    EXPECT_EQ(VerdictWords(slip), QString());
    slip.verdict = SlipVerdict::Ok;
    EXPECT_EQ(VerdictWords(slip), QStringLiteral("OK"));
    slip.verdict = SlipVerdict::MissingPunch;
    slip.missing = {QStringLiteral("31"), QStringLiteral("32")};
    EXPECT_EQ(VerdictWords(slip), QStringLiteral("Missing: 31, 32"));
    // `missing` still holds 31 and 32 here, yet the words are only "No finish": the verdict
    // decides, and the list is used for a missing punch alone.
    slip.verdict = SlipVerdict::DidNotFinish;
    EXPECT_EQ(VerdictWords(slip), QStringLiteral("No finish"));
}

TEST(ReceiptSlip, durations) {
    // Durations are in milliseconds. An unknown one and a negative one both give an empty text,
    // while zero is a real time and prints as "0:00".
    EXPECT_EQ(DurationText(std::nullopt), QString());
    EXPECT_EQ(DurationText(-1000), QString());
    EXPECT_EQ(DurationText(0), QStringLiteral("0:00"));
    // Part seconds are cut off, not rounded: 59999 ms stays at 0:59.
    EXPECT_EQ(DurationText(59999), QStringLiteral("0:59"));
    EXPECT_EQ(DurationText(3599000), QStringLiteral("59:59"));
    // From 3600000 ms on, the hours come in front and the minutes take two digits; one second less
    // is still "59:59".
    EXPECT_EQ(DurationText(3600000), QStringLiteral("1:00:00"));
    // 36000 + 300 + 7 seconds, to show the zeros in front of single-digit minutes and seconds.
    EXPECT_EQ(DurationText((10 * 3600 + 5 * 60 + 7) * 1000), QStringLiteral("10:05:07"));
}

TEST(ReceiptSlip, without_an_entry_the_number_and_the_punches_as_read) {
    const EventInfo event{QStringLiteral("Night Cup"), QDate(2024, 10, 3)};
    const SlipContent slip = SlipFromResult(ReadoutWithPunches(7, QStringLiteral("77"), 2), event);
    const QStringList lines = SlipLines(slip, 32);
    // Trimmed because the event's name is centred with spaces in front.
    EXPECT_EQ(lines.at(0).trimmed(), QStringLiteral("Night Cup"));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("Number  77")));
    // With nothing to judge against, the heading is the plain "Punches"; start and finish are
    // listed among the controls with their clock times, not with legs.
    EXPECT_TRUE(hasLine(lines, QStringLiteral("Punches")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("  Start   10:00:00")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("  31      10:01:00")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("  32      10:02:00")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("  Finish  11:00:00")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Result")));
}

TEST(ReceiptSlip, a_readout_is_known_again_by_its_card_number_and_punches) {
    const KeptResult first = ReadoutWithPunches(1, QStringLiteral("5"), 3);
    KeptResult readAgain = first;
    // Id and number both change while the key must stay equal, so neither may go into ReadoutKey.
    readAgain.id = 9;
    readAgain.number = QStringLiteral("6"); // corrected later: still the same readout
    EXPECT_EQ(ReadoutKey(first), ReadoutKey(readAgain));
    // The other direction: a fourth punch makes another readout, and so does another card with the
    // same number and the same three punches.
    EXPECT_NE(ReadoutKey(first), ReadoutKey(ReadoutWithPunches(1, QStringLiteral("5"), 4)));
    EXPECT_NE(ReadoutKey(first), ReadoutKey(ReadoutWithPunches(1, QStringLiteral("5"), 3, QStringLiteral("01020304"))));
}

TEST(ReceiptSlip, kept_as_text_and_read_back_whole) {
    SlipContent slip = JudgedSlip();
    // The 5 milliseconds are there on purpose: text that kept whole seconds only would read back
    // as a different time and fail the comparison.
    slip.printedAt = QDateTime(QDate(2024, 5, 1), QTime(10, 46, 2, 5));
    const std::optional<SlipContent> back = SlipFromJson(SlipToJson(slip));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, slip);
    // Text that is no slip gives no value, so a caller can tell it from an empty slip.
    EXPECT_FALSE(SlipFromJson(QStringLiteral("not a slip")).has_value());
}

// `expected` does not own its bytes; it points at an array that lives as long as the Encoded
// initialised in place. Building an Encoded in a function and returning a copy of its list would
// leave it pointing at nothing.
struct Encoded {
    const char16_t *text;
    PrinterCodePage page;
    std::initializer_list<unsigned char> expected;
};

TEST(ReceiptCodePage, letters_in_the_printers_table_or_transliterated) {
    // One letter is tried on several pages because its byte, or whether it has one, depends on the
    // page: the euro sign is 0xd5 on Pc858 but becomes the three letters EUR on Pc850, so the
    // output can be longer than the text. A character with no substitute becomes '?', and a
    // control character becomes one space. When adding a case, mind that a \x escape takes in
    // every hex digit that follows: "\x1b@" ends at the '@', but "\x1bb" would be one character.
    const Encoded cases[] = {
        {u"é", PrinterCodePage::Pc858, {0x82}},
        {u"ø", PrinterCodePage::Pc858, {0x9b}},
        {u"Ø", PrinterCodePage::Pc858, {0x9d}},
        {u"å", PrinterCodePage::Pc858, {0x86}},
        {u"ö", PrinterCodePage::Pc858, {0x94}},
        {u"€", PrinterCodePage::Pc858, {0xd5}},
        {u"€", PrinterCodePage::Pc850, {'E', 'U', 'R'}},
        {u"č", PrinterCodePage::Pc858, {'c'}},
        {u"ł", PrinterCodePage::Pc858, {'l'}},
        {u"é", PrinterCodePage::Wpc1252, {0xe9}},
        {u"ø", PrinterCodePage::Wpc1252, {0xf8}},
        {u"€", PrinterCodePage::Wpc1252, {0x80}},
        {u"č", PrinterCodePage::Pc852, {0x9f}},
        {u"ł", PrinterCodePage::Pc852, {0x88}},
        {u"é", PrinterCodePage::Pc852, {0x82}},
        {u"ø", PrinterCodePage::Pc852, {'o'}},
        {u"å", PrinterCodePage::Pc852, {'a'}},
        {u"č", PrinterCodePage::Wpc1250, {0xe8}},
        {u"ł", PrinterCodePage::Wpc1250, {0xb3}},
        {u"é", PrinterCodePage::Pc437, {0x82}},
        {u"å", PrinterCodePage::Pc437, {0x86}},
        {u"ø", PrinterCodePage::Pc437, {'o'}},
        {u"Zoé Sørensen", PrinterCodePage::Ascii, {'Z', 'o', 'e', ' ', 'S', 'o', 'r', 'e', 'n', 's', 'e', 'n'}},
        {u"Łukasz Čapek", PrinterCodePage::Ascii, {'L', 'u', 'k', 'a', 's', 'z', ' ', 'C', 'a', 'p', 'e', 'k'}},
        {u"Straße Æbelø", PrinterCodePage::Ascii, {'S', 't', 'r', 'a', 's', 's', 'e', ' ', 'A', 'E', 'b', 'e', 'l', 'o'}},
        {u"\u0065\u0301", PrinterCodePage::Pc858, {0x82}}, // e and a combining acute: é
        {u"名", PrinterCodePage::Pc858, {'?'}},
        {u"a\x1b@b", PrinterCodePage::Pc858, {'a', ' ', '@', 'b'}}, // no command hidden in a name
        {u"a\tb\x1d", PrinterCodePage::Ascii, {'a', ' ', 'b', ' '}},
    };
    for (const Encoded &c : cases)
        EXPECT_EQ(EncodeForPrinter(QString::fromUtf16(c.text), c.page), bytes(c.expected))
            << QString::fromUtf16(c.text).toStdString() << " in " << CodePageKey(c.page).toStdString();
}

TEST(ReceiptCodePage, every_byte_of_any_text_is_printable) {
    QString everything;
    // Starts at 1 and runs to 0x5ff, which takes in the control characters below 0x20, DEL, those
    // from 0x80 to 0x9f and the combining marks.
    for (char16_t c = 1; c < 0x600; ++c)
        everything += QChar(c);
    for (PrinterCodePage page : AllCodePages()) {
        const QByteArray encoded = EncodeForPrinter(everything, page);
        // The cast matters where char is signed: 0x82 would be -126 and fail the comparison with
        // 0x20 although it is a printable letter.
        for (char byte : encoded)
            EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << CodePageKey(page).toStdString();
        // DEL lies above 0x20, so the check in the loop lets it through and it needs one of its
        // own.
        EXPECT_FALSE(encoded.contains('\x7f'));
    }
}

TEST(ReceiptCodePage, keys_read_back) {
    for (PrinterCodePage page : AllCodePages())
        EXPECT_EQ(CodePageFromKey(CodePageKey(page)), page);
    // An unknown key falls back to Pc858 and is not reported as an error.
    EXPECT_EQ(CodePageFromKey(QStringLiteral("nonsense")), PrinterCodePage::Pc858);
}

TEST(ReceiptEscPos, initialise_select_the_table_lines_feed_and_cut) {
    const QByteArray slip = EscPosSlip({QStringLiteral("Zoé"), QStringLiteral("Sørensen")}, PrinterCodePage::Pc858);
    // ESC @ resets the printer, table included, so ESC t with the table's number has to come after
    // it and before the first letter. Each line ends with a line feed; ESC d 5 then feeds five
    // lines so that the text is past the cutter when GS V 1 cuts.
    const QByteArray expected = bytes({0x1b, 0x40, 0x1b, 0x74, 19, 'Z', 'o', 0x82, '\n', 'S', 0x9b, 'r', 'e', 'n', 's',
                                       'e', 'n', '\n', 0x1b, 0x64, 0x05, 0x1d, 0x56, 0x01});
    EXPECT_EQ(slip, expected);
    const QByteArray central = EscPosSlip({QStringLiteral("č")}, PrinterCodePage::Pc852);
    // Skips the two reset bytes; the next four are the table selection and the first letter, which
    // shows that table number and encoding belong to the same page.
    EXPECT_EQ(central.mid(2, 4), bytes({0x1b, 0x74, 18, 0x9f}));
    const QByteArray plain = EscPosSlip({QStringLiteral("ø")}, PrinterCodePage::Ascii);
    EXPECT_EQ(plain.mid(2, 2), QByteArray("o\n")); // no table selected
}

// `port` is compared for each kind: where the text gives none, the default 9100 is expected, even
// for a folder or a system printer.
struct DestinationCase {
    const char *text;
    ReceiptDestination::Kind kind;
    const char *target;
    quint16 port;
};

TEST(ReceiptDestination, read_from_one_text) {
    using Kind = ReceiptDestination::Kind;
    // A prefix decides the kind first. Among plain paths, one under /dev/ is a device and one
    // ending in a slash or backslash is a PDF folder; other text, spaces included, is taken as the
    // name of a system printer. The brackets around an IPv6 host are not part of the target.
    const DestinationCase cases[] = {
        {"", Kind::Off, "", 9100},
        {"off", Kind::Off, "", 9100},
        {"tcp://192.168.1.20", Kind::Network, "192.168.1.20", 9100},
        {"tcp://printer.local:9101", Kind::Network, "printer.local", 9101},
        {"tcp://[::1]:9100", Kind::Network, "::1", 9100},
        {"/dev/usb/lp0", Kind::Device, "/dev/usb/lp0", 9100},
        {"device:/dev/usb/lp1", Kind::Device, "/dev/usb/lp1", 9100},
        {"pdf:/srv/slips", Kind::PdfFolder, "/srv/slips", 9100},
        {"/srv/slips/", Kind::PdfFolder, "/srv/slips/", 9100},
        {"C:\\Slips\\", Kind::PdfFolder, "C:\\Slips\\", 9100},
        {"EPSON TM-T20III", Kind::SystemPrinter, "EPSON TM-T20III", 9100},
        {"printer:Receipts", Kind::SystemPrinter, "Receipts", 9100},
        {"raw:POS-58", Kind::SpoolerRaw, "POS-58", 9100},
    };
    for (const DestinationCase &c : cases) {
        const ParsedDestination parsed = ParseReceiptDestination(QString::fromUtf8(c.text));
        // Empty text and "off" are valid choices and give no problem.
        EXPECT_TRUE(parsed.problem.isEmpty()) << c.text << ": " << parsed.problem.toStdString();
        EXPECT_EQ(parsed.destination.kind, c.kind) << c.text;
        EXPECT_EQ(parsed.destination.target, QString::fromUtf8(c.target)) << c.text;
        EXPECT_EQ(parsed.destination.port, c.port) << c.text;
        // text() must write a form that parses to the same destination, so brackets, port and
        // prefix have to be put back where they are needed.
        EXPECT_EQ(ParseReceiptDestination(parsed.destination.text()).destination, parsed.destination) << c.text;
    }
}

TEST(ReceiptDestination, what_names_no_printer_is_refused_with_a_reason) {
    for (const char *text : {"tcp://", "tcp://host:0", "tcp://host:70000", "tcp://user@host:9100",
                             "tcp://host:9100/print?x=1", "http://host/print", "pdf:", "raw:"}) {
        const ParsedDestination parsed = ParseReceiptDestination(QString::fromUtf8(text));
        EXPECT_FALSE(parsed.problem.isEmpty()) << text;
        // A refused text also leaves the destination off, so a caller that overlooks the problem
        // has no half-read target to print to.
        EXPECT_TRUE(parsed.destination.isOff()) << text;
    }
}
