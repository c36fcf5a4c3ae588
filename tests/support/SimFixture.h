#pragma once

#include "sim/SimStation.h"
#include "support/SimBus.h"
#include "support/QStringPrinter.h"
#include "support/WindowFixture.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

// A success beep holds the station for its 500 ms, as an operator's next tap finds it: waits until it
// lets go, so that the next operation of a test is not refused as busy.
inline void LetTheBeepEnd(TForm1 &form) {
    QTRY_VERIFY_WITH_TIMEOUT(!form.WaitTimer->isActive() && !form.services().station().inUse(), 2000);
}

// The two windows and a simulated bus with one master station carrying a blank card.
// After each test no operation may still hold a connection, a device handle or a device list.
class SimFixture : public WindowFixture {
protected:
    void SetUp() override {
        bus().reset();
        WindowFixture::SetUp();
        master = &bus().attach();
        master->layCard();
    }

    void TearDown() override {
        LetTheBeepEnd(*form);
        EXPECT_FALSE(form->services().station().isOpen()) << "a connection was left open";
        WindowFixture::TearDown();
        SimBus::ExpectNothingLeftAndReset();
    }

    static sim::Bus &bus() { return SimBus::bus(); }
    static sim::Report report64(std::initializer_list<uint8_t> head) { return SimBus::Report64(head); }

    sim::Station *master = nullptr; // the station of the bus, with a blank card
};
