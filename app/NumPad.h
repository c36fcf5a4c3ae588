#pragma once

#include <QWidget>

// An on-screen numeric keypad: digits, backspace and "Enter". Its keys never take the focus; each
// press is delivered as a key event to the widget that has the focus, so the window's key preview
// sees it like a key typed on a keyboard.
class NumPad : public QWidget {
    Q_OBJECT
public:
    explicit NumPad(QWidget *parent = nullptr);

    // The colour behind the keys (the gradient of the original runs from one colour to the same one).
    void setBackground(const QColor &color);

private:
    void sendKey(int key, const QString &text);
};
