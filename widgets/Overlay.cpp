#include "widgets/Overlay.h"

#include <QEvent>

Overlay::Overlay(QWidget *parent) : QWidget(parent) {
    parent->installEventFilter(this);
    hide();
}

void Overlay::cover() {
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool Overlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
