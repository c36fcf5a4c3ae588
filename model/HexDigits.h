#pragma once

#include <QChar>
#include <QString>

// Reading and writing of the hexadecimal texts that carry cell indexes and cell values.

// "0"-"9" and "A"-"F" give 0-15; any other character, lowercase letters and blanks included, gives 0.
constexpr int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 0;
}

// The byte held by the two characters of `text` starting at `pos` (0-based); missing characters count 0.
inline int HexByteAt(const QString &text, int pos) {
    const auto digit = [&text](int i) { return i < text.size() ? HexDigitValue(text.at(i).unicode()) : 0; };
    return 16 * digit(pos) + digit(pos + 1);
}

// `value` as uppercase hexadecimal with at least `digits` digits; a negative value is written as its
// 32-bit two's complement (eight digits).
inline QString HexText(qint64 value, int digits = 2) {
    const quint64 bits =
        value < 0 ? static_cast<quint32>(static_cast<qint32>(value)) : static_cast<quint64>(value);
    return QString::number(bits, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}
