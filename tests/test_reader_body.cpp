// The signed result form: its byte form in Windows-1252, its order, and the MD5 digest over it.
#include "reader/ResultBody.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DigestCase {
    std::string input;
    const char *md5;
};

// RFC 1321, appendix A.5.
const DigestCase Rfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

// Takes the length from the string, so a zero byte inside the input would not end it early.
QByteArray bytesOf(const std::string &s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Holds MD5Hex alone against published values, so that a wrong digest in the tests below points to
// the bytes of the body. The 80-character input also runs into a second block.
TEST(ReaderDigest, MatchesTheRfc1321Suite) {
    for (const DigestCase &c : Rfc1321Suite)
        EXPECT_EQ(MD5Hex(bytesOf(c.input)), QLatin1String(c.md5)) << c.input;
}

// Bodies around the 64-byte block of MD5: 55 bytes fit one padded block, 56 need a second one.
TEST(ReaderBody, SignedBodiesAroundTheBlockSize) {
    // Everything but the password's characters takes 45 bytes: 30 for the login, the empty
    // password and the number, 15 for "&Start=10:00:00". A password of 10 therefore gives 55, one
    // of 19 gives 64 and one of 83 gives 128.
    struct Case {
        int passwordLength;
        int bodyLength;
        const char *md5;
    };
    const Case cases[] = {
        {10, 55, "dbfba4249ced1d11bec44d89179cdf9b"}, {11, 56, "99a1defaaa9f62e94e1b9cebbeb8baba"},
        {18, 63, "af6a710e5f3d4ab6753ea6afa733c8e5"}, {19, 64, "958a2421f2c0caee387ba37e31f47199"},
        {20, 65, "499ccfc167a8d6f9e83b98ebe8a17b3a"}, {83, 128, "ea2753b44d63c629fd71ed2a3edfdd81"},
    };
    for (const Case &c : cases) {
        const QByteArray body =
            ResultBodyBytes(QStringLiteral("club"), QString(c.passwordLength, QLatin1Char('x')),
                            QStringLiteral("17"), {{"Start", "10:00:00"}});
        // Pins the length first: if the body's format changed, the cases would otherwise drift off
        // the block boundaries unnoticed.
        ASSERT_EQ(body.size(), c.bodyLength);
        // The digest is taken over the body as it stands before "&MD5=" is appended, so the added
        // part is not covered by it.
        EXPECT_EQ(SignedBody(body), body + "&MD5=" + c.md5) << c.bodyLength;
    }
}

TEST(ReaderBody, ExampleResult) {
    const QByteArray body =
        ResultBodyBytes(QStringLiteral("club"), QString(), QStringLiteral("17"),
                        {{"Start", "10:00:00"}, {"31", "10:05:12"}, {"Finish", "10:20:00"}});
    EXPECT_EQ(SignedBody(body), "Login=club&Password=&Number=17&Start=10:00:00&31=10:05:12&Finish=10:20:00"
                                "&MD5=024e6ab9a1e75ec1b6b0873b0d7e28df");
}

// The punches are a list, not a map: station 31 occurs twice and both entries keep their places,
// with NumWrite between them. Sorting or merging the keys would change the body and with it the
// digest.
TEST(ReaderBody, KeysAndValuesGoInRawAndInOrder) {
    struct Case {
        const char *what;
        QString login, password, number;
        std::vector<ResultPunch> punches;
        QByteArray body;
    };
    const Case cases[] = {
        {"no punches", "club", "pw", "17", {}, "Login=club&Password=pw&Number=17"},
        {"all empty", "", "", "", {}, "Login=&Password=&Number="},
        {"form characters unescaped", "a&b=c", "+% 1", "5", {}, "Login=a&b=c&Password=+% 1&Number=5"},
        {"a station twice, in grid order",
         "c",
         "",
         "9",
         {{"31", "10:00:00"}, {"NumWrite", "09:00:00"}, {"31", "10:01:00"}},
         "Login=c&Password=&Number=9&31=10:00:00&NumWrite=09:00:00&31=10:01:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResultBodyBytes(c.login, c.password, c.number, c.punches), c.body) << c.what;
}

TEST(ReaderBody, DigestCoversTheWindows1252Bytes) {
    const QByteArray body = ResultBodyBytes(QStringLiteral("a&b=c+d%20 é€"), QStringLiteral("p&=+% Ā😀"),
                                            QString(), {{"Finish", "10:20:00"}});
    // Each character becomes one byte: é is E9, € is 80, and Ā and the emoji, which the code page
    // lacks, turn into one question mark each. A digest taken over UTF-8 would differ.
    EXPECT_EQ(SignedBody(body),
              QByteArray("Login=a&b=c+d%20 \xE9\x80&Password=p&=+% ??&Number=&Finish=10:20:00"
                         "&MD5=ff61a0679b1f516e68ab2cafa6ff587a"));
}

TEST(ReaderBody, Windows1252CodePageRowsEightAndNine) {
    const QString row = QStringLiteral("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    QByteArray bytes;
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        bytes.append(char(byte));
    // 0x80 to 0x9F makes 32 slots. This catches a character lost or doubled in the literal before
    // the bytes are compared.
    ASSERT_EQ(row.size(), 32);
    EXPECT_EQ(Windows1252Bytes(row), bytes);
    EXPECT_EQ(Windows1252Text(row), row);
}

TEST(ReaderBody, Windows1252OneBytePerCharacter) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("plain & = + %"), "plain & = + %"},
        {QStringLiteral("é"), "\xE9"},
        {QStringLiteral("ÿ"), "\xFF"},
        {QStringLiteral("€Ž"), "\x80\x8E"}, // the code page's own letters in 80-9F
        {QString(QChar(0x81)), "\x81"},     // an unassigned slot maps to itself
        {QStringLiteral("Āč"), "??"},       // outside the code page
        {QStringLiteral("a😀b"), "a?b"},     // a surrogate pair is one character
        {QString(QChar(0x1A)), "\x1A"},     // the converter's substitute, typed for real
        {QStringLiteral("e\u0301"), "e?"},  // a combining accent is a character of its own
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Windows1252Bytes(c.text), c.bytes) << c.text.toStdString();
        // The text form shows what survives the code page, so it has one UTF-16 unit for each
        // byte: "a😀b" goes in with four units and comes out with three.
        EXPECT_EQ(Windows1252Text(c.text).size(), c.bytes.size()) << c.text.toStdString();
    }
    // The code page has ü, which stays, but not ğ, which becomes a question mark.
    EXPECT_EQ(Windows1252Text(QStringLiteral("http://bücher.example/ğ")),
              QStringLiteral("http://bücher.example/?"));
}
