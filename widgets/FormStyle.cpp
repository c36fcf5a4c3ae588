/*
 * Builds pixel-sized fonts and applies colours and margins to widgets, as free functions that keep
 * no state here; installFontSubstitutes is the one that changes Qt's application-wide font table.
 */
#include "widgets/FormStyle.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWidget>

#include <algorithm>

namespace FormStyle {

QFont font(const QString &family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

QFont fontWithCellHeight(const QString &family, int cellHeight) {
    const auto cellOf = [&family](int pixelSize) {
        const QFontMetrics metrics(font(family, pixelSize));
        return metrics.ascent() + metrics.descent();
    };
    // The cell grows in proportion to the pixel size: one measurement gives the size within a step or
    // two, and the steps settle the rounding.
    const int target = std::max(1, cellHeight);
    // For a target of 20 whose font measures 23, 400 / 23 starts the search at 17. The loops then
    // step down while the cell is too tall, and up while the next size still fits.
    int pixelSize = std::max(1, target * target / std::max(1, cellOf(target)));
    while (pixelSize > 1 && cellOf(pixelSize) > target)
        --pixelSize;
    while (cellOf(pixelSize + 1) <= target)
        ++pixelSize;
    return font(family, pixelSize);
}

void addWithMargins(QBoxLayout *layout, QWidget *widget, const QMargins &margins, int stretch) {
    // Needs no parent: addLayout below hands it to the outer layout.
    auto *box = new QVBoxLayout;
    box->setContentsMargins(margins);
    box->setSpacing(0);
    box->addWidget(widget);
    layout->addLayout(box, stretch);
}

void setTextColor(QWidget *widget, const QColor &color) {
    // Works on a copy of the widget's palette, so its other colours stay as they were.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

QString memoLine(const QPlainTextEdit *memo, int line) {
    // A line number past the end gives an invalid block, whose text is empty.
    return memo->document()->findBlockByNumber(line).text();
}

void fillWithWindowColor(QWidget *widget) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, WindowColor);
    widget->setPalette(p);
}

} // namespace FormStyle
