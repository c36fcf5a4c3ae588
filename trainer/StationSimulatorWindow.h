#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class QTimer;

namespace sim {
class Station;
}

// The trainer's "Station simulator" window: the simulated master station and the card lying on it.
// The operator lays a new card on the station or takes it off, punches the card at a station of the
// course, watches its 64 cells change and sees every beep, and can unplug the station.
class StationSimulatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit StationSimulatorWindow(sim::Station &station, QWidget *parent = nullptr);

    QLabel *StationState = nullptr;
    QPushButton *PlugButton = nullptr;
    QPushButton *LayCardButton = nullptr;
    QPushButton *TakeCardButton = nullptr;
    QComboBox *PunchRole = nullptr; // "Control", "Start", "Finish", "Clearing"
    QSpinBox *ControlNumber = nullptr;
    QCheckBox *TypedTime = nullptr; // punch at PunchTime instead of the current time
    QTimeEdit *PunchTime = nullptr;
    QPushButton *PunchButton = nullptr;
    QTableWidget *CellTable = nullptr; // the 64 cells as cell index text and value text
    QLabel *BeepLight = nullptr;

    // Reads the station's state into the window; also runs every 100 ms.
    void Refresh();
    int BeepsSeen() const { return beepsSeen_; }

private:
    void togglePlug();
    void layCard();
    void takeCard();
    void punch();
    void flashBeep();

    sim::Station &station_;
    QTimer *poll_ = nullptr;
    QTimer *beepOff_ = nullptr;
    int beepsSeen_ = 0;
};
