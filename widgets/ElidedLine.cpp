/*
 * Keeps the full text apart from the shown one, and cuts it anew on each change of text or size.
 */
#include "widgets/ElidedLine.h"

#include <QResizeEvent>

ElidedLine::ElidedLine(QWidget *parent) : QLabel(parent) {
    setWordWrap(false);
    setMinimumWidth(1);
}

void ElidedLine::setWholeText(const QString &text) {
    whole_ = text;
    elide();
}

QSize ElidedLine::minimumSizeHint() const {
    return {1, QLabel::minimumSizeHint().height()};
}

void ElidedLine::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLine::elide() {
    // Cuts from whole_, not from text(), so a widened label regains its hidden words.
    const QString shown = fontMetrics().elidedText(whole_, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == whole_ ? QString() : whole_);
}
