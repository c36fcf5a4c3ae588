#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// True when a master station is plugged in. It only enumerates the HID devices: the station is never
// opened, so the check neither disturbs nor waits for an operation.
bool MasterStationPresent();

// Watches whether a master station is plugged in, checking once a second while it runs. No check runs
// while `busy` says that an operation holds the station: that operation's own open tells the answer.
class StationPresence : public QObject {
    Q_OBJECT
public:
    static constexpr int CheckIntervalMs = 1000;

    StationPresence(std::function<bool()> busy, QObject *parent = nullptr);

    // Checks at the next turn of the event loop and then every CheckIntervalMs.
    void start();
    void stop();
    bool running() const { return timer_.isActive(); }

    // Unknown until the first check.
    std::optional<bool> present() const { return present_; }
    // A fact learnt elsewhere (an operation found or missed the station); announced if it is news.
    void setPresent(bool present);
    // Enumerates now, unless an operation holds the station.
    void check();

signals:
    void changed(bool present);

private:
    std::function<bool()> busy_;
    QTimer timer_;
    std::optional<bool> present_;
};
