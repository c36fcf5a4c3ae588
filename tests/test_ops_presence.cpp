// The station indicator follows the simulated bus as stations are plugged in and out, by enumeration
// alone: the station is never opened for it, and nothing is enumerated while an operation holds it.
#include "support/SimFixture.h"

#include "widgets/StationIndicator.h"
#include "device/StationPresence.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

using StationIndicatorOnBus = SimFixture;

// An upper bound, not a fixed delay: qWaitFor returns as soon as its condition holds, and five
// check intervals leave room for late ticks.
constexpr int WaitMs = 5 * StationPresence::CheckIntervalMs;

int callCount(const std::string &name) {
    const auto &calls = sim::Bus::instance().calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

TEST_F(StationIndicatorOnBus, FollowsPlugAndUnplugWithoutOpeningTheStation) {
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->OPstation->present() == true; }, WaitMs));
    EXPECT_EQ(form->OPstation->text(), "Station connected");

    bus().detach(*master);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->OPstation->present() == false; }, WaitMs));
    EXPECT_EQ(form->OPstation->text(), "No station");

    bus().reattach(*master);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->OPstation->present() == true; }, WaitMs));

    EXPECT_EQ(callCount("hid_open_path") + callCount("hid_open"), 0);
    EXPECT_EQ(master->stats().opens, 0);
    // Every list that hidapi hands out has to be freed by its caller, so equal counts show that no
    // check leaks one.
    EXPECT_EQ(callCount("hid_enumerate"), callCount("hid_free_enumeration"));
}

TEST_F(StationIndicatorOnBus, OtherDevicesDoNotCountAsAStation) {
    // The fixture's own station is taken off first. One of the two strangers has the right vendor
    // with another product, the other the reverse, so a match on a single identifier would count
    // it wrongly.
    bus().reset();
    bus().attach(sim::MasterVendorId, 0x0302);
    bus().attach(0x2048, sim::MasterProductId);
    EXPECT_FALSE(MasterStationPresent());
    bus().attach();
    EXPECT_TRUE(MasterStationPresent());
}

TEST_F(StationIndicatorOnBus, NoEnumerationWhileAnOperationHoldsTheStation) {
    bool busy = true;
    // The flag is captured by reference, so clearing it further down is seen by the next check.
    StationPresence presence([&busy] { return busy; });
    QSignalSpy changes(&presence, &StationPresence::changed);
    presence.start();
    // Long enough for two ticks to come due; the extra half interval keeps the end of the wait
    // clear of a tick.
    QTest::qWait(2 * StationPresence::CheckIntervalMs + StationPresence::CheckIntervalMs / 2);
    EXPECT_EQ(callCount("hid_enumerate"), 0);
    EXPECT_FALSE(presence.present().has_value());

    busy = false;
    ASSERT_TRUE(QTest::qWaitFor([&presence] { return presence.present().has_value(); }, WaitMs));
    EXPECT_TRUE(*presence.present());
    EXPECT_EQ(changes.count(), 1);
    presence.check();
    EXPECT_EQ(changes.count(), 1) << "an unchanged answer is not announced again";
}

TEST_F(StationIndicatorOnBus, AHiddenWindowStopsChecking) {
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->OPstation->present().has_value(); }, WaitMs));
    form->hide();
    // Counted after hiding, so the checks made while the window was visible do not matter.
    const int before = callCount("hid_enumerate");
    QTest::qWait(2 * StationPresence::CheckIntervalMs + StationPresence::CheckIntervalMs / 2);
    EXPECT_EQ(callCount("hid_enumerate"), before);
}

} // namespace
