// "Check" of the Check Units panel: the punch records of the card on the station, one grid row each.
#include "app/Unit1.h"

#include "app/Panel.h"
#include "app/StringGrid.h"
#include "cards/CardLayout.h"
#include "app/OperationRun.h"
#include "app/VerifiedCells.h"
#include "app/StationSession.h"

namespace {

void ClearDataRows(StringGrid &grid) {
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.setCells(col, row, QString());
}

} // namespace

void TForm1::CheckUClick(QObject *Sender) {
    OperationRun run(*this, Operation::CardCheck);
    StationSession session(*this);
    if (!run.begin(session.active()))
        return;
    ClearDataRows(*CUgrid);

    const QString index = ReadCardCell(*this, Sender, CardLayout::IndexCell);
    bool complete = CardLayout::IsCellValue(index);
    const int lastRecord = complete ? CardLayout::CellByte(index, 0) : 0;
    int row = CUgrid->FixedRows();
    for (int cell = CardLayout::FirstPunchCell; complete && cell <= lastRecord; ++cell) {
        const QString record = ReadCardCell(*this, Sender, cell);
        complete = CardLayout::IsCellValue(record);
        const int code = complete ? CardLayout::PunchStationCode(record) : CardLayout::EmptyCode;
        if (code == CardLayout::EmptyCode)
            continue;
        // Rows past the grid's last are not shown (setCells ignores them).
        CUgrid->setCells(0, row, CardLayout::CheckStationText(code, SAstart->Caption(), SAfinish->Caption()));
        CUgrid->setCells(1, row, CardLayout::PunchTimeText(record));
        ++row;
    }
    session.close();
    run.parameters().punches = row - CUgrid->FixedRows();
    run.finish(complete);
    if (complete)
        StationBeep();
}
