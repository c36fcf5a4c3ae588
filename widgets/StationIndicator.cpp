/*
 * Draws a round light and a phrase for a state with three values: present, absent and, while the
 * optional is empty, not yet known. setPresent() stores the state and asks for a repaint; text()
 * and lightColor() derive from it on each call, so light and words agree.
 */
#include "widgets/StationIndicator.h"

#include "widgets/FormStyle.h"

#include <QEvent>
#include <QPainter>

StationIndicator::StationIndicator(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StationIndicator"));
    setFont(FormStyle::font(QStringLiteral("Arial"), 15, true));
    setFixedHeight(22);
}

void StationIndicator::setPresent(std::optional<bool> present) {
    present_ = present;
    update();
}

QString StationIndicator::text() const {
    if (!present_)
        return tr("Station: looking");
    return *present_ ? tr("Station connected") : tr("No station");
}

void StationIndicator::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        update(); // its words are painted
    QWidget::changeEvent(event);
}

QColor StationIndicator::lightColor() const {
    if (!present_)
        return QColor(160, 160, 160);
    return *present_ ? QColor(0, 160, 0) : QColor(200, 0, 0);
}

void StationIndicator::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves 3 pixels above and below: at the fixed height of 22 the light is 16 across, its right
    // edge is at 18 and the words start at 26.
    const int diameter = height() - 6;
    const QRect light(3, 3, diameter, diameter);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(lightColor());
    painter.drawEllipse(light);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(light.right() + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
