#include "receipts/PdfSlipFolder.h"

#include "receipts/SlipPainting.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

QString SlipPdfName(const SlipContent &slip, qint64 slipId) {
    static const QRegularExpression notSafe(QStringLiteral("[^A-Za-z0-9]+"));
    QString number = slip.number;
    number.replace(notSafe, QStringLiteral("_"));
    if (number.isEmpty())
        number = QStringLiteral("none");
    return QStringLiteral("%1-%2-%3.pdf")
        .arg(slip.printedAt.toString(QStringLiteral("yyyyMMdd-HHmmss")), number.left(20))
        .arg(slipId);
}

PrintProblem WriteSlipPdf(const QString &folder, const SlipContent &slip, SlipWidth width, qint64 slipId) {
    const QString where = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(folder))
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the folder %1 cannot be made").arg(where);
        });
    QSaveFile file(QDir(folder).filePath(SlipPdfName(slip, slipId)));
    if (!file.open(QIODevice::WriteOnly))
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "no file can be written in %1 (%2)")
                .arg(where, file.errorString());
        });
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Tovra K7 manager"));
        writer.setTitle(QCoreApplication::translate("Slip", "Receipt %1").arg(slip.number));
        const PrintProblem problem = PaintSlip(writer, SlipLines(slip, ColumnsOf(width)), width);
        if (!problem.isEmpty())
            return problem;
    }
    if (!file.commit())
        return Worded([&](Wording wording) {
            return wording.translate("Printer", "the slip cannot be written in %1 (%2)")
                .arg(where, file.errorString());
        });
    return {};
}
