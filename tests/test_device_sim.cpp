// The simulated station checks the wire format from its side: only well-formed reports are answered.
#include "support/SimFixture.h"

#include "sim/SimHidApi.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

using SimStation = SimFixture;
using Handle = std::unique_ptr<hid_device, decltype(&hid_close)>;

// The handle closes itself when it goes out of scope. A failed open is harmless to it, because
// unique_ptr does not call its deleter on null.
Handle openMaster() {
    return Handle(hid_open(sim::MasterVendorId, sim::MasterProductId, nullptr), &hid_close);
}

// What one read brings back within `timeoutMs` (empty when nothing came).
sim::Report readOne(hid_device *handle, int timeoutMs = 200) {
    sim::Report reply(64, 0);
    const int count = hid_read_timeout(handle, reply.data(), reply.size(), timeoutMs);
    // A failed read (-1) and an empty one (0) both become an empty report. Tests that must tell
    // them apart call hid_read_timeout themselves.
    reply.resize(static_cast<std::size_t>(std::max(count, 0)));
    return reply;
}

// Writes one report and returns what one read brings back.
sim::Report exchange(hid_device *handle, sim::Report report) {
    // The result of the write is dropped, so a refused write shows only as an empty reply. The
    // report's own size is passed on, which lets a test send one shorter than 64 bytes.
    hid_write(handle, report.data(), report.size());
    return readOne(handle);
}

// A write is answered with its own command, cell and value. The signal report gets no answer and
// counts as a beep, not as an exchange, so the total stays at two.
TEST_F(SimStation, AnswersWellFormedReadsAndWrites) {
    master->card().set(4, "05020000");
    const Handle handle = openMaster();
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})),
              (sim::Report{0x3F, 0x09, 0xFD, 0x01, 0x04, 0x05, 0x02, 0x00, 0x00, 0x0C, 0xFE}));
    EXPECT_EQ(
        exchange(handle.get(), report64({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x7A, 0x80, 0x00, 0x00, 0xFF, 0xFE})),
        (sim::Report{0x3F, 0x09, 0xFD, 0x02, 0x04, 0x7A, 0x80, 0x00, 0x00, 0xFF, 0xFE}));
    EXPECT_EQ(master->card().text(4), "7A800000");
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x03, 0x01, 0x04, 0xFE})), sim::Report{});
    EXPECT_EQ(master->stats().beeps, 1);
    EXPECT_EQ(master->stats().exchanges, 2);
}

// Each row breaks one rule and keeps the others, so a station that skipped that check would
// answer. The unknown command 04 and cell 64 carry correct checksums, 08 and 41. The plain-sum row
// ends in 00 where 80 + 80 has to give FF.
TEST_F(SimStation, IgnoresMalformedReports) {
    const struct {
        const char *what;
        sim::Report report;
    } cases[] = {
        {"wrong checksum", report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x04, 0xFE})},
        {"plain-sum checksum", report64({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x7A, 0x80, 0x00, 0x00, 0x00, 0xFE})},
        {"wrong report ID", report64({0x3E, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})},
        {"length byte counts the trailer", report64({0x3F, 0x06, 0xFD, 0x01, 0x04, 0x05, 0xFE})},
        {"no start byte", report64({0x3F, 0x05, 0xFC, 0x01, 0x04, 0x05, 0xFE})},
        {"short report", {0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE}},
        {"unknown command", report64({0x3F, 0x05, 0xFD, 0x04, 0x04, 0x08, 0xFE})},
        {"cell 64", report64({0x3F, 0x05, 0xFD, 0x01, 0x40, 0x41, 0xFE})},
    };
    // One connection serves all rows, so a reply queued by any of them would turn up in that row's
    // read or a later one.
    const Handle handle = openMaster();
    for (const auto &c : cases)
        EXPECT_EQ(exchange(handle.get(), c.report), sim::Report{}) << c.what;
    // The plain-sum row is the only write command in the table; it must leave no trace on the card
    // either.
    EXPECT_TRUE(master->writtenCells().empty());
}

// Faults are kept per cell: the one on cell 4 is gone after a single write, while the one on cell
// 5 lasts until clearFaults.
TEST_F(SimStation, FaultsApplyToTheirCellAndCount) {
    master->card().set(4, "05020000");
    master->setFault(sim::Fault::WriteIgnored, 4, 1);
    master->setFault(sim::Fault::NoReply, 5, sim::Forever);
    const Handle handle = openMaster();
    const sim::Report write4 = report64({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x01, 0x00, 0x00, 0x00, 0x07, 0xFE});
    // The reply looks the same whether or not the value was stored, so only the card shows the
    // difference.
    EXPECT_EQ(exchange(handle.get(), write4).size(), 11U) << "an ignored write still answers";
    EXPECT_EQ(master->card().text(4), "05020000");
    exchange(handle.get(), write4);
    EXPECT_EQ(master->card().text(4), "01000000") << "the fault was used up";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x05, 0x06, 0xFE})),
                  sim::Report{});
    master->clearFaults();
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x05, 0x06, 0xFE})).size(), 11U);
}

// The read returns -1 here, not the 0 of a time-out. Plugging the station in again does not revive
// the handle; a new open is needed.
TEST_F(SimStation, UnpluggedHandlesFail) {
    const Handle handle = openMaster();
    bus().detach(*master);
    const sim::Report read4 = report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE});
    EXPECT_EQ(hid_write(handle.get(), read4.data(), read4.size()), -1);
    sim::Report reply(64, 0);
    EXPECT_EQ(hid_read_timeout(handle.get(), reply.data(), reply.size(), 200), -1);
    // Zero for both IDs matches any device, so null means that the bus is empty.
    EXPECT_EQ(hid_enumerate(0, 0), nullptr);
    bus().reattach(*master);
    EXPECT_EQ(hid_write(handle.get(), read4.data(), read4.size()), -1) << "an old handle stays dead";
    EXPECT_EQ(std::wstring(hid_error(handle.get())), L"No such device");
}

// A failed open yields no handle to ask, so its reason is read with hid_error(nullptr). The next
// successful open replaces that text with "Success".
TEST_F(SimStation, AFailedOpenLeavesItsReasonForHidError) {
    master->setOpenFails(true);
    EXPECT_EQ(hid_open_path(master->path().c_str()), nullptr);
    EXPECT_EQ(std::wstring(hid_error(nullptr)),
              L"Failed to open a device with path 'sim/hidraw0': Permission denied");
    EXPECT_EQ(hid_open_path("sim/elsewhere"), nullptr);
    EXPECT_EQ(std::wstring(hid_error(nullptr)),
              L"Failed to open a device with path 'sim/elsewhere': No such file or directory");
    master->setOpenFails(false);
    const Handle handle = openMaster();
    EXPECT_EQ(std::wstring(hid_error(nullptr)), L"Success");
    EXPECT_EQ(std::wstring(hid_error(handle.get())), L"Success");
}

const sim::Report Cell4Reply = {0x3F, 0x09, 0xFD, 0x01, 0x04, 0x05, 0x02, 0x00, 0x00, 0x0C, 0xFE};
const sim::Report Cell5Reply = {0x3F, 0x09, 0xFD, 0x01, 0x05, 0x11, 0x22, 0x33, 0x44, 0xB0, 0xFE};

// The fault needs an earlier reply on the same connection. The first read of cell 4 has none and
// is answered normally; the read of cell 5 then supplies the one that the second read of cell 4
// repeats.
TEST_F(SimStation, RepeatsThePreviousReplyOfTheConnectionAheadOfItsOwn) {
    master->card().set(4, "05020000");
    master->card().set(5, "11223344");
    master->setFault(sim::Fault::RepeatedReply, 4);
    const Handle handle = openMaster();
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})), Cell4Reply)
        << "the first reply of a connection has nothing to repeat";
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x05, 0x06, 0xFE})), Cell5Reply);
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})), Cell5Reply)
        << "repeated";
    EXPECT_EQ(readOne(handle.get()), Cell4Reply) << "its own comes after";
    EXPECT_EQ(readOne(handle.get()), sim::Report{});
}

// The cell after the last wraps around: 63 is answered as cell 0. The reply carries the value of
// cell 0 and a checksum to match (01 + 00 + 01 + 02 + 03 + 04 = 0B), so it is well formed in
// itself.
TEST_F(SimStation, NamesTheNextCellInAnOtherCellReply) {
    master->card().set(0, "01020304");
    master->setFault(sim::Fault::OtherCellReply, 63);
    const Handle handle = openMaster();
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x3F, 0x40, 0xFE})),
              (sim::Report{0x3F, 0x09, 0xFD, 0x01, 0x00, 0x01, 0x02, 0x03, 0x04, 0x0B, 0xFE}));
}

// Waiting is simulated: an empty read moves the bus clock on by its time-out instead of sleeping.
// A time-out of 0 counts as an empty read but takes no time.
TEST_F(SimStation, AReadThatGetsNothingWaitsItsTimeOutOnTheBusClock) {
    const Handle handle = openMaster();
    sim::Report buffer(64, 0);
    const auto start = bus().now();
    EXPECT_EQ(hid_read_timeout(handle.get(), buffer.data(), buffer.size(), 0), 0);
    EXPECT_EQ(bus().now(), start);
    EXPECT_EQ(hid_read_timeout(handle.get(), buffer.data(), buffer.size(), 200), 0);
    EXPECT_EQ(bus().now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(master->stats().longestWait, std::chrono::milliseconds(200));
    EXPECT_EQ(master->stats().emptyReads, 2);

    // hid_read has no time-out of its own and follows this mode, which starts out as blocking in
    // hidapi.
    hid_set_nonblocking(handle.get(), 1);
    EXPECT_EQ(hid_read(handle.get(), buffer.data(), buffer.size()), 0);
    EXPECT_EQ(master->stats().longestWait, std::chrono::milliseconds(200))
        << "a non-blocking read does not wait";
    hid_set_nonblocking(handle.get(), 0);
    EXPECT_EQ(hid_read(handle.get(), buffer.data(), buffer.size()), 0);
    EXPECT_EQ(master->stats().longestWait, sim::Endless) << "a blocking read would wait for ever";
    // A negative time-out means waiting without end. The simulation records that as Endless and
    // returns 0, so the test does not hang, and the bus clock stays where it was.
    EXPECT_EQ(hid_read_timeout(handle.get(), buffer.data(), buffer.size(), -1), 0);
    EXPECT_EQ(master->stats().totalWait, sim::Endless);
    EXPECT_EQ(bus().now() - start, std::chrono::milliseconds(200));
}

// The reply is queued only once a read has run out its full 200 ms. After that, a read with a
// time-out of 0 finds it at once.
TEST_F(SimStation, ALateReplyComesAfterTheReadThatWaitedForIt) {
    master->card().set(4, "05020000");
    master->setFault(sim::Fault::LateReply, 4, 1);
    const Handle handle = openMaster();
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})), sim::Report{});
    EXPECT_EQ(master->stats().longestWait, std::chrono::milliseconds(200));
    EXPECT_EQ(readOne(handle.get(), 0), Cell4Reply);
}

// The read of cell 5 comes before the faults are set, so that there is a reply to repeat. With
// both faults on cell 4, the repeated reply is held back too and keeps its place ahead of the real
// one.
TEST_F(SimStation, ALateRepeatedReplyQueuesBothReportsAfterTheRead) {
    master->card().set(4, "05020000");
    master->card().set(5, "11223344");
    const Handle handle = openMaster();
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x05, 0x06, 0xFE})), Cell5Reply);
    master->setFault(sim::Fault::LateReply, 4, 1);
    master->setFault(sim::Fault::RepeatedReply, 4, 1);
    EXPECT_EQ(exchange(handle.get(), report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})), sim::Report{});
    EXPECT_EQ(readOne(handle.get(), 0), Cell5Reply) << "repeated";
    EXPECT_EQ(readOne(handle.get(), 0), Cell4Reply) << "its own";
    EXPECT_EQ(readOne(handle.get(), 0), sim::Report{});
}

} // namespace
