/*
 * Prints a slip through Qt's print system: finds the printer by name, lays the slip out as lines
 * and has PaintSlip draw them. The same width goes to the layout and the painting, since the font
 * is scaled to that number of columns. Without K7_PRINT_SUPPORT the function only returns a
 * problem.
 */
#include "receipts/SystemPrinter.h"

#ifdef K7_PRINT_SUPPORT
#include "receipts/SlipPainting.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

PrintProblem PrintOnSystemPrinter(const QString &printerName, const SlipContent &slip, SlipWidth width) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "there is no printer named \"%1\"").arg(printerName);
        });
    QPrinter printer(info, QPrinter::HighResolution);
    // Set before painting, because the document gets its name when the painter begins.
    printer.setDocName(QCoreApplication::translate("Slip", "Receipt %1").arg(slip.number));
    const PrintProblem problem = PaintSlip(printer, SlipLines(slip, ColumnsOf(width)), width);
    if (!problem.isEmpty())
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer \"%1\": %2")
                .arg(printerName, problem.text(wording));
        });
    // Painting can end without a problem although the printer reports an error, so its state is
    // asked too.
    if (printer.printerState() == QPrinter::Error)
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the printer \"%1\" failed").arg(printerName);
        });
    return {};
}

#else

PrintProblem PrintOnSystemPrinter(const QString &printerName, const SlipContent &, SlipWidth) {
    return Worded([&](Wording wording) {
        // One arg() fills both places of %1: the name Office ends in raw:Office.
        return wording.translate("Printer", "\"%1\": this build prints to no system printer; give raw:%1")
            .arg(printerName);
    });
}

#endif
