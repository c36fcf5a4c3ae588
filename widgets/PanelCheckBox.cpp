#include "widgets/PanelCheckBox.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"

#include <QStyleOptionButton>
#include <QStylePainter>

PanelCheckBox::PanelCheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Window, FormStyle::ButtonColor);
    p.setColor(QPalette::Button, FormStyle::ButtonColor); // a button's background role
    setPalette(p);
    setAutoFillBackground(true);
}

// The box and its caption on one line of the font, with the padding around that line.
QSize PanelCheckBox::sizeHint() const {
    return {QCheckBox::sizeHint().width() + Padding, fontMetrics().lineSpacing() + 2 * Padding};
}

QSize PanelCheckBox::minimumSizeHint() const {
    return sizeHint();
}

void PanelCheckBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.adjust(Padding, Padding, -Padding, -Padding);
    painter.drawControl(QStyle::CE_CheckBox, option);
    // The style's focus frame does not show on the dark panel: the amber ring of the button panels does.
    if (hasFocus())
        ButtonPanel::DrawFocusRing(painter, rect());
}
