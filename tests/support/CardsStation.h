#pragma once

#include "support/SimFixture.h"

#include <map>
#include <string>
#include <vector>

// The window, shown, active and laid out for taps, with a simulated master station whose card holds a
// marker value in every cell, so that a cell the operation did not write is told apart from one it zeroed.
// The clock stands still at 09:05:30.
class CardsStation : public SimFixture {
protected:
    static constexpr const char *Untouched = "A5A5A5A5";
    static constexpr const char *ClockText = "09:05:30";

    void SetUp() override;
    void TearDown() override;

    sim::Station &station() { return *master; }
    // Sets cells of the card on the station, by index, from their eight hexadecimal digits.
    void setCells(const std::map<int, std::string> &cells);
    std::string cell(int index) const { return master->card().text(index); }
    int beeps() const { return master->stats().beeps; }
    // Cell indexes stored since the card was laid, in order.
    std::vector<int> written() const { return master->writtenCells(); }
};

// Taps "Overwrite" when "Write" or "Format Card" asks before overwriting punches: for tests of what
// happens to the card once the operator agrees.
void OverwriteIfAsked(TForm1 &form);
// Sets the time source to `hhmmss` today and makes the window's clock show it through one tick; both stay
// there (Timer2 stopped) until the time source is given back.
void ShowClockAt(TForm1 &form, const QString &hhmmss);

// Cells first..last, in order.
std::vector<int> CellRange(int first, int last);
