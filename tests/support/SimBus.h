#pragma once

#include "sim/SimStation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

// What the fixtures on the simulated bus share.
namespace SimBus {

inline sim::Bus &bus() {
    return sim::Bus::instance();
}

// After a test: no device handle or device list left behind; then the bus is emptied.
inline void ExpectNothingLeftAndReset() {
    EXPECT_EQ(bus().openHandles(), 0) << "a device handle was lost";
    EXPECT_EQ(bus().enumerationsOutstanding(), 0) << "a device list was not freed";
    bus().reset();
}

// A 64-byte HID report: the given bytes, then zeros.
inline sim::Report Report64(std::initializer_list<uint8_t> head) {
    sim::Report report(64, 0);
    std::copy(head.begin(), head.end(), report.begin());
    return report;
}

} // namespace SimBus
