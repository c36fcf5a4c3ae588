#pragma once

#include "device/Station.h"
#include "sim/SimStation.h"
#include "support/SimBus.h"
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
        EXPECT_FALSE(station.isOpen()) << "a connection was left open";
        station.close();
        SimBus::ExpectNothingLeftAndReset();
    }

    static sim::Bus &bus() { return SimBus::bus(); }
    static sim::Report report64(std::initializer_list<uint8_t> head) { return SimBus::Report64(head); }

    Station station;
    sim::Station *master = nullptr; // the station of the bus, with a blank card
};
