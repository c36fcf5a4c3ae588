// The command cards against the simulated station: one word in cell 4, nothing else touched.
#include "support/CardsStation.h"
#include "support/TapOnPage.h"

#include "widgets/Panel.h"

#include <QLineEdit>

namespace {

using ModeCommands = CardsStation;

TEST_F(ModeCommands, EachPanelWritesItsWordIntoCellFourOnly) {
    // Member pointers let one loop tap each panel on the fixture's form.
    const std::pair<ButtonPanel * TForm1::*, const char *> commands[] = {
        {&TForm1::SAactON, "05020000"},
        {&TForm1::SAactOff, "03030303"},
        {&TForm1::SUtest, "05050505"},
    };
    for (const auto &[panel, word] : commands) {
        SCOPED_TRACE(word);
        // A competitor card keeps its number and records.
        station().layCard(sim::Card{});
        setCells({{1, "00090530"}, {3, "913D0000"}, {4, "07000000"}, {5, "1F101502"}, {6, "F0104217"}});
        // A copy taken before the tap, with only cell 4 changed, is what the whole card is
        // compared with afterwards.
        sim::Card expected = station().card();
        expected.set(4, word);
        // The beep count runs on through the loop, so each command is judged by its increase.
        const int beepsBefore = beeps();
        ASSERT_TRUE(tapOnPage(*form, form.get()->*panel));
        LetTheBeepEnd(*form);
        EXPECT_EQ(cell(4), word);
        EXPECT_EQ(written(), std::vector<int>{4});
        for (int i = 0; i < sim::CardCells; ++i)
            ASSERT_EQ(cell(i), expected.text(i)) << "cell " << i;
        EXPECT_EQ(beeps(), beepsBefore + 1);
        EXPECT_EQ(form->CellToWrite->text(), "04");
        EXPECT_EQ(form->CellToRead->text(), "04");
        // Cell 4 held "07000000" before the tap, so a value left from before the write would fail
        // here.
        EXPECT_EQ(form->ValueRead->text(), word);
        EXPECT_FALSE(form->services().station().isOpen());
    }
}

} // namespace
