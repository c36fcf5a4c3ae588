// The cell commands of the card operations and the punch records, on the station object alone.
#include "cards/CardCells.h"
#include "cards/PunchRecords.h"
#include "device/StationSession.h"
#include "support/StationFixture.h"

#include <vector>

namespace {

// Keeps what the card commands report, so a test can check each exchange with the station and not
// only the final result.
class CardCellsOnStation : public StationFixture {
protected:
    // The callbacks write into this fixture, so the returned object must not outlive the test.
    // Facts and traces are added in pairs, and the same index in both belongs to the same
    // exchange.
    CardCells cellsRecording() {
        CardCells::Listener listener;
        listener.exchanged = [this](const ExchangeFact &fact, const CellTrace &trace) {
            facts.push_back(fact);
            traces.push_back(trace);
        };
        listener.pump = [this] { ++pumps; };
        return CardCells(station, std::move(listener));
    }

    std::vector<ExchangeFact> facts;
    std::vector<CellTrace> traces;
    int pumps = 0;
};

TEST_F(CardCellsOnStation, AWriteIsVerifiedByReadingTheCellBack) {
    // The session opens the connection and must exist before the first command; without one the
    // commands end as in ReadsWithoutAConnectionGiveNothingAndNoPump.
    StationSession session(station);
    CardCells cells = cellsRecording();
    EXPECT_TRUE(cells.writeVerified(6, "12345678"));
    EXPECT_EQ(master->card().text(6), "12345678");
    // One write makes two exchanges: the write, which expects no value, and the read that compares
    // the cell with what was sent.
    ASSERT_EQ(facts.size(), 2U);
    EXPECT_FALSE(facts[0].expected) << "the write itself";
    EXPECT_EQ(facts[1].expected, QString("12345678"));
    EXPECT_EQ(facts[1].readBack, "12345678");
    EXPECT_EQ(pumps, 2) << "after the write and after the good read";
    const CellTrace &trace = cells.trace();
    // The trace gives the cell number as two digits of text, "06" for cell 6.
    EXPECT_EQ(trace.cellToWrite, "06");
    EXPECT_EQ(trace.valueToWrite, "12345678");
    EXPECT_EQ(trace.cellToRead, "06");
    EXPECT_EQ(trace.valueRead, "12345678");
}

// The station takes the command but the cell keeps its old value, so only the reading back can
// reveal the failure.
TEST_F(CardCellsOnStation, AnIgnoredWriteReadsBackTheOldValueAndFailsWithThatFact) {
    master->card().set(6, "AAAAAAAA");
    master->setFault(sim::Fault::WriteIgnored, 6, 1);
    StationSession session(station);
    CardCells cells = cellsRecording();
    EXPECT_FALSE(cells.writeVerified(6, "12345678"));
    // The outcome is worked out from the recorded facts alone: the last one expected "12345678"
    // and read "AAAAAAAA", which gives the reason, the cell and the value found.
    const OperationOutcome outcome = FailureFrom(Operation::NumberWrite, {}, facts);
    EXPECT_EQ(outcome.reason, Reason::ReadBackDiffers);
    EXPECT_EQ(outcome.cell, 6);
    EXPECT_EQ(outcome.readBack, "AAAAAAAA");
}

TEST_F(CardCellsOnStation, ReadsWithoutAConnectionGiveNothingAndNoPump) {
    CardCells cells = cellsRecording();
    EXPECT_EQ(cells.read(4), QString());
    EXPECT_EQ(pumps, 0);
    // The attempt is still recorded, with the reason in its link result, so a failure can be
    // explained later even though nothing was sent.
    ASSERT_EQ(facts.size(), 1U);
    EXPECT_EQ(facts[0].link.result, LinkResult::NoStation);
}

// Index 9 spans records 5 to 9; an empty record is left out, the rest come in cell order.
TEST_F(CardCellsOnStation, PunchRecordsLeaveOutEmptyCellsAndStopAtAFailedRead) {
    // The first byte of cell 4 is the index, here 9: the cell of the last record.
    master->card().set(4, "09000000");
    master->card().set(5, "F1100000");
    master->card().set(6, "1F100102");
    master->card().set(7, "00000000");
    master->card().set(8, "20100203");
    master->card().set(9, "F0100304");
    StationSession session(station);
    CardCells cells = cellsRecording();
    PunchReadout whole = ReadPunchRecords(cells);
    EXPECT_TRUE(whole.complete);
    std::vector<int> codes;
    for (const PunchRecord &record : whole.records)
        codes.push_back(record.code);
    // The code is the first byte of each record. Cell 7 is all zeros and leaves no entry, so four
    // codes come from five cells.
    EXPECT_EQ(codes, (std::vector<int>{0xF1, 0x1F, 0x20, 0xF0}));

    master->removeCardAfter(3); // the index and two records, then the card is gone
    const PunchReadout cut = ReadPunchRecords(cells);
    // Cells 4, 5 and 6 are read and cell 7 fails. The two records already read are kept, and
    // complete tells the caller that the list is cut short.
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.records.size(), 2U);
}

} // namespace

namespace {

// Moved from the window's tests: an unplug inside an operation ends in empty reads; the connection
// closes once.
TEST_F(CardCellsOnStation, AnUnplugMidOperationEndsInEmptyReads) {
    master->card().set(4, "05020000");
    // Counts exchanges: the first read still succeeds and the second finds the station gone.
    master->unplugAfter(1);
    StationSession session(station);
    CardCells cells = cellsRecording();
    EXPECT_EQ(cells.read(4), "05020000");
    EXPECT_EQ(cells.read(4), QString());
    session.close();
    EXPECT_EQ(master->stats().opens, 1);
    // Closing the session after the unplug must not close the connection a second time.
    EXPECT_EQ(master->stats().closes, 1);
}

TEST_F(CardCellsOnStation, ACancelledOperationSendsNothingMore) {
    bool cancel = false;
    StationSession session(station);
    CardCells::Listener listener;
    // Asked again for each command, so a change of the flag counts from the next one on. The other
    // callbacks are left unset, which the commands must allow.
    listener.cancelled = [&cancel] { return cancel; };
    CardCells cells(station, std::move(listener));
    EXPECT_TRUE(cells.writeVerified(6, "12345678"));
    const auto exchanges = master->stats().exchanges;
    cancel = true;
    EXPECT_FALSE(cells.writeVerified(7, "12345678"));
    EXPECT_EQ(cells.read(4), QString());
    // The count stands still, so both the write and the read were stopped before anything went to
    // the station.
    EXPECT_EQ(master->stats().exchanges, exchanges);
    EXPECT_EQ(master->card().text(7), "00000000");
}

} // namespace
