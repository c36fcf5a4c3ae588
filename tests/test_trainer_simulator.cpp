/*
 * Checks the trainer's punch writing twice: directly on a card built in memory, and through the
 * simulator window with taps and typing. The first group compares cell texts of eight hex digits,
 * two for each of a cell's four bytes. The second builds a new window over the fixture's master
 * station for each test, and compares what the station holds with what the window shows.
 */
#include "support/FieldEntry.h"
#include "support/SimFixture.h"
#include "support/SimpleCommands.h"
#include "support/Tap.h"

#include "cards/CardLayout.h"
#include "trainer/CardPunch.h"
#include "trainer/StationSimulatorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {
sim::Card freshCompetitorCard() {
    sim::Card card;
    card.set(4, "05000000");
    return card;
}
} // namespace

TEST(TrainerCardPunch, RecordsFollowEachOtherFromCellFiveAndAdvanceTheIndex) {
    sim::Card card = freshCompetitorCard();
    EXPECT_EQ(CardPunch::Punch(card, CardLayout::StartCode, 10, 0, 4), 5);
    EXPECT_EQ(CardPunch::Punch(card, 31, 10, 15, 2), 6);
    EXPECT_EQ(CardPunch::Punch(card, CardLayout::FinishCode, 23, 59, 59), 7);
    // The index ends at 7, the last cell written, not the next free one.
    EXPECT_EQ(card.text(4), "07000000");
    EXPECT_EQ(card.text(5), "F1100004");
    // The code byte is plain hex, so 31 reads 1F, while the time bytes read as decimal digits:
    // 10:15:02 gives 101502.
    EXPECT_EQ(card.text(6), "1F101502");
    EXPECT_EQ(card.text(7), "F0235959");
}

TEST(TrainerCardPunch, FullCardTakesNoMoreRecords) {
    sim::Card card = freshCompetitorCard();
    for (int i = 5; i < sim::CardCells; ++i)
        ASSERT_EQ(CardPunch::Punch(card, 31, 10, 0, 0), i);
    // The copy shows that the refused punch changes nothing, neither a cell nor the index.
    const sim::Card full = card;
    EXPECT_EQ(CardPunch::Punch(card, 32, 10, 0, 0), -1);
    EXPECT_EQ(card.cells, full.cells);
}

TEST(TrainerCardPunch, ClearingEmptiesThePunchCellsAndLeavesItsOwnRecord) {
    sim::Card card = freshCompetitorCard();
    card.set(3, "11000000");
    // Ten punches fill cells 5 to 14, so Clear has old records to wipe beyond the one cell it
    // rewrites.
    for (int i = 0; i < 10; ++i)
        CardPunch::Punch(card, 31, 10, 0, i);
    CardPunch::Clear(card, 9, 5, 30);
    EXPECT_EQ(card.text(3), "11000000");
    EXPECT_EQ(card.text(4), "05000000");
    EXPECT_EQ(card.text(5), "F3090530");
    for (int i = 6; i < sim::CardCells; ++i)
        EXPECT_EQ(card.text(i), "00000000") << i;
}

// The main window and the simulator window shown, the simulator active for typing.
class TrainerWindow : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        simulator = std::make_unique<StationSimulatorWindow>(*master);
        showAndLayOut();
        simulator->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(simulator.get()));
        ASSERT_TRUE(activate(simulator.get()));
    }
    void TearDown() override {
        // The window goes before the base fixture's teardown: it holds a reference to the station,
        // and its timer keeps reading it.
        simulator.reset();
        SimFixture::TearDown();
    }
    QString shownCell(int cell) const { return simulator->CellTable->item(cell, 1)->text(); }

    std::unique_ptr<StationSimulatorWindow> simulator;
};

TEST_F(TrainerWindow, PunchesAtATypedTimeShowInTheCellTable) {
    master->card().set(4, "05000000");
    ASSERT_FALSE(simulator->TypedTime->isChecked());
    // PunchTime is disabled until this box is ticked, so the tap must come before the typing.
    ASSERT_TRUE(tap(simulator->TypedTime));
    ASSERT_TRUE(typeTime(simulator->PunchTime, QTime(11, 22, 33)));
    ASSERT_EQ(simulator->PunchTime->time(), QTime(11, 22, 33));
    ASSERT_TRUE(chooseItem(simulator->PunchRole, 0)); // Control
    ASSERT_TRUE(typeOver(simulator->ControlNumber, QStringLiteral("45")));
    ASSERT_TRUE(tap(simulator->PunchButton));
    ASSERT_TRUE(chooseItem(simulator->PunchRole, 2)); // Finish
    ASSERT_TRUE(tap(simulator->PunchButton));
    // 45 is 2D in hex; both records carry the typed 11:22:33.
    EXPECT_EQ(master->card().text(5), "2D112233");
    EXPECT_EQ(master->card().text(6), "F0112233");
    EXPECT_EQ(shownCell(5), "2D112233");
    EXPECT_EQ(shownCell(4), "06000000");
}

TEST_F(TrainerWindow, CardOffAndOnAndUnplug) {
    ASSERT_TRUE(tap(simulator->TakeCardButton));
    EXPECT_FALSE(master->hasCard());
    EXPECT_FALSE(simulator->PunchButton->isEnabled());
    EXPECT_EQ(simulator->StationState->text(), "No card on the station");
    EXPECT_EQ(shownCell(0), "");
    ASSERT_TRUE(tap(simulator->LayCardButton));
    EXPECT_TRUE(master->hasCard());
    // A new card has index 0, below the first punch cell; Punch would start it at cell 5.
    EXPECT_EQ(shownCell(4), "00000000");
    ASSERT_TRUE(tap(simulator->PlugButton));
    EXPECT_FALSE(master->attached());
    EXPECT_EQ(simulator->StationState->text(), "Master station unplugged");
    ASSERT_TRUE(tapBeep(*form));
    EXPECT_EQ(master->stats().beeps, 0);
    ASSERT_TRUE(tap(simulator->PlugButton));
    EXPECT_TRUE(master->attached());
}

TEST_F(TrainerWindow, EachBeepOfTheStationFlashesOnce) {
    EXPECT_EQ(simulator->BeepsSeen(), 0);
    ASSERT_TRUE(tapBeep(*form));
    // The direct call avoids waiting for the timer. If the timer has already run, the counts are
    // equal and this call does not flash again.
    simulator->Refresh(); // the poll's tick
    EXPECT_EQ(simulator->BeepsSeen(), 1);
    EXPECT_TRUE(simulator->BeepLight->styleSheet().contains("0, 255, 0"));
}
