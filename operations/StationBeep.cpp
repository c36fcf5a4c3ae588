/*
 * Sends the beep and holds a connection for it until a timer tick.
 */
#include "operations/StationBeep.h"

#include "device/Station.h"
#include "device/StationSession.h"

StationBeep::StationBeep(Station &station, QObject *parent) : QObject(parent), station_(station) {
    timer_.setObjectName(QStringLiteral("WaitTimer"));
    timer_.setInterval(HoldMs);
    connect(&timer_, &QTimer::timeout, this, &StationBeep::release);
}

StationBeep::~StationBeep() = default;

void StationBeep::beep() {
    // A beep during the hold keeps the session and restarts the timer: beeps at 0 and 300 ms hold
    // until 800.
    if (!station_.inUse())
        session_ = std::make_unique<StationSession>(station_);
    station_.beep();
    timer_.start();
}

void StationBeep::release() {
    // The timer repeats unless stopped.
    timer_.stop();
    session_.reset();
}
