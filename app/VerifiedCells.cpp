/*
 * A cell command is run by filling the form's edit fields, calling its handler and taking the
 * outcome from ValueRead.
 */
#include "app/VerifiedCells.h"

#include "app/Unit1.h"
#include "cards/CardLayout.h"
#include "app/OperationRun.h"

#include <QLineEdit>

QString ReadCardCell(TForm1 &form, QObject *sender, int cell) {
    form.CellToRead->setText(CardLayout::CellIndexText(cell));
    form.ReadCell(sender);
    OperationRun::noteExchange(form);
    return form.ValueRead->text();
}

bool WriteVerifiedCell(TForm1 &form, QObject *sender, int cell, const QString &value) {
    const QString index = CardLayout::CellIndexText(cell);
    form.CellToWrite->setText(index);
    form.CellToRead->setText(index);
    form.ValueToWrite->setText(value);
    form.WriteCell(sender);
    OperationRun::noteExchange(form);
    form.ReadCell(sender);
    // The expected text is taken from ValueToWrite after the write, as in the comparison below,
    // not from the value passed in.
    OperationRun::noteExchange(form, form.ValueToWrite->text());
    return form.ValueRead->text() == form.ValueToWrite->text();
}
