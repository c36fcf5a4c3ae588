// Finding, opening and closing the master station, and one exchange on the open connection.
#include "device/CommandFrame.h"
#include "device/StationSession.h"
#include "support/SimFixture.h"

#include <algorithm>

namespace {

using StationLink = SimFixture;

int callCount(const std::string &name) {
    const auto &calls = sim::Bus::instance().calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

const uint8_t ReadCell4[] = {0x01, 0x04};

TEST_F(StationLink, OpensTheMasterStationNonBlockingAndClosesIt) {
    ASSERT_TRUE(form->OpenStation());
    EXPECT_NE(form->StationHandle, nullptr);
    EXPECT_TRUE(master->isOpen());
    EXPECT_EQ(bus().calls(), (std::vector<std::string>{"hid_enumerate", "hid_open_path",
                                                       "hid_free_enumeration", "hid_set_nonblocking"}));
    EXPECT_EQ(bus().enumerationsOutstanding(), 0);

    form->CloseStation();
    EXPECT_EQ(form->StationHandle, nullptr);
    EXPECT_FALSE(master->isOpen());
    EXPECT_EQ(master->stats().closes, 1);
    form->CloseStation();
    EXPECT_EQ(master->stats().closes, 1) << "closing with nothing open changes nothing";
    EXPECT_EQ(callCount("hid_init") + callCount("hid_exit"), 0);
}

TEST_F(StationLink, TakesOnlyTheFirstMasterStationAndIgnoresHalfMatches) {
    bus().reset();
    sim::Station &otherProduct = bus().attach(sim::MasterVendorId, 0x0302);
    sim::Station &otherVendor = bus().attach(0x2048, sim::MasterProductId);
    sim::Station &first = bus().attach();
    sim::Station &second = bus().attach();

    ASSERT_TRUE(form->OpenStation());
    form->CloseStation();
    EXPECT_EQ(first.stats().opens, 1);
    for (const sim::Station *s : {&otherProduct, &otherVendor, &second})
        EXPECT_EQ(s->stats().opens, 0) << s->path();
}

TEST_F(StationLink, StopsAtTheFirstMasterStationWhenItCannotBeOpened) {
    master->setOpenFails(true);
    sim::Station &second = bus().attach();
    EXPECT_FALSE(form->OpenStation());
    EXPECT_EQ(form->StationHandle, nullptr);
    EXPECT_EQ(second.stats().opens, 0);
    EXPECT_EQ(callCount("hid_open_path"), 1);
    EXPECT_EQ(callCount("hid_set_nonblocking"), 0);
    EXPECT_EQ(bus().enumerationsOutstanding(), 0);
}

TEST_F(StationLink, FindsNothingOnAnEmptyBus) {
    bus().reset();
    EXPECT_FALSE(form->OpenStation());
    EXPECT_EQ(form->StationHandle, nullptr);
    EXPECT_EQ(callCount("hid_free_enumeration"), 1);
}

TEST_F(StationLink, ExchangeReturnsTheReplyTextAndReleasesTheRecord) {
    master->card().set(4, "05020000");
    StationSession session(*form);
    EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "FD 01 04 05 02 00 00 0C FE ");
    EXPECT_EQ(form->CurrentCommand, nullptr);
    EXPECT_EQ(master->reportsWritten().back(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE}));
}

TEST_F(StationLink, ExchangeWithoutAStationTouchesNoDevice) {
    EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "");
    EXPECT_TRUE(bus().calls().empty());
    EXPECT_EQ(form->CurrentCommand, nullptr);
}

TEST_F(StationLink, LateReplyIsDeliveredToTheNextExchangeAndGoesWithTheConnection) {
    master->card().set(4, "05020000");
    master->card().set(5, "11223344");
    master->setFault(sim::Fault::LateReply, 4, 1);
    {
        StationSession session(*form);
        EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "");
        const uint8_t readCell5[] = {0x01, 0x05};
        EXPECT_EQ(form->ExchangeCommand(readCell5, 2), "FD 01 04 05 02 00 00 0C FE ");
    }
    master->setFault(sim::Fault::LateReply, 4, 1);
    {
        StationSession session(*form);
        EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "");
    }
    StationSession session(*form);
    EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "FD 01 04 05 02 00 00 0C FE ")
        << "a reply left on a closed connection is gone";
}

TEST_F(StationLink, UnplugMidConnectionGivesEmptyRepliesAndTheHandleIsStillClosed) {
    master->unplugAfter(1);
    StationSession session(*form);
    EXPECT_FALSE(form->ExchangeCommand(ReadCell4, 2).isEmpty());
    EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "");
    EXPECT_FALSE(master->attached());
    EXPECT_EQ(form->ExchangeCommand(ReadCell4, 2), "");
    session.close();
    EXPECT_EQ(master->stats().closes, 1);
    EXPECT_EQ(master->stats().exchanges, 1);
}

} // namespace
