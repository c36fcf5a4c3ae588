/*
 * Draws finished text lines on a single page cut to their length. The font is measured on the
 * device at 10 points and scaled to the printable width; the scaled font's line spacing then gives
 * the page height. The page must be set up before the painter begins, so that the first page
 * already has the size and margins.
 */
#include "receipts/SlipPainting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double SideMarginMm = 5.0; // 48 mm printable on 58 mm paper, 70 mm on 80 mm
constexpr double EndMarginMm = 4.0;
constexpr double MmPerInch = 25.4;

QFont slipFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace

PrintProblem PaintSlip(QPagedPaintDevice &device, const QStringList &lines, SlipWidth width) {
    const double paperMm = PaperMmOf(width);
    const double printableMm = paperMm - 2 * SideMarginMm;
    const int columns = ColumnsOf(width);

    // The font's size in points follows from the width of its characters at 10 points.
    QFont font = slipFont();
    font.setPointSizeF(10.0);
    const double dotsPerMm = device.logicalDpiX() / MmPerInch;
    const double advanceAt10Mm = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('0')) / dotsPerMm;
    // The advance is a divisor below, so a font without a width has to stop here.
    if (advanceAt10Mm <= 0)
        return Worded(
            [](Wording wording) { return wording.translate("Printer", "no fixed-pitch font can be drawn"); });
    // At 58 mm, 48 mm are printable, so 32 columns get 1.5 mm each. A character 2 mm wide at 10
    // points gives 7.5 points.
    font.setPointSizeF(10.0 * printableMm / (columns * advanceAt10Mm));
    const double lineMm = QFontMetricsF(font, &device).lineSpacing() / (device.logicalDpiY() / MmPerInch);

    const QSizeF pageMm(paperMm, 2 * EndMarginMm + lineMm * qMax<qsizetype>(1, lines.size()));
    device.setPageSize(QPageSize(pageMm, QPageSize::Millimeter, QStringLiteral("Slip"), QPageSize::ExactMatch));
    device.setPageMargins(QMarginsF(SideMarginMm, EndMarginMm, SideMarginMm, EndMarginMm), QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(&device))
        return Worded(
            [](Wording wording) { return wording.translate("Printer", "the page cannot be started"); });
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    // drawText() places the baseline, so the first one lies an ascent below the top margin.
    double baseline = metrics.ascent();
    for (const QString &line : lines) {
        painter.drawText(QPointF(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
    // Ended by hand, because the destructor could not report a failure.
    if (!painter.end())
        return Worded(
            [](Wording wording) { return wording.translate("Printer", "the page cannot be finished"); });
    return {};
}
