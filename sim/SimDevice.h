#pragma once

// The simulator's side of an open hidapi handle; shared by the bus and the hidapi functions only.

#include "sim/SimStation.h"

#include <hidapi.h>

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sim {
// An input report waiting on a handle, and how many reads still pass it by (a late reply).
struct InputReport {
    Report bytes;
    int heldReads = 0;
};

// Reaches into the bus and the stations for the hidapi functions.
struct DeviceAccess {
    static hid_device *open(Bus &bus, Station &station);
    // Records a failed open for hid_error(NULL).
    static void openFailed(Bus &bus, const std::string &path, const std::string &reason);
    static void close(Bus &bus, hid_device *handle);
    static hid_device *find(Bus &bus, hid_device *handle);
    static hid_device_info *enumerate(Bus &bus, unsigned short vendor, unsigned short product);
    static void freeEnumeration(Bus &bus, hid_device_info *list);
    static Station *plugged(Bus &bus, const char *path);
    static int write(Bus &bus, hid_device *handle, const unsigned char *data, size_t length);
    // A report's wire time, in real time and on the bus's clock.
    static void passWireTime(Bus &bus, const Station &station);
    // A read that got nothing: its time-out passes on the bus's clock and is recorded.
    static void waitEmpty(Bus &bus, Station &station, int timeoutMs);
    // One read that waits up to `timeoutMs` (negative: until a report comes) on the bus's clock.
    static int read(Bus &bus, hid_device *handle, unsigned char *data, size_t length, int timeoutMs);
    // The station's answers to one output report on `handle`, in the order they come.
    static std::vector<InputReport> answer(Station &station, hid_device *handle,
                                           std::span<const uint8_t> report);
    // The faults that apply to one exchange on `cell`; each use counts against its fault's count.
    static std::vector<Fault> takeFaults(Station &station, int cell);
};
} // namespace sim

struct hid_device_ {
    sim::Station *station = nullptr;
    bool dead = false; // the device was unplugged: every call fails
    bool nonblocking = false;
    std::deque<sim::InputReport> inbound;
    sim::Report lastReply; // the latest reply the station sent on this connection
};
