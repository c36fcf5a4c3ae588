#pragma once

#include "device/Station.h"
#include "sim/SimStation.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

// The station object on a simulated bus with one master station carrying a blank card; no window.
// After each test no connection, device handle or device list may be left.
class StationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        bus().reset();
        master = &bus().attach();
        master->layCard();
    }

    void TearDown() override {
        EXPECT_EQ(station.handle(), nullptr) << "a connection was left open";
        station.close();
        EXPECT_EQ(bus().openHandles(), 0) << "a device handle was lost";
        EXPECT_EQ(bus().enumerationsOutstanding(), 0) << "a device list was not freed";
        bus().reset();
    }

    static sim::Bus &bus() { return sim::Bus::instance(); }

    // A 64-byte HID report: the given bytes, then zeros.
    static sim::Report report64(std::initializer_list<uint8_t> head) {
        sim::Report report(64, 0);
        std::copy(head.begin(), head.end(), report.begin());
        return report;
    }

    Station station;
    sim::Station *master = nullptr; // the station of the bus, with a blank card
};
