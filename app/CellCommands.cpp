// The simple commands of the Advanced panel: read a cell, write a cell, beep. Read and write take their
// arguments from, and leave their result in, the four edit fields.
#include "app/Unit1.h"

#include "cards/CardCells.h"
#include "device/Station.h"
#include "device/StationSession.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"
#include "model/HexDigits.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {
constexpr int CellIndexDigits = 2;
constexpr int CellValueDigits = 8;

void padLeft(QLineEdit *field, int width) {
    if (field->text().size() < width)
        field->setText(field->text().rightJustified(width, QLatin1Char('0')));
}

void padRight(QLineEdit *field, int width) {
    if (field->text().size() < width)
        field->setText(field->text().leftJustified(width, QLatin1Char('0')));
}

uint8_t cellOf(const QLineEdit *field) {
    return static_cast<uint8_t>(HexByteAt(field->text(), 0));
}

// Run from its own button a primitive is an operation with its own connection; with any other sender it
// runs inside the caller's connection, which the caller opens and closes. False when the primitive must
// do nothing: its button was pressed while another operation holds the station.
bool enterPrimitive(std::optional<StationSession> &session, Station &station, QObject *sender, QObject *button) {
    if (sender == button)
        session.emplace(station);
    return !session || session->active();
}
} // namespace

void TForm1::SimpleReadClick(QObject *Sender) {
    std::optional<StationSession> session;
    if (!enterPrimitive(session, services_.station(), Sender, SimpleRead))
        return;
    padLeft(CellToRead, CellIndexDigits);
    const QString value = services_.station().readCell(cellOf(CellToRead));
    ValueRead->setText(value);
    if (!value.isEmpty())
        QCoreApplication::processEvents();
}

void TForm1::SimpleWriteClick(QObject *Sender) {
    std::optional<StationSession> session;
    if (!enterPrimitive(session, services_.station(), Sender, SimpleWrite))
        return;
    padLeft(CellToWrite, CellIndexDigits);
    padRight(ValueToWrite, CellValueDigits);
    // The reply is not examined: the callers confirm a write by reading the cell back.
    services_.station().writeCell(cellOf(CellToWrite), ValueToWrite->text());
    QCoreApplication::processEvents();
}

void TForm1::ShowCellTrace(const CellTrace &trace) {
    if (!trace.cellToWrite.isEmpty()) {
        CellToWrite->setText(trace.cellToWrite);
        ValueToWrite->setText(trace.valueToWrite);
    }
    CellToRead->setText(trace.cellToRead);
    ValueRead->setText(trace.valueRead);
}

void TForm1::SpeedButton24Click(QObject *) {
    if (services_.station().inUse())
        return; // a button does nothing while another operation holds the station
    services_.beep().beep();
}
