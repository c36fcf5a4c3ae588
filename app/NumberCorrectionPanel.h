#pragma once

#include "widgets/Overlay.h"

class ButtonPanel;
class NumPad;
class QLabel;
class QLineEdit;

// Lies over the results list while the operator gives a kept result its right competitor number: the
// number as read, a field with its own keypad, "Save" and "Cancel".
class NumberCorrectionPanel : public Overlay {
    Q_OBJECT
public:
    explicit NumberCorrectionPanel(QWidget *list);

    // Opens for the result `id`, read at `readAt` with `numberAsRead`, now to be posted with `number`.
    void open(qint64 id, const QString &readAt, const QString &numberAsRead, const QString &number);
    qint64 resultId() const { return id_; }

    QLabel *about = nullptr;
    QLineEdit *number = nullptr;
    NumPad *keypad = nullptr;
    ButtonPanel *saveButton = nullptr;
    ButtonPanel *cancelButton = nullptr;

signals:
    void saved(qint64 id, const QString &number);

private:
    qint64 id_ = 0;
};
