#pragma once

#include <QWidget>

class QLabel;
class Panel;

// The countdown window: the role line above, the seconds left below, the target time hidden inside.
// It has no behaviour of its own; the clock tick of the main window drives it.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 637;
    static constexpr int DesignClientHeight = 586;

    explicit TForm2(QWidget *parent = nullptr);

    Panel *Panel1 = nullptr;
    Panel *Panel2 = nullptr;
    QLabel *Label1 = nullptr;

    // The target time the countdown runs to, "HH:mm:ss"; Label1 shows it.
    void SetTarget(const QString &target);
    QString Target() const { return target_; }

    // Shows the window maximized; under a window manager-less X server the geometry is set to the
    // screen's first, since a maximized state alone keeps the size there.
    void ShowMaximized();

private:
    QString target_;
};

extern TForm2 *Form2;
