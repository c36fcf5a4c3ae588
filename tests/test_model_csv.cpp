// CSV fields and records as spreadsheets read them back.
#include "model/CsvField.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Passes plain text through CsvField, and whole records through CsvLine, and compares the result
// with the exact characters expected in the CSV output.
struct FieldCase {
    const char *text;
    const char *field;
};

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    const FieldCase cases[] = {
        {"", ""},
        {"Start 10:00:00", "Start 10:00:00"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"semi;colon 'single'", "semi;colon 'single'"},
    };
    for (const FieldCase &c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
}

TEST(CsvField, LineJoinsQuotedFieldsAndEndsWithCrLf) {
    // An empty field stays bare between its commas, and a record without fields still gives its
    // line end.
    EXPECT_EQ(CsvLine({"17", "a,b", "", "x\"y"}), "17,\"a,b\",,\"x\"\"y\"\r\n");
    EXPECT_EQ(CsvLine({}), "\r\n");
}

} // namespace
