#pragma once

#include <QString>

#include <vector>

class CardCells;

// One punch record of a card: the station code and the cell value it came from.
struct PunchRecord {
    int code = 0;
    QString value;
};

struct PunchReadout {
    bool complete = false;            // the index and every record cell were read
    std::vector<PunchRecord> records; // the records that hold a punch, in cell order, up to a failed read
};

// Reads the record end index (cell 4) and the record cells 5 up to it; empty records are left out. The
// reading stops at the first cell that gives no value.
PunchReadout ReadPunchRecords(CardCells &cells);
