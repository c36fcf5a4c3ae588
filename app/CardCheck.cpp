// "Check" of the Check Units panel, bound to the card check: its punch records, one grid row each.
#include "app/Unit1.h"

#include "cards/CardLayout.h"
#include "operations/CardCheck.h"
#include "operations/Services.h"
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
    const CardCheck::Result result = CardCheck(services_).run();
    if (!result.ran)
        return; // another operation holds the station: the list stays
    ClearDataRows(*CUgrid);
    int row = CUgrid->FixedRows();
    for (const PunchRecord &record : result.readout.records) {
        // Rows past the grid's last are not shown (setCells ignores them).
        CUgrid->setCells(0, row,
                         CardLayout::CheckStationText(record.code, SAstart->Caption(), SAfinish->Caption()));
        CUgrid->setCells(1, row, CardLayout::PunchTimeText(record.value));
        ++row;
    }
}
