#pragma once

#include "model/CardLimits.h"

#include <QString>

#include <cstdint>
#include <optional>

// What the cells of a chip card hold, as the texts that the cell commands carry: a cell index text of
// two hexadecimal digits and a cell value text of eight, first byte first. The card operations and the
// reader decode cells only through these functions.
namespace CardLayout {

// Cells
constexpr int WriteTimeCell = 1;
constexpr int ZeroCell = 2;
constexpr int NumberCell = 3;
constexpr int IndexCell = 4; // byte 0: the record end index
constexpr int SettingTimeCell = 5;
constexpr int SettingConstantCell = 6;
constexpr int FirstPunchCell = 5;
constexpr int LastCell = 63;

// Station codes
constexpr int EmptyCode = 0;
constexpr int FinishCode = 240;
constexpr int StartCode = 241;
constexpr int NumWriteCode = 242;
constexpr int ClearingCode = 243;

// Whole cell values
inline const QString EmptyValue = QStringLiteral("00000000");
inline const QString FreshIndexValue = QStringLiteral("05000000");
inline const QString SettingMarkerValue = QStringLiteral("00010000");
inline const QString SettingConstantValue = QStringLiteral("00250000");
inline const QString ActiveModeOnValue = QStringLiteral("05020000");
inline const QString ActiveModeOffValue = QStringLiteral("03030303");
inline const QString ResetBatteryValue = QStringLiteral("05050505");

constexpr int32_t MaxCompetitorNumber = CardLimits::MaxCompetitorNumber;
constexpr int MaxControlNumber = CardLimits::MaxControlNumber;

// The cell index as two uppercase hexadecimal digits: 4 -> "04", 63 -> "3F".
QString CellIndexText(int index);
// A value text is usable only when it has exactly eight characters.
inline bool IsCellValue(const QString &value) {
    return value.size() == 8;
}
// Byte 0..3 of a cell value text (characters 1-2 are byte 0), read leniently.
int CellByte(const QString &value, int byte);

// Whether a field's text is a decimal integer (a sign allowed, blanks around it ignored), of any size.
bool IsDecimalText(const QString &text);
// A number typed into a field, read as a signed 32-bit decimal; `fallback` when the text is not a number
// (the empty text included). Nothing when it is a number beyond the signed 32-bit range: out of range
// like any other number that no cell can take, never the fallback.
std::optional<int32_t> FieldNumber(const QString &text, int32_t fallback);

// Competitor number n -> cell 3: n mod 200, (n mod 40000) div 200, n div 40000, "00". A number outside
// 0..MaxCompetitorNumber does not fit and has no value text.
bool CompetitorNumberFits(int64_t n);
QString CompetitorNumberValue(int32_t n);
// Cell 3 -> competitor number: byte 0 + 200 x byte 1 + 40000 x byte 2; byte 3 is ignored.
int32_t CompetitorNumberFromValue(const QString &value);

// "00" and the hour, minute and second digits of a time-of-day text HH:MM:SS, copied as BCD bytes.
QString WriteTimeValue(const QString &timeText);
// Setting card cell 5: the role code as a byte, then the time digits. Codes above 255 do not fit.
QString SettingTimeValue(int roleCode, const QString &timeText);

// Cell 4 -> the record end index (byte 0).
int RecordEndIndex(const QString &indexValue);
// The punch record cells that the record end index spans (cells 5 up to it); 0 below cell 5.
int PunchCellsUpTo(int recordEndIndex);

// A punch record: byte 0 the station code, bytes 1-3 the time as BCD.
int PunchStationCode(const QString &value);
// Characters 3-4, ":", 5-6, ":", 7-8: the stored time's hexadecimal digits joined (a byte 0C stays 0C).
QString PunchTimeText(const QString &value);
// Station text in the card check's list: the Start and Finish panels' captions, else the code in decimal.
QString CheckStationText(int code, const QString &startCaption, const QString &finishCaption);
// Station text in the reader's list and the posted result: "Start", "NumWrite", "Finish", else decimal.
QString ReaderStationText(int code);

} // namespace CardLayout
