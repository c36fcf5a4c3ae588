#pragma once

#include "receipts/SlipContent.h"

struct Verdict;

// Lays what the finish said of a readout over its slip: the entry's name, class and organisation; the
// start, finish and running time; the verdict; and, when the readout was checked against a course, the
// course's controls in order (missing ones marked) with the extra punches below. A readout that was not
// checked against a course keeps its punches as read.
void LayVerdictOnSlip(SlipContent &slip, const Verdict &verdict);
