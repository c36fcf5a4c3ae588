// Each reader cycle that finds a new card is an operation with an outcome: on the outcome line and as one
// journal row. A cycle that finds no card, or the card it read last, records nothing.
#include "support/ReaderFixture.h"
#include "support/TemporaryJournal.h"

#include "widgets/OutcomeLine.h"

namespace {

class ReaderOutcomes : public ReaderCycleFixture {
protected:
    void SetUp() override {
        ReaderCycleFixture::SetUp();
        ASSERT_TRUE(kept.journal->isReady());
        form->UseOperationJournal(kept.journal.get());
    }
    void TearDown() override {
        form->UseOperationJournal(nullptr);
        ReaderCycleFixture::TearDown();
    }
    TemporaryJournal kept;
};

// Number 12345 on the card, records in cells 5 and 6 (Start and control 31).
sim::Card CardOf12345() {
    return CompetitorCard("00100000", "913D0000", "06000000", {"F3100000", "1F101502"});
}

TEST_F(ReaderOutcomes, ANewCardIsRecordedOnceWithItsNumberAndPunches) {
    master->layCard(CardOf12345());
    runCycle();
    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Succeeded);
    EXPECT_EQ(form->OPoutcome->text(), "Card 12345 read: 2 punches");
    runCycle(); // the same card again
    master->removeCard();
    runCycle(); // no card
    const std::vector<OperationRecord> rows = kept.records();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].operation, "Reader");
    EXPECT_EQ(rows[0].competitorNumber, 12345);
    EXPECT_TRUE(rows[0].succeeded);
}

TEST_F(ReaderOutcomes, ACardTakenAwayWhileReadIsAFailureWithTheCell) {
    master->layCard(CardOf12345());
    master->removeCardAfter(3); // cells 1, 3 and 4 are read
    runCycle();
    EXPECT_EQ(form->OPoutcome->text(), "Card not read: card taken away at cell 5");
    const std::vector<OperationRecord> rows = kept.records();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].succeeded);
    EXPECT_EQ(rows[0].reason, "card taken away at cell 5");
    EXPECT_EQ(rows[0].cell, 5);
}

} // namespace
