/*
 * Keeps a widget spread over its parent by watching the parent's resize events, and reports
 * opening from cover() and closing from hideEvent().
 */
#include "widgets/Overlay.h"

#include <QEvent>

Overlay::Overlay(QWidget *parent) : QWidget(parent) {
    // The parent is used at once, so it must not be null.
    parent->installEventFilter(this);
    hide();
}

void Overlay::cover() {
    setGeometry(parentWidget()->rect());
    raise();
    show();
    emit openChanged(true);
}

void Overlay::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (isHidden()) // closed, not only out of sight with its parent
        emit openChanged(false);
}

bool Overlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
