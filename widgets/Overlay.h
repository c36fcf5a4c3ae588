#pragma once

#include <QWidget>

// A widget that lies over the whole of its parent and follows the parent's size: a page or a question
// shown above what is beneath. Hidden until shown with cover().
class Overlay : public QWidget {
    Q_OBJECT
public:
    explicit Overlay(QWidget *parent);

    // Takes the parent's whole area, comes to the top and shows.
    void cover();

signals:
    // Laid over the parent (true) or closed (false); not told when it is only out of sight with its parent.
    void openChanged(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
