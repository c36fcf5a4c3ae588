#include "widgets/NumPad.h"
#include "widgets/UiText.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

NumPad::NumPad(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);

    auto addKey = [this, grid](const QString &caption, int row, int col, int key, const QString &text,
                               int colSpan = 1) {
        auto *button = new QToolButton(this);
        button->setText(caption);
        button->setObjectName(QStringLiteral("NumPadKey_") + caption);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QFont f = button->font();
        f.setPixelSize(22);
        button->setFont(f);
        connect(button, &QToolButton::clicked, this, [this, key, text] { sendKey(key, text); });
        grid->addWidget(button, row, col, 1, colSpan);
        return button;
    };
    const char *digits = "789456123";
    for (int i = 0; i < 9; ++i) {
        const QString d(QChar::fromLatin1(digits[i]));
        addKey(d, i / 3, i % 3, Qt::Key_0 + (digits[i] - '0'), d);
    }
    addKey(QStringLiteral("0"), 3, 0, Qt::Key_0, QStringLiteral("0"));
    addKey(QString(QChar(0x2190)), 3, 1, Qt::Key_Backspace, QStringLiteral("\b"));
    // Named by its English caption, which it shows in the language chosen.
    UiTexts::setText(addKey(QStringLiteral("Enter"), 3, 2, Qt::Key_Return, QStringLiteral("\r")), UI_TEXT("Enter"));

    // The page's field that last had the focus. The application reports focus changes only while the
    // window is active; targetField() finds a field focused while it was not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (isPageField(now))
            lastField_ = static_cast<QLineEdit *>(now);
    });
}

void NumPad::setBackground(const QColor &color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void NumPad::setPage(QWidget *page) {
    page_ = page;
    lastField_ = nullptr;
}

void NumPad::setDefaultField(QLineEdit *field) {
    defaultField_ = field;
}

bool NumPad::isPageField(const QWidget *widget) const {
    const auto *field = qobject_cast<const QLineEdit *>(widget);
    return field && page_ && page_->isAncestorOf(field) && !field->isReadOnly() && field->isEnabled() &&
           field->isVisibleTo(page_);
}

QLineEdit *NumPad::targetField() const {
    QWidget *focused = window()->focusWidget();
    if (isPageField(focused))
        return static_cast<QLineEdit *>(focused);
    if (isPageField(lastField_))
        return lastField_;
    return defaultField_;
}

void NumPad::sendKey(int key, const QString &text) {
    QLineEdit *target = targetField();
    if (!target)
        return;
    lastField_ = target;
    // The field typed into becomes the window's focus widget, so that the key preview sees the key (and
    // an Enter on ERnumber) as it sees one typed on a keyboard.
    if (window()->focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}
