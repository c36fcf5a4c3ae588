#include "reader/ResultBody.h"

#include <QCryptographicHash>
#include <QList>

#include <algorithm>
#include <array>
#include <optional>

namespace {
constexpr char Missing = '?';

// Windows-1252 differs from Latin-1 only in bytes 0x80 to 0x9F. The code table is fixed, so it lives here
// rather than in a converter: Qt without ICU (as on Windows) has no Windows-1252 converter. The five
// bytes the code page leaves unassigned stand for the C1 controls of the same value, as Windows maps them.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> Windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

char16_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
}
} // namespace

QByteArray Windows1252Bytes(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Code point by code point: a character that needs a surrogate pair still becomes one '?'.
    for (const uint code : text.toUcs4())
        bytes.append(Windows1252Byte(code).value_or(Missing));
    return bytes;
}

QString Windows1252Text(const QString &text) { return Windows1252Decode(Windows1252Bytes(text)); }

QString Windows1252Decode(QByteArrayView bytes) {
    QString decoded;
    decoded.reserve(bytes.size());
    for (const char byte : bytes)
        decoded.append(QChar(Windows1252Character(static_cast<unsigned char>(byte))));
    return decoded;
}

QString MD5Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray ResultBodyBytes(const QString &login, const QString &password, const QString &number,
                           const std::vector<ResultPunch> &punches) {
    QString body = QStringLiteral("Login=") + login + QStringLiteral("&Password=") + password +
                   QStringLiteral("&Number=") + number;
    for (const ResultPunch &punch : punches)
        body += QLatin1Char('&') + punch.station + QLatin1Char('=') + punch.time;
    return Windows1252Bytes(body);
}

QByteArray SignedBody(const QByteArray &body) {
    return body + "&MD5=" + MD5Hex(body).toLatin1();
}

bool IsCompetitorNumberGiven(const QString &number) {
    const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return digits && std::any_of(number.begin(), number.end(), [](QChar c) { return c != QLatin1Char('0'); });
}
