/*
 * Paints flat captioned panels and makes push buttons of some of them. Panel fills itself with the
 * colour that backgroundForState() returns, draws the caption and lets QFrame draw the border on
 * top. ButtonPanel picks that colour from its hovered and pressed flags, which the mouse, key,
 * focus and enabled-state handlers keep up to date. A press only sets the flag; the click comes
 * with the release, provided nothing has cleared the flag in between.
 */
#include "widgets/Panel.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Panel::Panel(const QString &caption, QWidget *parent) : QFrame(parent), caption_(caption) {
    setFrameShape(QFrame::NoFrame);
}

void Panel::setCaption(const QString &caption) {
    caption_ = caption;
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel::setShowCaption(bool show) {
    showCaption_ = show;
    update();
}

void Panel::setColor(const QColor &color) {
    color_ = color;
    update();
}

void Panel::setFontColor(const QColor &color) {
    fontColor_ = color;
    update();
}

void Panel::setCaptionInset(int left, int top, int right) {
    insetLeft_ = left;
    insetTop_ = top;
    insetRight_ = right;
    update();
}

// The bottom has no inset, so a vertically centred caption moves down by half the top inset: 6
// pixels at the top shift it by 3.
QRect Panel::captionArea() const {
    return rect().adjusted(insetLeft_, insetTop_, -insetRight_, 0);
}

void Panel::paintEvent(QPaintEvent *event) {
    {
        // This painter must be gone before QFrame::paintEvent() opens its own: a widget takes only
        // one active painter at a time.
        QPainter painter(this);
        const QColor background = backgroundForState();
        // With no colour set the fill is skipped, and what lies behind the panel stays visible.
        if (background.isValid())
            painter.fillRect(rect(), background);
        if (showCaption_ && !caption_.isEmpty()) {
            painter.setFont(font());
            // darker(150) divides the brightness by 1.5: a white caption goes from 255 to 170,
            // while a black one stays black.
            painter.setPen(isEnabled() ? fontColor_ : fontColor_.darker(150));
            painter.drawText(captionArea(), static_cast<int>(alignment_) | Qt::TextSingleLine, caption_);
        }
    }
    QFrame::paintEvent(event);
}

ColumnPanel::ColumnPanel(const QString &caption, QWidget *parent) : Panel(caption, parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setCaptionInset(0, 6, 0);
}

ButtonPanel::ButtonPanel(const QString &caption, QWidget *parent) : Panel(caption, parent) {
    setColor(QColor(DefaultColor));
    setFontColor(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(21);
    setFont(f);
    setFixedHeight(50);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
}

void ButtonPanel::setRaised(bool raised) {
    setFrameShape(raised ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Raised);
    setLineWidth(raised ? 2 : 0);
}

QColor ButtonPanel::backgroundForState() const {
    // The order sets the priority: disabled wins over pressed, and pressed over hovered.
    if (!isEnabled())
        return QColor(160, 170, 170);
    if (pressed_)
        return Color().darker(140);
    if (hovered_)
        return Color().lighter(115);
    return Color();
}

void ButtonPanel::paintEvent(QPaintEvent *event) {
    Panel::paintEvent(event);
    if (!hasFocus())
        return;
    // Along the inside of the edges, over the frame of a raised panel.
    QPainter painter(this);
    DrawFocusRing(painter, rect());
}

// Four filled strips that stay wholly inside the area: in one 100 pixels wide starting at 0, the
// right strip begins at 97.
void ButtonPanel::DrawFocusRing(QPainter &painter, const QRect &area) {
    const QColor ring(FocusRingColor);
    const int x = area.x(), y = area.y(), w = area.width(), h = area.height(), t = FocusRingWidth;
    painter.fillRect(x, y, w, t, ring);
    painter.fillRect(x, y + h - t, w, t, ring);
    painter.fillRect(x, y, t, h, ring);
    painter.fillRect(x + w - t, y, t, h, ring);
}

void ButtonPanel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
    event->accept();
}

void ButtonPanel::mouseReleaseEvent(QMouseEvent *event) {
    // Read before it is cleared, as the release of any button ends the press but only the left
    // one, let go inside the panel, clicks. The signal comes last, so a connected slot finds the
    // panel no longer pressed.
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {
// Space presses a focused panel, as it does a button; Enter too, as on a question's answers.
bool PressesAPanel(const QKeyEvent *event) {
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

void ButtonPanel::keyPressEvent(QKeyEvent *event) {
    if (!PressesAPanel(event)) {
        Panel::keyPressEvent(event);
        return;
    }
    // The repeats of a held key are accepted but start no new press, so holding the key gives one
    // click, on its release.
    if (!event->isAutoRepeat()) {
        pressed_ = true;
        update();
    }
    event->accept();
}

void ButtonPanel::keyReleaseEvent(QKeyEvent *event) {
    if (!PressesAPanel(event)) {
        Panel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // Without the flag the key went down elsewhere, perhaps on a widget that then passed the focus
    // here, and its release must not click.
    if (event->isAutoRepeat() || !pressed_)
        return;
    pressed_ = false;
    update();
    emit clicked();
}

void ButtonPanel::focusOutEvent(QFocusEvent *event) {
    pressed_ = false; // a Space released elsewhere presses nothing
    update();
    Panel::focusOutEvent(event);
}

void ButtonPanel::enterEvent(QEnterEvent *event) {
    hovered_ = true;
    update();
    Panel::enterEvent(event);
}

void ButtonPanel::leaveEvent(QEvent *event) {
    hovered_ = false;
    pressed_ = false;
    update();
    Panel::leaveEvent(event);
}

void ButtonPanel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange) {
        // A panel disabled in the middle of a press would otherwise look pressed once it is
        // enabled again.
        pressed_ = false;
        update();
    }
    Panel::changeEvent(event);
}
