#pragma once

#include "widgets/Overlay.h"

#include <QPointer>
#include <QString>

#include <functional>

class ButtonPanel;
class QLabel;
class QVBoxLayout;

// A question over the whole window, answered with one of two big buttons: made for a finger, and
// answered through a callback, so nothing waits in a loop of its own while it shows. Everything behind it
// stays as it is but cannot be touched until it is answered.
class TouchQuestion : public Overlay {
    Q_OBJECT
public:
    // Covers `window` (a top-level widget) and follows its size; hidden until asked.
    explicit TouchQuestion(QWidget *window);

    // Shows the question. `answer` gets true for `yes`, false for `no`. A question still open is
    // answered no first.
    void ask(const QString &text, const QString &yes, const QString &no, std::function<void(bool)> answer);
    // Answers the open question, as a tap on its button would.
    void answer(bool yes);

    bool isAsking() const { return static_cast<bool>(answer_); }
    QString text() const;
    ButtonPanel *yesButton() const { return yes_; }
    ButtonPanel *noButton() const { return no_; }
    // Room below the text for a control of the question's own (a check box), kept until the next ask.
    QVBoxLayout *extraArea() const { return extra_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Escape answers no, as "Cancel" or "Stay" does.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The card as wide as the window allows, and the text as high as its lines take at that width.
    void fitText();

    QWidget *card_ = nullptr;
    QLabel *text_ = nullptr;
    QVBoxLayout *extra_ = nullptr;
    ButtonPanel *yes_ = nullptr;
    ButtonPanel *no_ = nullptr;
    std::function<void(bool)> answer_;
    QPointer<QWidget> focusBefore_; // has the focus again once the question is answered
};
