#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The character tables a receipt printer is set to (ESC t n). Ascii selects none: every letter outside
// ASCII is transliterated.
enum class PrinterCodePage { Ascii, Pc437, Pc850, Pc858, Wpc1252, Pc852, Wpc1250 };

// The name kept in the settings ("cp858") and back; Pc858 for a name not known.
QString CodePageKey(PrinterCodePage page);
PrinterCodePage CodePageFromKey(const QString &key);
// The operator's words for it: "PC858 (Western Europe, €)".
QString CodePageLabel(PrinterCodePage page);
// Every code page, in the order the settings offer them.
const std::vector<PrinterCodePage> &AllCodePages();
// n of ESC t n; -1 for Ascii, which selects no table.
int EscPosTableNumber(PrinterCodePage page);

// The text in the code page's bytes: a letter the page has as itself, any other transliterated to ASCII
// ("ø" -> "o", "ł" -> "l", "€" -> "EUR"), and "?" where nothing fits. Control characters become spaces,
// so that no text can reach the printer as a command.
QByteArray EncodeForPrinter(const QString &text, PrinterCodePage page);
// A character's nearest ASCII letters; empty when there are none.
QString AsciiFor(char32_t character);
