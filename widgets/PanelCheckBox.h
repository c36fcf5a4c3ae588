#pragma once

#include <QCheckBox>

// A check box on a dark panel: a white caption on the panel's colour, with room around it. Coloured
// through its palette, so that no style sheet engine is needed for it.
class PanelCheckBox : public QCheckBox {
public:
    static constexpr int Padding = 4;

    PanelCheckBox(const QString &caption, QWidget *parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
