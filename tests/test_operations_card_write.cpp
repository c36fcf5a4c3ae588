// The card write ("Write" and "Format Card") with no window: the cells it writes, its outcome and journal
// row, the write time from the time source, and the overwrite guard that asks about a card by its identity.
#include "support/OperationsStation.h"

#include "model/CardIdentity.h"
#include "operations/CardWrite.h"
#include "storage/ReadOutCards.h"

namespace {

using Status = CardWrite::Status;

// Card 110, written at 10:10:10, punched at Start, control 31 and Finish; never read out here.
const std::map<int, std::string> Card110 = {{1, "00101010"}, {3, "6E000000"}, {4, "07000000"},
                                            {5, "F1100000"}, {6, "1F100512"}, {7, "F0101530"}};
const CardIdentity Card110Identity{QStringLiteral("00101010"), QStringLiteral("6E000000")};
// Card 111 written in the same second by another operator, with punches of its own.
const std::map<int, std::string> Card111 = {
    {1, "00101010"}, {3, "6F000000"}, {4, "06000000"}, {5, "F1100000"}, {6, "F0101530"}};

class CardWriting : public OperationsStation {
protected:
    CardWrite::Result write(int32_t number, bool clearing = false, bool ask = true) {
        CardWrite::Request request;
        request.number = number;
        request.clearing = clearing;
        request.askBeforeOverwriting = ask;
        last = request;
        return CardWrite(*services).run(request);
    }
    CardWrite::Result format() {
        CardWrite::Request request;
        request.format = true;
        last = request;
        return CardWrite(*services).run(request);
    }
    CardWrite::Result answer(const CardOnStation &asked, bool overwrite) {
        letTheBeepEnd();
        return CardWrite(*services).answer(last, asked, overwrite);
    }
    void layCard(const std::map<int, std::string> &cells) {
        master->layCard(sim::Card{});
        setCells(cells);
    }

    CardWrite::Request last;
};

TEST_F(CardWriting, WriteWithoutClearingWritesCellsOneToSixAndBeeps) {
    setCells({{4, "00A5A5A5"}});
    const CardWrite::Result r = write(12345);
    EXPECT_EQ(r.status, Status::Written);
    EXPECT_EQ(r.number, 12345);
    EXPECT_EQ(r.cellsVerified, 6);
    EXPECT_EQ(written(), CellRange(1, 6));
    EXPECT_EQ(cell(1), "00090530");
    EXPECT_EQ(cell(2), "00000000");
    EXPECT_EQ(cell(3), "913D0000");
    EXPECT_EQ(cell(4), "05000000");
    EXPECT_EQ(cell(7), Untouched);
    EXPECT_EQ(beeps(), 1);
    const std::vector<OperationRecord> rows = journal();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].succeeded);
    EXPECT_EQ(rows[0].operation, "Write");
    EXPECT_EQ(rows[0].competitorNumber, 12345);
    EXPECT_EQ(traces.back().cellToWrite, "06") << "the listener hears the last cell used";
}

TEST_F(CardWriting, ClearingAndFormatWriteEveryCellBelowTheCellCount) {
    setCells({{4, "00A5A5A5"}});
    EXPECT_EQ(write(7, true).cellsVerified, 63);
    EXPECT_EQ(written(), CellRange(1, 63));
    EXPECT_EQ(cell(0), Untouched);

    letTheBeepEnd();
    layCard({{3, "6E000000"}});
    const CardWrite::Result formatted = format();
    EXPECT_EQ(formatted.status, Status::Written);
    EXPECT_EQ(cell(3), "00000000");
    EXPECT_EQ(written(), CellRange(1, 63));
    EXPECT_EQ(formatted.outcome.parameters.number, 110) << "the journal names the card formatted";
    EXPECT_EQ(beeps(), 2);
}

TEST_F(CardWriting, ANumberOutsideCellThreeIsRefusedBeforeTheStation) {
    for (const std::optional<int32_t> number :
         {std::optional<int32_t>{10240000}, std::optional<int32_t>{-1}, std::optional<int32_t>{}}) {
        CardWrite::Request request;
        request.number = number;
        const CardWrite::Result r = CardWrite(*services).run(request);
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_EQ(r.outcome.reason, Reason::NumberOutOfRange);
    }
    EXPECT_EQ(master->stats().opens, 0);
    EXPECT_TRUE(master->reportsWritten().empty());
    EXPECT_EQ(journal().size(), 3u);
}

TEST_F(CardWriting, AReadBackThatDiffersFailsAtThatCellWithoutBeep) {
    setCells({{4, "00A5A5A5"}});
    master->setFault(sim::Fault::WriteIgnored, 3);
    const CardWrite::Result r = write(5);
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.cellsVerified, 2);
    EXPECT_EQ(r.outcome.reason, Reason::ReadBackDiffers);
    EXPECT_EQ(r.outcome.cell, 3);
    EXPECT_EQ(written(), CellRange(1, 2));
    EXPECT_EQ(beeps(), 0);
}

// The write time is the time source's at the moment cell 1 is written, whatever a display shows.
TEST_F(CardWriting, TheWriteTimeComesFromTheTimeSource) {
    setCells({{4, "00A5A5A5"}});
    standAt(QTime(23, 59, 58, 999));
    write(5);
    EXPECT_EQ(cell(1), "00235958");
}

TEST_F(CardWriting, PunchesNeverReadOutNeedTheOperatorsAnswer) {
    setCells(Card110);
    const CardWrite::Result r = write(110);
    ASSERT_EQ(r.status, Status::NeedsAnswer);
    ASSERT_TRUE(r.asked);
    EXPECT_EQ(r.asked->identity, Card110Identity);
    EXPECT_EQ(r.asked->punches, 3);
    EXPECT_TRUE(written().empty());
    EXPECT_TRUE(journal().empty()) << "the answer tells how it ended";
    EXPECT_FALSE(master->isOpen()) << "nothing holds the station while the question shows";

    const CardWrite::Result kept = answer(*r.asked, false);
    EXPECT_EQ(kept.status, Status::Refused);
    EXPECT_EQ(kept.outcome.reason, Reason::PunchesUnread);
    EXPECT_TRUE(written().empty());

    const CardWrite::Result overwritten = answer(*r.asked, true);
    EXPECT_EQ(overwritten.status, Status::Written);
    EXPECT_EQ(written(), CellRange(1, 6));
    EXPECT_EQ(journal().size(), 2u);
}

// The guard knows a card by cells 1 and 3 together: another card written in the same second is asked
// about before it is overwritten.
TEST_F(CardWriting, ACardIsKnownByItsWriteTimeAndNumberTogether) {
    ASSERT_TRUE(services->readOutCards().record(Card110Identity));
    layCard(Card111);
    const CardWrite::Result other = write(111);
    ASSERT_EQ(other.status, Status::NeedsAnswer);
    EXPECT_EQ(other.asked->number, 111);
    EXPECT_TRUE(written().empty());

    layCard(Card110);
    EXPECT_EQ(write(110).status, Status::Written) << "the card read out is written at once";
}

struct Swap {
    const char *name;
    std::map<int, std::string> cells; // the card laid while the question shows
    Status status;                    // what "Overwrite" then gives
};

void PrintTo(const Swap &s, std::ostream *out) {
    *out << s.name;
}

const Swap Swaps[] = {
    {"SameCard", Card110, Status::Written},
    {"SameSecondOtherNumber", Card111, Status::NeedsAnswer},
    {"BlankCard", {{4, "00000000"}}, Status::Written},
};

class OverwriteAnswer : public CardWriting, public ::testing::WithParamInterface<Swap> {};

// "Overwrite" writes only the card it was asked about: the card is read again, and another one holding
// punches never read out is asked about in its turn.
TEST_P(OverwriteAnswer, WritesOnlyTheCardItAskedAbout) {
    const Swap &s = GetParam();
    setCells(Card110);
    const CardWrite::Result asked = write(110);
    ASSERT_EQ(asked.status, Status::NeedsAnswer);
    layCard(s.cells);

    const CardWrite::Result r = answer(*asked.asked, true);
    EXPECT_EQ(r.status, s.status);
    if (s.status == Status::NeedsAnswer) {
        EXPECT_EQ(r.asked->number, 111);
        EXPECT_TRUE(written().empty());
        EXPECT_TRUE(journal().empty());
        EXPECT_EQ(answer(*r.asked, true).status, Status::Written) << "once the operator agrees to that card";
    }
    EXPECT_EQ(written(), CellRange(1, 6));
    EXPECT_EQ(cell(3), "6E000000");
    EXPECT_EQ(beeps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cards, OverwriteAnswer, ::testing::ValuesIn(Swaps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardWriting, WithTheSettingOffNothingIsReadFirst) {
    setCells(Card110);
    EXPECT_EQ(write(110, false, false).status, Status::Written);
    EXPECT_EQ(master->stats().exchanges, 12);
}

} // namespace
