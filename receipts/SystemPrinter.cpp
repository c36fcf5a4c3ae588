#include "receipts/SystemPrinter.h"

#ifdef K7_PRINT_SUPPORT
#include "receipts/SlipPainting.h"

#include <QPrinter>
#include <QPrinterInfo>

QString PrintOnSystemPrinter(const QString &printerName, const SlipContent &slip, SlipWidth width) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return QStringLiteral("there is no printer named \"%1\"").arg(printerName);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Receipt %1").arg(slip.number));
    const QString problem = PaintSlip(printer, SlipLines(slip, ColumnsOf(width)), width);
    if (!problem.isEmpty())
        return QStringLiteral("the printer \"%1\": %2").arg(printerName, problem);
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("the printer \"%1\" failed").arg(printerName);
    return QString();
}

#else

QString PrintOnSystemPrinter(const QString &printerName, const SlipContent &, SlipWidth) {
    return QStringLiteral("\"%1\": this build prints to no system printer; give raw:%1").arg(printerName);
}

#endif
