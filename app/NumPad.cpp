/*
 * Builds a grid of keys whose clicks become synthetic key events. The constructor ties each key's
 * code and text to sendKey(), which looks up the focused widget at the moment of the click and
 * sends it a press and a release. No target is stored, so the pad serves whichever widget has the
 * focus.
 */
#include "app/NumPad.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

NumPad::NumPad(QWidget *parent) : QWidget(parent) {
    // Neither the pad nor its keys may take the focus, or a click would make the pad its own
    // target.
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
    };
    const char *digits = "789456123";
    // Index 5 is '6': row 5 / 3 = 1, column 5 % 3 = 2, key Qt::Key_0 + 6.
    for (int i = 0; i < 9; ++i) {
        const QString d(QChar::fromLatin1(digits[i]));
        addKey(d, i / 3, i % 3, Qt::Key_0 + (digits[i] - '0'), d);
    }
    addKey(QStringLiteral("0"), 3, 0, Qt::Key_0, QStringLiteral("0"));
    addKey(QString(QChar(0x2190)), 3, 1, Qt::Key_Backspace, QStringLiteral("\b"));
    addKey(QStringLiteral("Enter"), 3, 2, Qt::Key_Return, QStringLiteral("\r"));
}

void NumPad::setBackground(const QColor &color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void NumPad::sendKey(int key, const QString &text) {
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent() delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}
