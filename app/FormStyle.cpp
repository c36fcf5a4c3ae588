/*
 * Small helpers for fonts sized in pixels, for a widget with its own margins inside a box layout,
 * and for reading one line of a memo.
 */
#include "app/FormStyle.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWidget>

namespace FormStyle {

QFont font(const QString &family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void addWithMargins(QBoxLayout *layout, QWidget *widget, const QMargins &margins, int stretch) {
    auto *box = new QVBoxLayout;
    box->setContentsMargins(margins);
    box->setSpacing(0);
    box->addWidget(widget);
    layout->addLayout(box, stretch);
}

// Lines count from 0; a number past the end gives an empty text.
QString memoLine(const QPlainTextEdit *memo, int line) {
    return memo->document()->findBlockByNumber(line).text();
}

} // namespace FormStyle
