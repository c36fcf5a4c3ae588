#pragma once

#include <QString>
#include <QWidget>

// The line that tells how the latest operation ended: white bold text on green after a success, on red
// after a failure, on grey while an operation runs. The text wraps and takes the largest font that fits,
// so that it reads from a few metres away.
class OutcomeLine : public QWidget {
    Q_OBJECT
public:
    enum class State { Empty, Running, Succeeded, Failed };

    static constexpr int MinimumFontPixels = 12;
    static constexpr int MaximumFontPixels = 40;

    explicit OutcomeLine(QWidget *parent = nullptr);

    void showRunning(const QString &text);
    void showSucceeded(const QString &text);
    void showFailed(const QString &text);

    State state() const { return state_; }
    QString text() const { return text_; }
    QColor background() const;
    // The font size the text is drawn with at the present size.
    int fontPixels() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void show(State state, const QString &text);
    QRect textArea() const;

    State state_ = State::Empty;
    QString text_;
};
