// The card check with no window: the typed readout, the cells it reads, its beep and its journal row.
#include "support/OperationsStation.h"

#include "device/StationSession.h"
#include "operations/CardCheck.h"

namespace {

// Runs the card check against a simulated station and looks at both sides of it: the readout
// returned, and the exchanges, beeps, traces and journal row left behind. A test first lays cells
// on the card, and sets a fault or holds the station if it needs one, then runs the check once.
// The helper reduces a readout to its punch codes, in reading order.
class CardCheckRun : public OperationsStation {
protected:
    std::vector<int> codes(const PunchReadout &readout) const {
        std::vector<int> all;
        for (const PunchRecord &record : readout.records)
            all.push_back(record.code);
        return all;
    }
};

TEST_F(CardCheckRun, ReadsCellFourThenEachCellUpToTheIndexAndBeeps) {
    // The first byte of cell 4, 09, is the last cell to read. Cells 6 and 8 are blank and give no
    // record, so five cells yield three punches.
    setCells({{4, "09000000"},
              {5, "1F101502"},
              {6, "00000000"},
              {7, "F1101633"},
              {8, "00000000"},
              {9, "F0101801"}});
    const CardCheck::Result r = CardCheck(*services).run();
    EXPECT_TRUE(r.ran);
    EXPECT_TRUE(r.readout.complete);
    EXPECT_EQ(codes(r.readout), (std::vector<int>{0x1F, 0xF1, 0xF0}));
    EXPECT_EQ(r.readout.records.front().value, "1F101502");
    EXPECT_EQ(master->stats().exchanges, 6); // cells 4 to 9
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(beeps(), 1);
    ASSERT_EQ(journal().size(), 1u);
    EXPECT_TRUE(journal().front().succeeded);
    EXPECT_EQ(r.outcome.parameters.punches, 3);
    EXPECT_EQ(traces.back().cellToRead, "09");
}

TEST_F(CardCheckRun, AFailedCellKeepsTheRecordsBeforeItWithoutBeep) {
    setCells({{4, "14000000"}, {5, "F1100004"}, {6, "00000000"}, {7, "1F101502"}});
    // The index 14 is hexadecimal and would take the reading to cell 20; it stops at cell 8 with
    // two records kept.
    master->setFault(sim::Fault::NoReply, 8);
    const CardCheck::Result r = CardCheck(*services).run();
    EXPECT_FALSE(r.readout.complete);
    EXPECT_EQ(codes(r.readout), (std::vector<int>{0xF1, 0x1F}));
    EXPECT_FALSE(r.outcome.succeeded());
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CardCheckRun, AnIndexBelowFiveReadsNoRecordAndSucceeds) {
    // The index byte is 00, so cell 4 is the only exchange.
    setCells({{4, "00010000"}});
    const CardCheck::Result r = CardCheck(*services).run();
    EXPECT_TRUE(r.readout.complete);
    EXPECT_TRUE(r.readout.records.empty());
    EXPECT_EQ(master->stats().exchanges, 1);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(CardCheckRun, DoesNothingWhileAnotherOperationHoldsTheStation) {
    // Must be taken before the check starts, which then gives up without an exchange.
    StationSession held(services->station());
    const CardCheck::Result r = CardCheck(*services).run();
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.outcome.reason, Reason::StationBusy);
    EXPECT_EQ(master->stats().exchanges, 0);
    held.close();
}

} // namespace
