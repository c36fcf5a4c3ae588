// "Check" against the simulated station: the grid it fills and the beep that tells success.
#include "support/CardsStation.h"
#include "support/Tap.h"

#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

class CardCheck : public CardsStation {
protected:
    // Waits for the beep to end, so that the beep count and the connection are settled when the
    // test looks at them.
    void check() {
        ASSERT_TRUE(tap(form->CheckU));
        LetTheBeepEnd(*form);
    }

    // The grid's data rows up to the last one that names a station, gaps included.
    Rows rows() const {
        Rows all;
        for (int row = 1; row < form->CUgrid->RowCount(); ++row)
            all.emplace_back(form->CUgrid->Cells(0, row), form->CUgrid->Cells(1, row));
        // Drops only the empty rows at the end. One between two records stays and makes the
        // comparison fail, which is how a gap in the list is noticed.
        while (!all.empty() && all.back().first.isEmpty() && all.back().second.isEmpty())
            all.pop_back();
        return all;
    }
};

// Cells are given by their number on the card, and rows as the pair of texts the grid should show,
// without the header.
struct CheckCase {
    const char *name;
    std::map<int, std::string> cells;
    Rows rows;
};

const QString Start = QStringLiteral("   Start");
const QString Finish = QStringLiteral("   Finish");

// A record is a code byte and three time bytes. "1F101502" shows as 31, the decimal value of 1F,
// and 10:15:02, the time bytes' own digits. Cell 4 starts with the index of the last record, so
// "3F" in the full card reaches cell 63.
const CheckCase CheckCases[] = {
    {"RecordsWithGapsListWithoutGaps",
     {{4, "09000000"}, {5, "1F101502"}, {6, "00000000"}, {7, "20101633"}, {8, "00000000"}, {9, "21101801"}},
     {{"31", "10:15:02"}, {"32", "10:16:33"}, {"33", "10:18:01"}}},
    // Old records past cell 6 are not read: the index ends the list.
    {"FreshCompetitorCardListsNothing", {{4, "05000000"}, {5, "00000000"}, {7, "1F101502"}}, {}},
    {"StartAndFinishShowTheirCaptions",
     {{4, "06000000"}, {5, "F1100004"}, {6, "F0104217"}},
     {{Start, "10:00:04"}, {Finish, "10:42:17"}}},
    {"NumberWritingAndClearingCodesShowAsNumbers",
     {{4, "06000000"}, {5, "F2090000"}, {6, "F3090100"}},
     {{"242", "09:00:00"}, {"243", "09:01:00"}}},
    {"TimeByteThatIsNotBcdKeepsItsDigits", {{4, "05000000"}, {5, "1F0C3000"}}, {{"31", "0C:30:00"}}},
    // A setting card's index is 0: nothing is read after cell 4.
    {"IndexBelowFiveReadsNoRecord", {{4, "00010000"}, {5, "1F101502"}}, {}},
    {"FullCard", {{4, "3F000000"}, {63, "1F235959"}}, {{"31", "23:59:59"}}},
};

TEST_F(CardCheck, ListsTheCardsRecordsAndBeeps) {
    for (const CheckCase &c : CheckCases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh card; otherwise cells set by the case before would still be on
        // it.
        station().layCard(sim::Card{});
        setCells(c.cells);
        const int beepsBefore = beeps();
        // A list from an earlier check is emptied first.
        form->CUgrid->setCells(0, 50, QStringLiteral("stale"));
        check();
        EXPECT_EQ(rows(), c.rows);
        // The count runs on through all the cases, so only the difference tells that this check
        // beeped once.
        EXPECT_EQ(beeps(), beepsBefore + 1);
        EXPECT_FALSE(form->services().station().isOpen());
        // Check only reads: it must leave the card as it was.
        EXPECT_TRUE(written().empty());
    }
}

TEST_F(CardCheck, ReadsCellFourThenEachCellUpToTheIndex) {
    setCells({{4, "07000000"}, {5, "00000000"}, {6, "00000000"}, {7, "00000000"}});
    check();
    EXPECT_EQ(station().stats().exchanges, 4); // cells 4, 5, 6, 7
    // The fields show the last cell read, which is the one the index names.
    EXPECT_EQ(form->CellToRead->text(), "07");
    EXPECT_EQ(form->ValueRead->text(), "00000000");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(CardCheck, FailureKeepsTheRowsReadSoFarForTheExport) {
    // The index 14 is hexadecimal, so the records should run from cell 5 to cell 20; the fault at
    // cell 10 ends the reading halfway.
    setCells({{4, "14000000"}, {5, "F1100004"}, {6, "00000000"}, {7, "1F101502"}, {9, "20101633"}});
    for (int i = 10; i <= 20; ++i)
        setCells({{i, "21101801"}});
    station().setFault(sim::Fault::NoReply, 10);
    check();
    // Cell 6 is empty and left out. Cell 8 is not set by this test and still holds A5 in every
    // byte, so it is listed as 165 (A5 in decimal) with the time A5:A5:A5.
    EXPECT_EQ(rows(),
              (Rows{{Start, "10:00:04"}, {"31", "10:15:02"}, {"165", "A5:A5:A5"}, {"32", "10:16:33"}}));
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(form->ValueRead->text(), QString());

    ASSERT_TRUE(tap(form->CopyCUgrid));
    // Each row is copied as its two texts with a tab between them and a line end after it, the
    // last row included. The captions keep their leading spaces.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("   Start\t10:00:04\r\n31\t10:15:02\r\n165\tA5:A5:A5\r\n32\t10:16:33\r\n"));
}

TEST_F(CardCheck, NoCardEmptiesTheGridAndDoesNotBeep) {
    // A row left by an earlier check, which must not be taken for this card's.
    form->CUgrid->setCells(0, 1, QStringLiteral("31"));
    station().removeCard();
    check();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(beeps(), 0);
}

} // namespace
