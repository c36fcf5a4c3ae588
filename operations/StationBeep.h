#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class Station;
class StationSession;

// The station's beep after a success: it writes the signal report and holds the connection for the beep's
// 500 ms without blocking; the connection closes when the timer ticks. Inside another operation the beep
// sounds on that operation's connection and leaves it to its owner.
class StationBeep : public QObject {
    Q_OBJECT
public:
    static constexpr int HoldMs = 500;

    explicit StationBeep(Station &station, QObject *parent = nullptr);
    ~StationBeep() override;

    void beep();
    // Lets the held connection go now (the timer's tick).
    void release();
    // The timer that ends the hold: running while the beep holds the station.
    QTimer &timer() { return timer_; }

private:
    Station &station_;
    QTimer timer_;
    std::unique_ptr<StationSession> session_; // the beep's own connection, until the timer ticks
};
