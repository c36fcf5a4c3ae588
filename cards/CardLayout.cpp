/*
 * Translates between typed or stored values and the fixed-width hexadecimal texts of card cells.
 * Decoding goes through CellByte, which turns a byte position into a character position. The
 * functions keep no state and do not check that a value is complete, so callers test it with
 * IsCellValue first.
 */
#include "cards/CardLayout.h"

#include "model/HexDigits.h"

#include <QRegularExpression>

namespace CardLayout {

QString CellIndexText(int index) {
    return HexText(index, 2);
}

int CellByte(const QString &value, int byte) {
    return HexByteAt(value, 2 * byte);
}

bool IsDecimalText(const QString &text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    return decimal.match(text.trimmed()).hasMatch();
}

// The integer parse fails both for text that is no number and for a number too large, so the
// pattern tells them apart: "abc" gives the fallback, "3000000000" gives nothing.
std::optional<int32_t> FieldNumber(const QString &text, int32_t fallback) {
    bool ok = false;
    const int32_t n = text.trimmed().toInt(&ok, 10);
    if (ok)
        return n;
    if (IsDecimalText(text))
        return std::nullopt;
    return fallback;
}

bool CompetitorNumberFits(int64_t n) {
    return n >= 0 && n <= MaxCompetitorNumber;
}

// Base-200 digits, lowest first: 12345 gives 145, 61 and 0, so "913D0000". Check
// CompetitorNumberFits beforehand, since nothing is limited here.
QString CompetitorNumberValue(int32_t n) {
    return HexText(n % 200) + HexText((n % 40000) / 200) + HexText(n / 40000) + QStringLiteral("00");
}

int32_t CompetitorNumberFromValue(const QString &value) {
    return CellByte(value, 0) + 200 * CellByte(value, 1) + 40000 * CellByte(value, 2);
}

// The offsets step over the colons: "10:14:02" becomes "00101402".
QString WriteTimeValue(const QString &timeText) {
    return QStringLiteral("00") + timeText.mid(0, 2) + timeText.mid(3, 2) + timeText.mid(6, 2);
}

QString SettingTimeValue(int roleCode, const QString &timeText) {
    return HexText(roleCode) + timeText.mid(0, 2) + timeText.mid(3, 2) + timeText.mid(6, 2);
}

int RecordEndIndex(const QString &indexValue) {
    return CellByte(indexValue, 0);
}

// Both ends count: index 7 spans cells 5, 6 and 7, which makes 3.
int PunchCellsUpTo(int recordEndIndex) {
    return recordEndIndex < FirstPunchCell ? 0 : recordEndIndex - FirstPunchCell + 1;
}

int PunchStationCode(const QString &value) {
    return CellByte(value, 0);
}

QString PunchTimeText(const QString &value) {
    return value.mid(2, 2) + QLatin1Char(':') + value.mid(4, 2) + QLatin1Char(':') + value.mid(6, 2);
}

QString CheckStationText(int code, const QString &startCaption, const QString &finishCaption) {
    if (code == StartCode)
        return startCaption;
    if (code == FinishCode)
        return finishCaption;
    return QString::number(code);
}

QString ReaderStationText(int code) {
    switch (code) {
    case StartCode:
        return QStringLiteral("Start");
    case NumWriteCode:
        return QStringLiteral("NumWrite");
    case FinishCode:
        return QStringLiteral("Finish");
    default:
        return QString::number(code);
    }
}

} // namespace CardLayout
