#pragma once

#include <QLabel>

// One line of text, elided to its width; the whole text in its tool tip when it does not fit. A long text
// never widens the layout it lies in.
class ElidedLine : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLine(QWidget *parent = nullptr);

    void setWholeText(const QString &text);
    QString wholeText() const { return whole_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString whole_;
};
