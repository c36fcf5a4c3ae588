/*
 * Maps the receipt settings to four named texts and back. Loading drops the reason why a kept
 * destination was refused and leaves it off.
 */
#include "receipts/ReceiptSettings.h"

#include "storage/KeptSettings.h"

namespace {

const QString DestinationName = QStringLiteral("receipts/destination");
const QString WidthName = QStringLiteral("receipts/columns");
const QString CodePageName = QStringLiteral("receipts/codePage");
const QString AfterReadoutName = QStringLiteral("receipts/afterEachReadout");

// Compared as text, so only the exact digits ColumnsOf() gives will match; "048" or a missing
// value falls back to the default width.
SlipWidth widthFromColumns(const QString &columns) {
    for (SlipWidth width : {SlipWidth::Mm58Columns32, SlipWidth::Mm80Columns42, SlipWidth::Mm80Columns48})
        if (columns == QString::number(ColumnsOf(width)))
            return width;
    return ReceiptSettings().width;
}

} // namespace

ReceiptSettings LoadReceiptSettings(const KeptSettings &kept) {
    ReceiptSettings settings;
    settings.destination = ParseReceiptDestination(kept.value(DestinationName)).destination;
    settings.width = widthFromColumns(kept.value(WidthName));
    settings.codePage = CodePageFromKey(kept.value(CodePageName, CodePageKey(settings.codePage)));
    // Only "0" turns this off; a missing value or any other text leaves it on.
    settings.afterEachReadout = kept.value(AfterReadoutName, QStringLiteral("1")) != QLatin1String("0");
    return settings;
}

bool KeepReceiptSettings(KeptSettings &kept, const ReceiptSettings &settings) {
    bool allKept = kept.setValue(DestinationName, settings.destination.text());
    // setValue() stands left of && so that it runs even after an earlier failure. A false result
    // can therefore mean that some of the four were kept.
    allKept = kept.setValue(WidthName, QString::number(ColumnsOf(settings.width))) && allKept;
    allKept = kept.setValue(CodePageName, CodePageKey(settings.codePage)) && allKept;
    allKept = kept.setValue(AfterReadoutName, settings.afterEachReadout ? QStringLiteral("1") : QStringLiteral("0")) &&
              allKept;
    return allKept;
}
