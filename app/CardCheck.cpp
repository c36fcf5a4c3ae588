// "Check" of the Check Units panel: the punch records of the card on the station, one grid row each.
#include "app/Unit1.h"

#include "operations/OperationRun.h"
#include "cards/CardLayout.h"
#include "cards/PunchRecords.h"
#include "device/StationSession.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

namespace {

void ClearDataRows(StringGrid &grid) {
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.setCells(col, row, QString());
}

} // namespace

void TForm1::CheckUClick(QObject *) {
    OperationRun run(services_.operations(), Operation::CardCheck);
    StationSession session(services_.station());
    if (!run.begin(session.active()))
        return;
    ClearDataRows(*CUgrid);

    CardCells cells = run.cells();
    const PunchReadout readout = ReadPunchRecords(cells);
    int row = CUgrid->FixedRows();
    for (const PunchRecord &record : readout.records) {
        // Rows past the grid's last are not shown (setCells ignores them).
        CUgrid->setCells(0, row, CardLayout::CheckStationText(record.code, SAstart->Caption(), SAfinish->Caption()));
        CUgrid->setCells(1, row, CardLayout::PunchTimeText(record.value));
        ++row;
    }
    session.close();
    run.parameters().punches = static_cast<int>(readout.records.size());
    run.finish(readout.complete);
    if (readout.complete)
        services_.beep().beep();
}
