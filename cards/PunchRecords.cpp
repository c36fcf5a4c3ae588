/*
 * Collects a card's punches in cell order, with the index cell deciding how far to read.
 */
#include "cards/PunchRecords.h"

#include "cards/CardCells.h"
#include "cards/CardLayout.h"

using namespace CardLayout;

PunchReadout ReadPunchRecords(CardCells &cells) {
    PunchReadout readout;
    const QString index = cells.read(IndexCell);
    if (!IsCellValue(index))
        return readout;
    const int recordEnd = CellByte(index, 0);
    // An end index below 5 skips the loop, and the readout is still complete, with no records.
    for (int cell = FirstPunchCell; cell <= recordEnd; ++cell) {
        const QString record = cells.read(cell);
        if (!IsCellValue(record))
            return readout;
        const int code = PunchStationCode(record);
        if (code != EmptyCode)
            readout.records.push_back({code, record});
    }
    readout.complete = true;
    return readout;
}
