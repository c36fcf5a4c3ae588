#pragma once

#include "receipts/SlipContent.h"

struct EventInfo;
struct KeptResult;

// The slip of a kept result as it was read: the event, the number and the punches with their times, one
// row each. The verdict, the entry and the course's rows are laid over it by whoever judged the readout.
SlipContent SlipFromResult(const KeptResult &result, const EventInfo &event);

// What makes a readout the same readout: the card, its number as read and its punches. A card read again
// (after a restart, or sent again) has the same key; a card that ran again has other punches.
QString ReadoutKey(const KeptResult &result);
