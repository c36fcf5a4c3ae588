// The simple commands of the Advanced panel, bound to the cell commands: read and write take their
// arguments from the four edit fields, which show the cell each operation used last.
#include "app/Unit1.h"

#include "cards/CardCells.h"
#include "operations/CellCommands.h"
#include "operations/Services.h"

#include <QLineEdit>

void TForm1::SimpleReadClick(QObject *) {
    CellCommands(services_).read(CellToRead->text());
}

void TForm1::SimpleWriteClick(QObject *) {
    CellCommands(services_).write(CellToWrite->text(), ValueToWrite->text());
}

void TForm1::SpeedButton24Click(QObject *) {
    CellCommands(services_).beep();
}

void TForm1::ShowCellTrace(const CellTrace &trace) {
    if (!trace.cellToWrite.isEmpty()) {
        CellToWrite->setText(trace.cellToWrite);
        ValueToWrite->setText(trace.valueToWrite);
    }
    if (!trace.cellToRead.isEmpty()) {
        CellToRead->setText(trace.cellToRead);
        ValueRead->setText(trace.valueRead);
    }
}
