#pragma once

#include "receipts/PrinterCodePage.h"

#include <QByteArray>
#include <QStringList>

// The ESC/POS commands a raw slip is made of.
namespace EscPos {
inline constexpr char Initialize[] = "\x1b\x40";       // ESC @: the printer's defaults
inline constexpr char SelectTable = '\x74';            // ESC t n: the character table
inline constexpr char FeedLines[] = "\x1b\x64\x05";    // ESC d 5: past the cutter
inline constexpr char PartialCut[] = "\x1d\x56\x01";   // GS V 1
} // namespace EscPos

// A raw slip: initialise, select the code page's table, the lines (each ended by LF), feed and cut.
QByteArray EscPosSlip(const QStringList &lines, PrinterCodePage page);
