#include "receipts/EscPosSlip.h"

QByteArray EscPosSlip(const QStringList &lines, PrinterCodePage page) {
    QByteArray bytes(EscPos::Initialize);
    if (const int table = EscPosTableNumber(page); table >= 0) {
        bytes += '\x1b';
        bytes += EscPos::SelectTable;
        bytes += char(table);
    }
    for (const QString &line : lines) {
        bytes += EncodeForPrinter(line, page);
        bytes += '\n';
    }
    bytes += EscPos::FeedLines;
    bytes += EscPos::PartialCut;
    return bytes;
}
