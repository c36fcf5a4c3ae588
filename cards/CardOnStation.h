#pragma once

#include "model/CardIdentity.h"

#include <QString>

#include <cstdint>
#include <optional>

class CardCells;

// What a card on the station holds before "Write" or "Format Card" overwrite it: whose it is and how
// many punch records it carries.
struct CardOnStation {
    CardIdentity identity;         // cells 1 and 3: which card it is
    std::optional<int32_t> number; // the competitor number of cell 3; none when it holds 0
    int punches = 0;               // the punch record cells the record end index spans
};

// Reads cells 1, 3 and 4 inside the caller's connection; cell 5 as well
// when the record end index leaves it open whether cell 5 holds a record (a card just written carries
// index 5 and an empty cell 5). Nothing when a read fails: the operation stops at it.
std::optional<CardOnStation> ReadCardOnStation(CardCells &cells);

// "Card 110 holds 3 punches that were not read out. Overwrite?", in the operator's language.
QString OverwriteQuestionText(const CardOnStation &card);
