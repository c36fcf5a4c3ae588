#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

// An on-screen numeric keypad: digits, backspace and "Enter". Its keys never take the focus; each
// press is delivered as a key event to the field it types into, so the window's key preview sees it
// like a key typed on a keyboard.
//
// The field is the window's focus widget when that is an editable field of the keypad's page, else
// the page's editable field that last had the focus, else the default field. The window's own focus
// widget is used, not the application's: while another window is active the application has none here.
class NumPad : public QWidget {
    Q_OBJECT
public:
    explicit NumPad(QWidget *parent = nullptr);

    // The colour behind the keys (the gradient of the original runs from one colour to the same one).
    void setBackground(const QColor &color);

    // The page whose fields the keypad types into; none types into no field.
    void setPage(QWidget *page);
    // The field typed into while no field of the page has had the focus.
    void setDefaultField(QLineEdit *field);
    // The field the next key goes to; null if there is none.
    QLineEdit *targetField() const;

private:
    bool isPageField(const QWidget *widget) const;
    void sendKey(int key, const QString &text);

    QPointer<QWidget> page_;
    QPointer<QLineEdit> defaultField_;
    QPointer<QLineEdit> lastField_; // the page's field that last had the focus
};
