#pragma once

#include "receipts/SlipContent.h"

#include <QStringList>

// The paper and the characters a line holds: 32 at 58 mm, 42 or 48 at 80 mm (the printer's font A or
// its narrower font).
enum class SlipWidth { Mm58Columns32, Mm80Columns42, Mm80Columns48 };

int ColumnsOf(SlipWidth width);
int PaperMmOf(SlipWidth width);

// The slip as lines of at most `columns` characters, top to bottom.
QStringList SlipLines(const SlipContent &slip, int columns);
