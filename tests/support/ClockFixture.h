#pragma once

#include "support/SimFixture.h"

#include <QColor>
#include <QTime>

class ButtonPanel;

// The window pair and a master station with a blank card, and a clock that the test sets. The main
// window is shown, laid out and active, ready for taps and typing. The real Timer2 is stopped: the test
// runs each tick itself at the time it chooses.
class ClockFixture : public SimFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // "hh:mm:ss" plus `msec`; the default lands where the real tick does, 20 ms into the second.
    static QTime at(const char *hhmmss, int msec = 20);
    // Sets the clock to `time` and runs one tick there.
    void tickAt(const QTime &time);
    // A tick at `time` puts it on the Clock panel, then `panel` is tapped.
    void programAt(const QTime &time, ButtonPanel *panel);
    // Makes the main window the active one again (the countdown takes it when it shows).
    void activateMainWindow();

    sim::Station &station() { return *master; }
    QString cell(int index) const { return QString::fromStdString(master->card().text(index)); }
    int beeps() const { return master->stats().beeps; }
    bool countdownVisible() const;
    QString countdownDigit() const;
    QColor countdownColor() const;
};
