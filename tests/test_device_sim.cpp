// The simulated station checks the wire format from its side: only well-formed reports are answered.
#include "support/SimFixture.h"

#include <hidapi.h>

#include <memory>

namespace {

using SimStation = SimFixture;
using Handle = std::unique_ptr<hid_device, decltype(&hid_close)>;

Handle openMaster() {
    return Handle(hid_open(sim::MasterVendorId, sim::MasterProductId, nullptr), &hid_close);
}

// Writes one report and returns what one read brings back (empty when nothing came).
sim::Report exchange(hid_device *handle, sim::Report report) {
    hid_write(handle, report.data(), report.size());
    sim::Report reply(64, 0);
    const int count = hid_read_timeout(handle, reply.data(), reply.size(), 200);
    reply.resize(static_cast<std::size_t>(std::max(count, 0)));
    return reply;
}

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
    const Handle handle = openMaster();
    for (const auto &c : cases)
        EXPECT_EQ(exchange(handle.get(), c.report), sim::Report{}) << c.what;
    EXPECT_TRUE(master->writtenCells().empty());
}

TEST_F(SimStation, FaultsApplyToTheirCellAndCount) {
    master->card().set(4, "05020000");
    master->setFault(sim::Fault::WriteIgnored, 4, 1);
    master->setFault(sim::Fault::NoReply, 5, sim::Forever);
    const Handle handle = openMaster();
    const sim::Report write4 = report64({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x01, 0x00, 0x00, 0x00, 0x07, 0xFE});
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

TEST_F(SimStation, UnpluggedHandlesFail) {
    const Handle handle = openMaster();
    bus().detach(*master);
    const sim::Report read4 = report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE});
    EXPECT_EQ(hid_write(handle.get(), read4.data(), read4.size()), -1);
    sim::Report reply(64, 0);
    EXPECT_EQ(hid_read_timeout(handle.get(), reply.data(), reply.size(), 200), -1);
    EXPECT_EQ(hid_enumerate(0, 0), nullptr);
    bus().reattach(*master);
    EXPECT_EQ(hid_write(handle.get(), read4.data(), read4.size()), -1) << "an old handle stays dead";
}

} // namespace
