/*
 * Paints one message on a background that tells its state. The three public setters go through
 * show(), which stores the state and the text and asks for a repaint. paintEvent() then works out
 * colour and font size afresh from what is stored and from the present size, so a resize needs no
 * handling of its own. Until the first message the state is Empty and nothing is painted.
 */
#include "widgets/OutcomeLine.h"

#include "widgets/FormStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor SucceededColor(0, 128, 0);
const QColor FailedColor(192, 0, 0);
const QColor RunningColor(128, 128, 128);
constexpr int Padding = 4;
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;

QFont lineFont(int pixels) {
    return FormStyle::font(QStringLiteral("Arial"), pixels, true);
}
} // namespace

OutcomeLine::OutcomeLine(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OutcomeLine"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void OutcomeLine::showRunning(const QString &text) {
    show(State::Running, text);
}

void OutcomeLine::showSucceeded(const QString &text) {
    show(State::Succeeded, text);
}

void OutcomeLine::showFailed(const QString &text) {
    show(State::Failed, text);
}

void OutcomeLine::show(State state, const QString &text) {
    state_ = state;
    text_ = text;
    setToolTip(text);
    update();
}

QColor OutcomeLine::background() const {
    switch (state_) {
    case State::Running:
        return RunningColor;
    case State::Succeeded:
        return SucceededColor;
    case State::Failed:
        return FailedColor;
    case State::Empty:
        break;
    }
    // An invalid colour, which paintEvent() takes as the sign to draw nothing.
    return {};
}

QRect OutcomeLine::textArea() const {
    return rect().adjusted(Padding, Padding, -Padding, -Padding);
}

// Starts at the area's height, held between 12 and 40, and goes down a pixel at a time until the
// wrapped text fits: an area 30 pixels high starts at 30. The minimum is returned without a test,
// so a long text may still need more room than there is.
int OutcomeLine::fontPixels() const {
    const QRect area = textArea();
    int pixels = std::clamp(area.height(), MinimumFontPixels, MaximumFontPixels);
    for (; pixels > MinimumFontPixels; --pixels) {
        const QRect needed = QFontMetrics(lineFont(pixels)).boundingRect(area, TextFlags, text_);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    return pixels;
}

void OutcomeLine::paintEvent(QPaintEvent *) {
    const QColor fill = background();
    if (!fill.isValid())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), fill);
    painter.setPen(Qt::white);
    painter.setFont(lineFont(fontPixels()));
    painter.drawText(textArea(), TextFlags, text_);
}
