// Finding, opening and closing the master station, and one exchange on the open connection: the station
// object alone, without a window.
#include "device/CommandFrame.h"
#include "device/StationSession.h"
#include "support/StationFixture.h"

#include <algorithm>
#include <chrono>

namespace {

using StationLink = StationFixture;

// Counts over the whole log of the bus, so calls made earlier in the same test are included unless
// the bus was reset in between.
int callCount(const std::string &name) {
    const auto &calls = sim::Bus::instance().calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

// Command byte 01 and the cell. ExchangeReport compares the address of this array to choose a
// length, so it has to stay a single named object.
const uint8_t ReadCell4[] = {0x01, 0x04};

// The order of the calls matters: the path passed to hid_open_path belongs to the enumeration, so
// the list may be freed only after the open.
TEST_F(StationLink, OpensTheMasterStationNonBlockingAndClosesIt) {
    ASSERT_TRUE(station.open());
    EXPECT_TRUE(station.isOpen());
    EXPECT_TRUE(master->isOpen());
    EXPECT_EQ(bus().calls(), (std::vector<std::string>{"hid_enumerate", "hid_open_path",
                                                       "hid_free_enumeration", "hid_set_nonblocking"}));
    EXPECT_EQ(bus().enumerationsOutstanding(), 0);

    station.close();
    EXPECT_FALSE(station.isOpen());
    EXPECT_FALSE(master->isOpen());
    EXPECT_EQ(master->stats().closes, 1);
    station.close();
    EXPECT_EQ(master->stats().closes, 1) << "closing with nothing open changes nothing";
    // The station leaves library setup alone; hidapi initializes itself on the first enumeration
    // or open.
    EXPECT_EQ(callCount("hid_init") + callCount("hid_exit"), 0);
}

// Vendor and product must both match. The two half matches are attached ahead of the first real
// one, so a search that compared only one of the IDs would open them.
TEST_F(StationLink, TakesOnlyTheFirstMasterStationAndIgnoresHalfMatches) {
    bus().reset();
    sim::Station &otherProduct = bus().attach(sim::MasterVendorId, 0x0302);
    sim::Station &otherVendor = bus().attach(0x2048, sim::MasterProductId);
    sim::Station &first = bus().attach();
    sim::Station &second = bus().attach();

    ASSERT_TRUE(station.open());
    station.close();
    EXPECT_EQ(first.stats().opens, 1);
    for (const sim::Station *s : {&otherProduct, &otherVendor, &second})
        EXPECT_EQ(s->stats().opens, 0) << s->path();
}

// A refused open ends the search: the second, working station is not tried. The enumeration still
// has to be freed on this path.
TEST_F(StationLink, StopsAtTheFirstMasterStationWhenItCannotBeOpened) {
    master->setOpenFails(true);
    sim::Station &second = bus().attach();
    EXPECT_FALSE(station.open());
    EXPECT_FALSE(station.isOpen());
    EXPECT_EQ(second.stats().opens, 0);
    EXPECT_EQ(callCount("hid_open_path"), 1);
    EXPECT_EQ(callCount("hid_set_nonblocking"), 0);
    EXPECT_EQ(bus().enumerationsOutstanding(), 0);
    EXPECT_EQ(station.latest().result, LinkResult::OpenFailed);
    // An open concerns no cell, which is reported as -1.
    EXPECT_EQ(station.latest().cell, -1);
    EXPECT_TRUE(station.latest().systemReason.endsWith("Permission denied"))
        << station.latest().systemReason.toStdString();

    // With no connection, the exchange returns empty text and keeps the result and reason of the
    // failed open, but takes the cell from the second data byte, here 7.
    const uint8_t readCell7[] = {0x01, 0x07};
    EXPECT_EQ(station.exchange(readCell7, 2), "");
    EXPECT_EQ(station.latest().result, LinkResult::OpenFailed) << "an exchange without a connection keeps why";
    EXPECT_EQ(station.latest().cell, 7);
    EXPECT_TRUE(station.latest().systemReason.endsWith("Permission denied"));
}

// hid_enumerate returns null when nothing is attached. That is reported as NoStation without a
// system reason, unlike a station that was found but refused to open.
TEST_F(StationLink, FindsNothingOnAnEmptyBus) {
    bus().reset();
    EXPECT_FALSE(station.open());
    EXPECT_FALSE(station.isOpen());
    EXPECT_EQ(callCount("hid_free_enumeration"), 0) << "an empty enumeration has nothing to free";
    EXPECT_EQ(station.latest().result, LinkResult::NoStation);
    EXPECT_TRUE(station.latest().systemReason.isEmpty());
}

// The report is looked at after the close, so a close has to leave the result of the open
// standing, and the open has to clear the earlier reason.
TEST_F(StationLink, ASuccessfulOpenReportsOkAfterAFailedOne) {
    master->setOpenFails(true);
    EXPECT_FALSE(station.open());
    master->setOpenFails(false);
    ASSERT_TRUE(station.open());
    station.close();
    EXPECT_EQ(station.latest().result, LinkResult::Ok);
    EXPECT_EQ(station.latest().cell, -1);
    EXPECT_TRUE(station.latest().systemReason.isEmpty());
}

// The text starts at the frame's FD and includes the checksum (01 + 04 + 05 + 02 = 0C) and the end
// byte. The record points at the caller's bytes, so it must not stay current after the exchange.
TEST_F(StationLink, ExchangeReturnsTheReplyTextAndReleasesTheRecord) {
    master->card().set(4, "05020000");
    StationSession session(station);
    EXPECT_EQ(station.exchange(ReadCell4, 2), "FD 01 04 05 02 00 00 0C FE ");
    EXPECT_EQ(station.currentCommand(), nullptr);
    EXPECT_EQ(master->reportsWritten().back(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE}));
}

// Nothing was opened before, so the result is NoStation. The exchange does not search for a
// station itself, which the empty call log shows.
TEST_F(StationLink, ExchangeWithoutAStationTouchesNoDevice) {
    EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    EXPECT_TRUE(bus().calls().empty());
    EXPECT_EQ(station.currentCommand(), nullptr);
    EXPECT_EQ(station.latest().result, LinkResult::NoStation);
    EXPECT_EQ(station.latest().cell, 4);
}

// The fact an exchange reports, by what the station does with it.
struct ExchangeFact {
    // Used as the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char *name;
    // A plain function pointer: the lambdas in the table can convert to it only as long as they
    // capture nothing.
    void (*setUp)(sim::Station &station);
    const uint8_t *data;
    LinkResult expected;
};

const uint8_t WriteCell4[] = {0x02, 0x04, 0x05, 0x02, 0x00, 0x00};

// A missing card and a missing reply look the same from here, as both end in a time-out. WrongEcho
// answers with command 02, which is foreign to a read but the expected echo for a write, hence Ok.
const ExchangeFact ExchangeFacts[] = {
    {"ReadAnswered", [](sim::Station &) {}, ReadCell4, LinkResult::Ok},
    {"WriteAnswered", [](sim::Station &) {}, WriteCell4, LinkResult::Ok},
    {"NoCard", [](sim::Station &s) { s.removeCard(); }, ReadCell4, LinkResult::TimedOut},
    {"NoReply", [](sim::Station &s) { s.setFault(sim::Fault::NoReply); }, ReadCell4, LinkResult::TimedOut},
    {"ShortReply", [](sim::Station &s) { s.setFault(sim::Fault::ShortReply); }, ReadCell4,
     LinkResult::ForeignReply},
    {"WrongEcho", [](sim::Station &s) { s.setFault(sim::Fault::WrongEcho); }, ReadCell4,
     LinkResult::ForeignReply},
    {"WriteEchoedAsWrite", [](sim::Station &s) { s.setFault(sim::Fault::WrongEcho); }, WriteCell4,
     LinkResult::Ok},
    {"Unplugged", [](sim::Station &s) { s.unplugAfter(0); }, ReadCell4, LinkResult::WriteFailed},
};

class ExchangeReport : public StationLink, public ::testing::WithParamInterface<ExchangeFact> {};

TEST_P(ExchangeReport, ReportsWhatTheExchangeEstablished) {
    const ExchangeFact &fact = GetParam();
    master->card().set(4, "11223344");
    StationSession session(station);
    // Applied after the session has opened the connection, so the fault meets the exchange and not
    // the open.
    fact.setUp(*master);
    // The length follows from the array's address: ReadCell4 is two bytes and everything else is
    // taken as six. A fact with another two-byte array would need this line changed, or bytes past
    // its end would be read.
    station.exchange(fact.data, fact.data == ReadCell4 ? 2 : 6);
    EXPECT_EQ(station.latest().result, fact.expected);
    EXPECT_EQ(station.latest().cell, 4);
    // Even a refused write leaves the system reason empty; in these tests only a failed open fills
    // it.
    EXPECT_TRUE(station.latest().systemReason.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFault, ExchangeReport, ::testing::ValuesIn(ExchangeFacts),
                         [](const ::testing::TestParamInfo<ExchangeFact> &info) { return info.param.name; });

const uint8_t ReadCell5[] = {0x01, 0x05};
const QString Cell4Reply = QStringLiteral("FD 01 04 05 02 00 00 0C FE ");
const QString Cell5Reply = QStringLiteral("FD 01 05 11 22 33 44 B0 FE ");

class StaleReplies : public StationLink {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since the next lines already use master.
        StationLink::SetUp();
        master->card().set(4, "05020000");
        master->card().set(5, "11223344");
    }
};

// The first read times out and the reply for cell 4 arrives afterwards, staying in the queue.
// Without the drain, the next exchange would take it as the answer for cell 5 and report a foreign
// reply.
TEST_F(StaleReplies, ALateReplyIsDrainedBeforeTheNextCommand) {
    master->setFault(sim::Fault::LateReply, 4, 1);
    StationSession session(station);
    EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    EXPECT_EQ(station.latest().result, LinkResult::TimedOut);
    EXPECT_EQ(station.exchange(ReadCell5, 2), Cell5Reply);
    EXPECT_EQ(station.latest().result, LinkResult::Ok);
}

// An exchange reads one reply only. The repeated one for cell 5 comes first and is foreign, which
// leaves the reply for cell 4 queued.
TEST_F(StaleReplies, ARepeatedReplyIsForeignAndTheOwnReplyLeftBehindIsDrained) {
    StationSession session(station);
    EXPECT_EQ(station.exchange(ReadCell5, 2), Cell5Reply);
    master->setFault(sim::Fault::RepeatedReply, 4, 1);
    EXPECT_EQ(station.exchange(ReadCell4, 2), Cell5Reply);
    EXPECT_EQ(station.latest().result, LinkResult::ForeignReply);

    // The new value sets the two replies for cell 4 apart. The queued one names the right command
    // and cell, so without the drain it would be accepted as Ok with the old value 05020000.
    master->card().set(4, "01020304");
    EXPECT_EQ(station.exchange(ReadCell4, 2), "FD 01 04 01 02 03 04 0F FE ")
        << "the reply read is the one to this command, not the older one still queued";
    EXPECT_EQ(station.latest().result, LinkResult::Ok);
}

// Both faults together leave two reports in the queue after a time-out. If only one were drained,
// the next read of cell 5 would get the leftover reply for cell 4.
TEST_F(StaleReplies, EveryQueuedReportIsDrainedNotOnlyTheFirst) {
    StationSession session(station);
    EXPECT_EQ(station.exchange(ReadCell5, 2), Cell5Reply);
    master->setFault(sim::Fault::RepeatedReply, 4, 1);
    master->setFault(sim::Fault::LateReply, 4, 1);
    EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    EXPECT_EQ(station.latest().result, LinkResult::TimedOut);

    // Queued now: cell 5's reply again, then cell 4's own.
    EXPECT_EQ(station.exchange(ReadCell5, 2), Cell5Reply);
    EXPECT_EQ(station.latest().result, LinkResult::Ok);
    EXPECT_EQ(station.exchange(ReadCell4, 2), Cell4Reply);
    EXPECT_EQ(station.latest().result, LinkResult::Ok);
}

// The reply is well formed and carries the value of cell 5 with a matching checksum, so only the
// cell byte gives it away. The report keeps cell 4, the one asked for.
TEST_F(StaleReplies, AReplyNamingAnotherCellIsForeign) {
    master->setFault(sim::Fault::OtherCellReply, 4, 1);
    StationSession session(station);
    EXPECT_EQ(station.exchange(ReadCell4, 2), Cell5Reply);
    EXPECT_EQ(station.latest().result, LinkResult::ForeignReply);
    EXPECT_EQ(station.latest().cell, 4);
}

TEST_F(StaleReplies, AReplyLeftOnAClosedConnectionIsGone) {
    master->setFault(sim::Fault::LateReply, 4, 1);
    {
        // The inner scope destroys this session, so its handle is closed before the second session
        // opens a new one. The queue belongs to the handle and goes with it.
        StationSession session(station);
        EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    }
    StationSession session(station);
    EXPECT_EQ(station.exchange(ReadCell5, 2), Cell5Reply);
}

TEST_F(StationLink, EachCommandDrainsWithoutWaitingAndWaitsForItsReplyAtMostTheTimeOut) {
    StationSession session(station);
    // Remembered so that the comparison below skips the calls made while the session opened.
    const auto callsBefore = bus().calls().size();
    EXPECT_EQ(station.exchange(ReadCell4, 2), "FD 01 04 00 00 00 00 05 FE ");
    // The first read is the drain, the second waits for the reply. The drain has to come before
    // the write, as afterwards it could swallow the reply to this command.
    EXPECT_EQ(std::vector<std::string>(bus().calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                       bus().calls().end()),
              (std::vector<std::string>{"hid_read_timeout", "hid_write", "hid_read_timeout"}));
    EXPECT_EQ(master->stats().longestWait, std::chrono::milliseconds(0)) << "the drain never waits";

    master->setFault(sim::Fault::NoReply, 4, 1);
    const auto before = bus().now();
    EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    // Time on the bus clock, not real time. Exactly 200 ms means that the drain added nothing and
    // the reply was waited for once.
    EXPECT_EQ(bus().now() - before, std::chrono::milliseconds(200));
    EXPECT_EQ(master->stats().longestWait, std::chrono::milliseconds(200));
}

// The first exchange succeeds and the second finds the station gone. Closing is still the
// session's duty then, as the handle remains allocated after the device has left.
TEST_F(StationLink, UnplugMidConnectionGivesEmptyRepliesAndTheHandleIsStillClosed) {
    master->unplugAfter(1);
    StationSession session(station);
    EXPECT_FALSE(station.exchange(ReadCell4, 2).isEmpty());
    EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    EXPECT_FALSE(master->attached());
    EXPECT_EQ(station.exchange(ReadCell4, 2), "");
    session.close();
    EXPECT_EQ(master->stats().closes, 1);
    EXPECT_EQ(master->stats().exchanges, 1);
}

} // namespace

namespace {

// A beep gets no reply, so an accepted write is all that counts as success. Without a connection
// it does not open one. The test uses no session and therefore closes the station itself.
TEST_F(StationLink, ABeepIsTakenOnlyOnAnOpenConnectionThatAcceptsTheSignal) {
    EXPECT_FALSE(station.beep()) << "no connection";
    EXPECT_EQ(station.latest().result, LinkResult::NoStation);

    ASSERT_TRUE(station.open());
    EXPECT_TRUE(station.beep());
    EXPECT_EQ(station.latest().result, LinkResult::Ok);
    EXPECT_EQ(master->stats().beeps, 1);

    master->unplugAfter(0);
    EXPECT_FALSE(station.beep());
    EXPECT_EQ(station.latest().result, LinkResult::WriteFailed);
    EXPECT_EQ(master->stats().beeps, 1);
    station.close();
}

} // namespace
