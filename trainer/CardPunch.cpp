/*
 * Writes punch records into a card held in memory: Punch appends after the last used cell, Clear
 * restarts the list, and both leave the index on the cell written last.
 */
#include "trainer/CardPunch.h"

#include "cards/CardLayout.h"

namespace CardPunch {
namespace {

using CardLayout::FirstPunchCell;
using CardLayout::IndexCell;

// Puts the tens in the high half byte: 59 gives 5 * 16 + 9 = 0x59. Holds for 0 to 99.
uint8_t bcd(int value) {
    return static_cast<uint8_t>((value / 10) * 16 + value % 10);
}

void writeRecord(sim::Card &card, int cell, int code, int hour, int minute, int second) {
    card.cells[cell] = {static_cast<uint8_t>(code), bcd(hour), bcd(minute), bcd(second)};
}

} // namespace

int Punch(sim::Card &card, int code, int hour, int minute, int second) {
    int index = card.cells[IndexCell][0];
    if (index < FirstPunchCell)
        index = FirstPunchCell;
    else if (index < sim::CardCells && card.cells[index][0] != 0)
        ++index;
    // Index 63 with cell 63 used becomes 64, so a full card returns before anything is written.
    if (index >= sim::CardCells)
        return -1;
    writeRecord(card, index, code, hour, minute, second);
    card.cells[IndexCell][0] = static_cast<uint8_t>(index);
    return index;
}

void Clear(sim::Card &card, int hour, int minute, int second) {
    for (int cell = FirstPunchCell; cell < sim::CardCells; ++cell)
        card.cells[cell] = {};
    writeRecord(card, FirstPunchCell, CardLayout::ClearingCode, hour, minute, second);
    card.cells[IndexCell][0] = FirstPunchCell;
}

} // namespace CardPunch
