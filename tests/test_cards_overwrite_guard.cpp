// "Write" and "Format Card" ask before they overwrite punches this installation never read out: the
// question, its two answers, the cards that need none, the setting that turns it off, and the reads before
// the question meeting the station's faults.
#include "support/CardsStation.h"
#include "support/FreshDatabase.h"
#include "support/ReaderFixture.h"
#include "support/Tap.h"
#include "support/TapOnPage.h"

#include "app/OperationLogPage.h"

#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"
#include "storage/OperationJournal.h"
#include "storage/ReadOutCards.h"
#include "model/CardIdentity.h"
#include "model/TimeSource.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <map>
#include <string>

namespace {

using Cells = std::map<int, std::string>;

// Card 110, written at 10:10:10, punched at Start, control 31 and Finish; never read out here.
const Cells ThreeUnreadPunches = {{1, "00101010"}, {3, "6E000000"}, {4, "07000000"},
                                  {5, "F1100000"}, {6, "1F100512"}, {7, "F0101530"}};
// Pairs the texts of cells 1 and 3 that ThreeUnreadPunches puts on the card. 6E is 110 in
// hexadecimal, the number the question and the outcome lines show. Keep both in step with the
// table above, or the card no longer counts as the recorded one.
const CardIdentity Card110{QStringLiteral("00101010"), QStringLiteral("6E000000")};
// The count follows from cell 4, whose first byte names the last used cell: 07 means cells 5, 6
// and 7, so 7 - 4 = 3 punches.
const char *const ThreePunchesQuestion = "Card 110 holds 3 punches that were not read out. Overwrite?";

// One of the two buttons that overwrite a card, with what each should leave behind. The button is
// a pointer to member, so the constants can exist before a form does, and press() binds them to
// the current form.
struct Press {
    const char *name;
    ButtonPanel *TForm1::*button;
    const char *notDone; // the outcome line when the operator keeps the punches
    const char *done;    // the outcome line once the card is overwritten
    // Writing runs from cell 1 up to this one, so it gives both the expected cell range and the
    // number of exchanges.
    int lastCell;        // the last cell written
};

// Tests tell the two presses apart by address (&p == &Write), so cases must point to these objects
// and never hold copies of them.
const Press Write{"Write", &TForm1::NumberWrite, "Not written: its punches were not read out",
                  "Card 110 written", 6};
const Press Format{"Format", &TForm1::FormatCard, "Not formatted: its punches were not read out",
                   "Card 110 formatted", 63};

// Each test starts on an empty database of its own: no card read out, the question on.
class OverwriteGuard : public CardsStation {
protected:
    void SetUp() override {
        // Removed before the base set-up, so the window made there finds neither cards read out
        // nor a setting left by an earlier run.
        RemoveDefaultDatabase();
        CardsStation::SetUp();
        // The expected ranges and outcome lines in this file hold for this box unticked and number
        // 110 in the field.
        ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
        ASSERT_TRUE(typeInto(form->NumToWrite, QStringLiteral("110")));
    }
    void TearDown() override {
        // The base is torn down first, so the database file is removed only after the window that
        // used it has gone.
        CardsStation::TearDown();
        RemoveDefaultDatabase();
    }

    void press(const Press &p) {
        // A test may press twice, and the beep of the first operation has to be over before the
        // next one starts.
        LetTheBeepEnd(*form);
        // A failed ASSERT_TRUE leaves only this helper; the calling test runs on and fails at its
        // next checks.
        ASSERT_TRUE(tap(form.get()->*p.button));
    }
    TouchQuestion &question() { return *form->OPquestion; }
    // Whether the setting's box on the operation log page is ticked: the page opened and left again.
    bool settingOnLogPage() {
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns bool.
        EXPECT_TRUE(tapOnPage(*form, form->OPlog));
        const bool on = form->OPaskOverwrite->isChecked();
        EXPECT_TRUE(tap(form->OperationLog->Return));
        return on;
    }
    // The same box ticked or unticked on the page.
    void setSettingOnLogPage(bool on) {
        ASSERT_TRUE(tapOnPage(*form, form->OPlog));
        ASSERT_TRUE(setTicked(form->OPaskOverwrite, on));
        ASSERT_TRUE(tap(form->OperationLog->Return));
    }
    std::vector<OperationRecord> journal() const { return form->services().journalInUse()->records(); }

    // Nothing reached the card but reads, nothing sounded, and the station is free again.
    void expectNothingWritten(const sim::Card &before) {
        // The caller must copy the card before the press, or after a swap, for this comparison to
        // mean something. It serves both while the question shows and after Cancel: the question
        // does not keep the station open or the two buttons disabled while it waits.
        EXPECT_TRUE(written().empty());
        EXPECT_EQ(station().card().cells, before.cells);
        EXPECT_EQ(beeps(), 0);
        EXPECT_FALSE(station().isOpen());
        EXPECT_TRUE(form->NumberWrite->isEnabled());
        EXPECT_TRUE(form->FormatCard->isEnabled());
    }
};

struct QuestionCase {
    const char *name;
    Cells cells;
    const Press *press;
    const char *question; // null: written at once
    // Cells 1, 3 and 4 are read in that order, which makes three. When cell 4 names cell 5 as the
    // last one, cell 5 is read too, because only its content tells one punch from a card just
    // written: four reads.
    int reads;            // exchanges before the first write, or before the question
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of QuestionCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const QuestionCase &c, std::ostream *out) {
    *out << c.name;
}

// The index in cell 4 decides most cases: 07 gives three punches, 05 gives one if cell 5 is
// filled, and 00 gives none. OnePunchNoNumber has zero in cell 3, so the question says "This card"
// instead of a number, and uses the singular.
const QuestionCase QuestionCases[] = {
    {"ThreePunches", ThreeUnreadPunches, &Write, ThreePunchesQuestion, 3},
    {"FormatThreePunches", ThreeUnreadPunches, &Format, ThreePunchesQuestion, 3},
    {"OnePunchNoNumber",
     {{3, "00000000"}, {4, "05000000"}, {5, "1F100512"}},
     &Write,
     "This card holds 1 punch that was not read out. Overwrite?",
     4},
    // A card just written carries index 5 over an empty cell 5.
    {"JustWritten", {{3, "6E000000"}, {4, "05000000"}, {5, "00000000"}}, &Write, nullptr, 4},
    {"Blank", {{4, "00000000"}}, &Write, nullptr, 3},
    {"FormatBlank", {{4, "00000000"}}, &Format, nullptr, 3},
    {"SettingCard", {{4, "00010000"}}, &Write, nullptr, 3},
};

// The fixture already brings the test base class, so only the parameter interface is added.
class OverwriteQuestion : public OverwriteGuard, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(OverwriteQuestion, AsksOnlyForPunchesNeverReadOut) {
    const QuestionCase &c = GetParam();
    setCells(c.cells);
    // A copy, since the station's own card changes with each write.
    const sim::Card before = station().card();
    press(*c.press);

    if (c.question) {
        ASSERT_TRUE(question().isAsking());
        EXPECT_FALSE(question().isHidden());
        EXPECT_EQ(question().text(), c.question);
        EXPECT_EQ(question().yesButton()->Caption(), "Overwrite");
        EXPECT_EQ(question().noButton()->Caption(), "Cancel");
        // The reads are all that has passed so far; a higher count would mean that more was
        // exchanged before the operator answered.
        EXPECT_EQ(station().stats().exchanges, c.reads);
        expectNothingWritten(before);
        EXPECT_TRUE(journal().empty()) << "the answer tells how the operation ended";
    } else {
        EXPECT_FALSE(question().isAsking());
        EXPECT_EQ(written(), CellRange(1, c.press->lastCell));
        // Each written cell takes two exchanges on top of the reads. JustWritten with Write makes
        // 4 + 2 * 6 = 16, FormatBlank 3 + 2 * 63 = 129.
        EXPECT_EQ(station().stats().exchanges, c.reads + 2 * c.press->lastCell);
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(journal().size(), 1u);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cards, OverwriteQuestion, ::testing::ValuesIn(QuestionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The parameter is a pointer, which keeps the address comparison with &Write valid.
class OverwriteAnswer : public OverwriteGuard, public ::testing::WithParamInterface<const Press *> {};

TEST_P(OverwriteAnswer, CancelKeepsTheCardAsItIs) {
    const Press &p = *GetParam();
    setCells(ThreeUnreadPunches);
    const sim::Card before = station().card();
    press(p);
    ASSERT_TRUE(question().isAsking());
    ASSERT_TRUE(tap(question().noButton()));

    EXPECT_TRUE(question().isHidden());
    expectNothingWritten(before);
    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Failed);
    EXPECT_EQ(form->OPoutcome->text(), p.notDone);
    const std::vector<OperationRecord> rows = journal();
    // Cancel ends the operation as a failure with one row, whose reason is the part of the outcome
    // line after the colon.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].succeeded);
    EXPECT_EQ(rows[0].reason, "its punches were not read out");
    // A refused write leaves no entry in the number history, and the number stays in the field for
    // another try.
    EXPECT_EQ(form->WrNumHist->count(), 0);
    EXPECT_EQ(form->NumToWrite->text(), "110");
}

TEST_P(OverwriteAnswer, OverwriteWritesTheCardAsWithoutQuestion) {
    const Press &p = *GetParam();
    setCells(ThreeUnreadPunches);
    press(p);
    ASSERT_TRUE(question().isAsking());
    ASSERT_TRUE(tap(question().yesButton()));

    EXPECT_FALSE(question().isAsking());
    EXPECT_EQ(written(), CellRange(1, p.lastCell));
    // Cell 1 takes the time of writing, 09:05:30 as 00 09 05 30, in place of the old 10:10:10.
    EXPECT_EQ(cell(1), "00090530");
    // Write stores the number from the field, 110 as 6E; Format leaves the number zero.
    EXPECT_EQ(cell(3), &p == &Write ? "6E000000" : "00000000");
    // Both presses end with index 5 over an empty cell 5, the state of the JustWritten case, so
    // the card would not be asked about again.
    EXPECT_EQ(cell(4), "05000000");
    EXPECT_EQ(cell(5), "00000000");
    EXPECT_EQ(beeps(), 1);
    // The connection is checked only after the beep has ended, as the beep goes through the
    // station as well.
    LetTheBeepEnd(*form);
    EXPECT_FALSE(station().isOpen());
    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Succeeded);
    EXPECT_EQ(form->OPoutcome->text(), p.done);
    const std::vector<OperationRecord> rows = journal();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].succeeded);
    // Only Write adds a number to the history; formatting assigns none.
    EXPECT_EQ(form->WrNumHist->count(), &p == &Write ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, OverwriteAnswer, ::testing::Values(&Write, &Format),
                         [](const auto &info) { return std::string(info.param->name); });

TEST_F(OverwriteGuard, ACardReadOutHereIsWrittenAtOnce) {
    setCells(ThreeUnreadPunches);
    // Recorded directly in the store, in place of a real read-out, before the press looks the card
    // up.
    ASSERT_TRUE(form->services().readOutCards().record(Card110));
    press(Write);
    EXPECT_FALSE(question().isAsking());
    EXPECT_EQ(written(), CellRange(1, 6));
    EXPECT_EQ(beeps(), 1);

    // Another card with the same punches is still asked about.
    setCells({{1, "00101011"}, {4, "07000000"}});
    // Cell 1 is now 10:10:11, one second off the recorded 10:10:10, and that alone makes it a
    // different card.
    press(Write);
    EXPECT_TRUE(question().isAsking());
}

// A card swapped in while the question shows is read again and asked about, never written blind.
TEST_F(OverwriteGuard, OverwriteOnASwappedCardAsksAboutThatCard) {
    setCells(ThreeUnreadPunches);
    press(Write);
    ASSERT_TRUE(question().isAsking());
    station().layCard(sim::Card{});
    // Cell 1 equals that of the first card, so only the number tells the two apart: 6F is 111.
    // Index 06 gives 6 - 4 = 2 punches, in cells 5 and 6.
    setCells({{1, "00101010"}, {3, "6F000000"}, {4, "06000000"}, {5, "F1100000"}, {6, "F0101530"}});
    const sim::Card swapped = station().card();
    ASSERT_TRUE(tap(question().yesButton()));

    // The first Overwrite counted for card 110 only, so it leads to a new question and leaves card
    // 111 untouched.
    ASSERT_TRUE(question().isAsking());
    EXPECT_EQ(question().text(), "Card 111 holds 2 punches that were not read out. Overwrite?");
    expectNothingWritten(swapped);
    EXPECT_TRUE(journal().empty());

    // Now the card found is the one the question named, so the write goes through and 110 from the
    // field replaces 111.
    ASSERT_TRUE(tap(question().yesButton()));
    EXPECT_EQ(written(), CellRange(1, 6));
    EXPECT_EQ(cell(3), "6E000000");
    EXPECT_EQ(form->WrNumHist->count(), 1);
}

TEST_F(OverwriteGuard, TheSettingOffWritesAtOnceWithoutReadingFirst) {
    setSettingOnLogPage(false);
    setCells(ThreeUnreadPunches);
    press(Write);
    EXPECT_FALSE(question().isAsking());
    EXPECT_EQ(written(), CellRange(1, 6));
    // Six cells at two exchanges each; with the question on, the same card would take three reads
    // more.
    EXPECT_EQ(station().stats().exchanges, 12) << "as many as before the question existed";
    EXPECT_EQ(beeps(), 1);

    // Kept: the next run of the program does not ask either.
    WindowFixture::TearDown();
    // Called on WindowFixture directly, because the set-up of OverwriteGuard would remove the
    // database and the saved setting with it.
    WindowFixture::SetUp();
    showAndLayOut();
    EXPECT_FALSE(settingOnLogPage());
}

TEST_F(OverwriteGuard, UntickedInTheQuestionItStaysOffUntilTurnedOnOnTheLogPage) {
    setCells(ThreeUnreadPunches);
    press(Write);
    ASSERT_TRUE(question().isAsking());
    EXPECT_TRUE(form->OPquestionAsk->isVisibleTo(form->OPquestion));
    EXPECT_TRUE(form->OPquestionAsk->isChecked());
    // The box is unticked and the question then refused: the setting is saved whichever answer
    // follows, while the answer still decides about this card.
    ASSERT_TRUE(setTicked(form->OPquestionAsk, false));
    ASSERT_TRUE(tap(question().noButton()));
    EXPECT_TRUE(written().empty()) << "the answer still counts";
    EXPECT_FALSE(settingOnLogPage());

    // The card still holds the same unread punches, so only the setting can explain that nothing
    // is asked.
    press(Write);
    EXPECT_FALSE(question().isAsking());
    EXPECT_EQ(written(), CellRange(1, 6));

    setSettingOnLogPage(true);
    // The write before has cleared the punches, so they are laid again to give the question a
    // cause.
    setCells(ThreeUnreadPunches);
    press(Write);
    EXPECT_TRUE(question().isAsking());
    EXPECT_TRUE(form->OPquestionAsk->isChecked());
}

// The reads before the question end the operation as the write would have ended: the same reason, no
// question, nothing written, at most one read waiting its time-out.
struct ReadFault {
    const char *name;
    // Run on the simulated station after the card is filled and just before the press, so the
    // fault meets the guard's own reads.
    std::function<void(sim::Station &)> arrange;
    const Press *press;
    const char *line;
};

void PrintTo(const ReadFault &f, std::ostream *out) {
    *out << f.name;
}

// The cells named in the lines follow the read order 1, 3, 4. After two reads the next is cell 4;
// after one it is cell 3. No reply at cell 1 reads as no card at all, while at a later cell the
// card was there and has been taken away.
const ReadFault ReadFaults[] = {
    {"NoCard", [](sim::Station &s) { s.removeCard(); }, &Write, "Not written: no card on the station"},
    {"NoStation", [](sim::Station &s) { sim::Bus::instance().detach(s); }, &Write,
     "Not written: no station found"},
    {"NoReplyAtCell1", [](sim::Station &s) { s.setFault(sim::Fault::NoReply, 1); }, &Write,
     "Not written: no card on the station"},
    {"NoReplyAtCell4", [](sim::Station &s) { s.setFault(sim::Fault::NoReply, 4); }, &Format,
     "Not formatted: card taken away at cell 4"},
    {"ShortReplyAtCell3", [](sim::Station &s) { s.setFault(sim::Fault::ShortReply, 3); }, &Write,
     "Not written: a reply that did not belong at cell 3"},
    {"LateReplyAtCell4", [](sim::Station &s) { s.setFault(sim::Fault::LateReply, 4); }, &Write,
     "Not written: card taken away at cell 4"},
    {"OtherCellReplyAtCell1", [](sim::Station &s) { s.setFault(sim::Fault::OtherCellReply, 1); }, &Format,
     "Not formatted: a reply that did not belong at cell 1"},
    {"CardRemovedAfterTwoReads", [](sim::Station &s) { s.removeCardAfter(2); }, &Write,
     "Not written: card taken away at cell 4"},
    {"UnpluggedAfterOneRead", [](sim::Station &s) { s.unplugAfter(1); }, &Format,
     "Not formatted: station unplugged at cell 3"},
};

class OverwriteGuardReads : public OverwriteGuard, public ::testing::WithParamInterface<ReadFault> {};

TEST_P(OverwriteGuardReads, FailAsTheWriteWouldHave) {
    const ReadFault &f = GetParam();
    setCells(ThreeUnreadPunches);
    // Copied before the fault is arranged, since some faults take the card off the station.
    const sim::Card before = station().card();
    f.arrange(station());
    press(*f.press);

    EXPECT_FALSE(question().isAsking());
    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Failed);
    EXPECT_EQ(form->OPoutcome->text(), f.line);
    // Unlike a pending question, a failed read ends the operation, so its row is there at once.
    EXPECT_EQ(journal().size(), 1u);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(station().card().cells, before.cells);
    EXPECT_EQ(beeps(), 0);
    EXPECT_FALSE(form->services().station().isOpen());
    EXPECT_LE(station().stats().totalWait.count(), 200) << "ms; one time-out at most";
}

INSTANTIATE_TEST_SUITE_P(Faults, OverwriteGuardReads, ::testing::ValuesIn(ReadFaults),
                         [](const auto &info) { return std::string(info.param.name); });

// The reader cycle notes each card it read whole; "Write" then overwrites that card without asking.
class OverwriteAfterReading : public ReaderCycleFixture {
protected:
    void SetUp() override {
        RemoveDefaultDatabase();
        ReaderCycleFixture::SetUp();
        // Timer2 drives the clock; stopped, it cannot move the time that the test sets with
        // ShowClockAt.
        form->Timer2->stop();
        // Set Card is made ready on the Hardware Setup page, then the reader page is opened again.
        ASSERT_TRUE(bringIntoView(*form, form->WriteNumberClear));
        ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
        ASSERT_TRUE(typeInto(form->NumToWrite, QStringLiteral("110")));
        ASSERT_TRUE(bringIntoView(*form, form->ERnumber));
    }
    void TearDown() override {
        ReaderCycleFixture::TearDown();
        // The time source is shared by the whole process, so a clock set by a test must not reach
        // the tests after it.
        TimeSource::UseSystemClock();
        RemoveDefaultDatabase();
    }
};

TEST_F(OverwriteAfterReading, ACardTheReaderReadIsWrittenAtOnce) {
    // Cells 1 and 3 are those of Card110, so the reader cycle has to record exactly that identity.
    master->layCard(CompetitorCard("00101010", "6E000000", "07000000", {"F1100000", "1F100512", "F0101530"}));
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(form->services().readOutCards().contains(Card110));

    // Set after the reading, so that cell 1 below shows the time of the write.
    ShowClockAt(*form, QStringLiteral("09:05:30"));
    ASSERT_TRUE(tapOnPage(*form, form->NumberWrite));
    EXPECT_FALSE(form->OPquestion->isAsking());
    EXPECT_EQ(master->writtenCells(), CellRange(1, 6));
    EXPECT_EQ(master->card().text(1), "00090530");
    EXPECT_EQ(master->stats().beeps, 1);
}

} // namespace
