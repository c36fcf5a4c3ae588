/*
 * Polls the HID enumeration on a timer and announces a change of the station's presence, skipping
 * the poll while an operation is busy.
 */
#include "device/StationPresence.h"

#include "device/CommandFrame.h"

#include <hidapi.h>

bool MasterStationPresent() {
    hid_device_info *const devices = hid_enumerate(StationProtocol::VendorId, StationProtocol::ProductId);
    hid_free_enumeration(devices);
    return devices != nullptr;
}

StationPresence::StationPresence(std::function<bool()> busy, QObject *parent)
    : QObject(parent), busy_(std::move(busy)) {
    timer_.setInterval(CheckIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &StationPresence::check);
}

void StationPresence::start() {
    if (timer_.isActive())
        return;
    timer_.start();
    // The first check is deferred to the event loop, and stop() may come before it runs, hence the
    // second look at the timer.
    QTimer::singleShot(0, this, [this] {
        if (timer_.isActive())
            check();
    });
}

void StationPresence::stop() {
    timer_.stop();
}

void StationPresence::setPresent(bool present) {
    // An unset `present_` equals neither true nor false, so the first answer is announced either
    // way.
    if (present_ == present)
        return;
    present_ = present;
    emit changed(present);
}

void StationPresence::check() {
    if (busy_ && busy_())
        return;
    setPresent(MasterStationPresent());
}
