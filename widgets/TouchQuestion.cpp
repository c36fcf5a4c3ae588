/*
 * Asks a yes-or-no question on a card laid over the window and hands the result to a callback
 * instead of blocking. ask() stores the callback, fills in the texts, covers the window and puts
 * the focus on the "no" button. A click, Escape or a newer question leads to answer(), which
 * closes the overlay, gives the focus back and runs the callback.
 */
#include "widgets/TouchQuestion.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int ButtonHeight = 90;
constexpr int ButtonMinimumWidth = 280; // "Exit anyway" whole at 30 px
constexpr int CardMaximumWidth = 760;

ButtonPanel *answerButton(QWidget *parent, const char *name) {
    auto *button = new ButtonPanel(QString(), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setRaised(true);
    button->setFont(FormStyle::font(QStringLiteral("Arial"), 30, true));
    button->setFixedHeight(ButtonHeight);
    button->setMinimumWidth(ButtonMinimumWidth);
    return button;
}

} // namespace

TouchQuestion::TouchQuestion(QWidget *window) : Overlay(window) {
    setObjectName(QStringLiteral("TouchQuestion"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("TouchQuestionCard"));
    FormStyle::fillWithWindowColor(card_);
    card_->setMaximumWidth(CardMaximumWidth);
    // Equal stretches above and below keep the card at half height.
    outer->addStretch(1);
    outer->addWidget(card_, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    auto *column = new QVBoxLayout(card_);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(20);
    text_ = new QLabel(card_);
    text_->setObjectName(QStringLiteral("TouchQuestionText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setFont(FormStyle::font(QStringLiteral("Arial"), 30, true));
    column->addWidget(text_);
    extra_ = new QVBoxLayout;
    column->addLayout(extra_);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    yes_ = answerButton(card_, "TouchQuestionYes");
    no_ = answerButton(card_, "TouchQuestionNo");
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    column->addLayout(buttons);
    connect(yes_, &ButtonPanel::clicked, this, [this] { answer(true); });
    connect(no_, &ButtonPanel::clicked, this, [this] { answer(false); });
}

void TouchQuestion::ask(const QString &text, const QString &yes, const QString &no,
                        std::function<void(bool)> answer) {
    // An open question is first answered with no, so its callback still runs before being
    // replaced, and the focus is back in place before it is remembered below.
    if (isAsking())
        this->answer(false);
    text_->setText(text);
    yes_->setCaption(yes);
    no_->setCaption(no);
    answer_ = std::move(answer);
    // Must come before the focus moves to the "no" button, or that button would be remembered
    // instead.
    focusBefore_ = parentWidget()->focusWidget();
    cover();
    // If the overlay already has the window's size, no resize event comes to fit the new text, so
    // it is done here.
    fitText();
    // Keys typed now must not reach a field behind the question.
    no_->setFocus();
}

void TouchQuestion::answer(bool yes) {
    if (!answer_)
        return;
    // The callback is taken out before anything else happens, so a second click finds none and
    // does nothing. It runs last, with the overlay closed, and may therefore ask the next question
    // itself.
    const std::function<void(bool)> answer = std::exchange(answer_, nullptr);
    hide();
    if (focusBefore_)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    // This calls the local callback, which hides the method of the same name.
    answer(yes);
}

QString TouchQuestion::text() const {
    return text_->text();
}

void TouchQuestion::paintEvent(QPaintEvent *) {
    // The window behind shows through, dimmed: the question is about it.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void TouchQuestion::keyPressEvent(QKeyEvent *event) {
    // Arrives here from the focused answer button, which passes on keys that do not press it.
    if (event->key() == Qt::Key_Escape && isAsking()) {
        answer(false);
        return;
    }
    Overlay::keyPressEvent(event);
}

void TouchQuestion::resizeEvent(QResizeEvent *event) {
    Overlay::resizeEvent(event);
    fitText();
}

void TouchQuestion::fitText() {
    const QMargins outer = layout()->contentsMargins();
    if (width() <= outer.left() + outer.right())
        return; // not laid out yet
    // A window 600 wide, less margins of 20 on each side, gives a card of 560 and, less 30 on each
    // side, a text 500 wide.
    const int cardWidth = std::min(CardMaximumWidth, width() - outer.left() - outer.right());
    card_->setFixedWidth(cardWidth);
    const QMargins inner = card_->layout()->contentsMargins();
    // The height of a wrapped text depends on its width, so it is asked for at the final width and
    // set as a minimum that keeps the layout from cutting off lines.
    text_->setMinimumHeight(text_->heightForWidth(cardWidth - inner.left() - inner.right()));
}
