#pragma once

#include "sim/SimStation.h"

// What a station at a control does to a card that touches it, for the trainer. Station codes and cells
// are those of CardLayout.
namespace CardPunch {

// Writes a punch record (station code, then hour, minute and second as BCD) into the next punch cell
// and advances the record end index (byte 0 of cell 4). A fresh card (index 5, cell 5 empty) takes its
// first record in cell 5. Returns the cell written, or -1 when the card is full.
int Punch(sim::Card &card, int code, int hour, int minute, int second);
// A Clearing station empties the punch cells 5 to 63, sets the index to 5 and records its own punch in
// cell 5.
void Clear(sim::Card &card, int hour, int minute, int second);

} // namespace CardPunch
