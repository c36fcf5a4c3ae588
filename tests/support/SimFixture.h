#pragma once

#include "sim/SimStation.h"
#include "support/QStringPrinter.h"
#include "support/WindowFixture.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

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
        // A beep holds its connection for its 500 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitTimer->isActive(), 2000);
        EXPECT_EQ(form->station().handle(), nullptr) << "a connection was left open";
        WindowFixture::TearDown();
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

    sim::Station *master = nullptr; // the station of the bus, with a blank card
};
