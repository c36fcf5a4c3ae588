#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

// Watches the local wall clock (TimeSource::Now) against the monotonic clock (TimeSource::MonotonicMs):
// a step of the time service, a change by hand or a change of daylight saving time moves the one and not
// the other. A move of more than a second is told with its size and the local time it came at; a slew,
// well under a second between two looks, never adds up to one.
class ClockJumpWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 2000;
    static constexpr qint64 LeastMoveMs = 1000;

    explicit ClockJumpWatch(QObject *parent = nullptr);

    // Looks every IntervalMs from now on; the first look only takes the clocks' readings.
    void start();
    void stop();
    // Compares the clocks now against the last look.
    void look();

signals:
    // The wall clock moved by `moveMs` (ahead when positive) and read `at` after the move.
    void moved(qint64 moveMs, const QDateTime &at);

private:
    QTimer timer_;
    bool haveReading_ = false;
    quint64 sources_ = 0; // TimeSource::Changes() at the last reading
    qint64 wallMs_ = 0;
    qint64 monotonicMs_ = 0;
};
