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
    static int read(hid_device *handle, unsigned char *data, size_t length);
    // The station's answer to one output report, if it gives one.
    static std::optional<InputReport> answer(Station &station, std::span<const uint8_t> report);
    // The faults that apply to one exchange on `cell`; each use counts against its fault's count.
    static std::vector<Fault> takeFaults(Station &station, int cell);
};
} // namespace sim

struct hid_device_ {
    sim::Station *station = nullptr;
    bool dead = false; // the device was unplugged: every call fails
    bool nonblocking = false;
    std::deque<sim::InputReport> inbound;
};
