// The three primitives of every card operation: read a cell, write a cell, beep. Read and write take
// their arguments from, and leave their result in, the edit fields of the "Simple commands" group.
#include "app/Unit1.h"

#include "device/CommandFrame.h"
#include "device/HexDigits.h"
#include "app/StationSession.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {
constexpr int CellIndexDigits = 2;
constexpr int CellValueDigits = 8;

// Reply text positions (0-based) of the cell's four bytes: reply frame bytes 3 to 6.
constexpr int CellBytesAt[] = {9, 12, 15, 18};

void padLeft(QLineEdit *field, int width) {
    if (field->text().size() < width)
        field->setText(field->text().rightJustified(width, QLatin1Char('0')));
}

void padRight(QLineEdit *field, int width) {
    if (field->text().size() < width)
        field->setText(field->text().leftJustified(width, QLatin1Char('0')));
}

uint8_t byteAt(const QString &text, int pos) {
    return static_cast<uint8_t>(HexByteAt(text, pos));
}

// Run from its own button a primitive is an operation with its own connection; with any other sender it
// runs inside the caller's connection, which the caller opens and closes. False when the primitive must
// do nothing: its button was pressed while another operation holds the station.
bool enterPrimitive(std::optional<StationSession> &session, TForm1 &form, QObject *sender, QObject *button) {
    if (sender == button)
        session.emplace(form);
    return !session || session->active();
}
} // namespace

void TForm1::SimpleReadClick(QObject *Sender) {
    std::optional<StationSession> session;
    if (!enterPrimitive(session, *this, Sender, SimpleRead))
        return;

    padLeft(CellToRead, CellIndexDigits);
    const uint8_t cell = byteAt(CellToRead->text(), 0);
    const uint8_t data[] = {StationProtocol::ReadCellCode, cell};
    const QString reply = ExchangeCommand(data, static_cast<int>(std::size(data)));
    // Only the reply to this read counts: a late, repeated or foreign one would put another cell's bytes
    // here.
    const bool answered = ReplyAnswers(reply, StationProtocol::ReadCellCode, cell);
    QString value; // empty after a failed read
    if (answered) {
        for (const int at : CellBytesAt)
            value += reply.mid(at, 2);
    }
    ValueRead->setText(value);
    if (answered)
        QCoreApplication::processEvents();
}

void TForm1::SimpleWriteClick(QObject *Sender) {
    std::optional<StationSession> session;
    if (!enterPrimitive(session, *this, Sender, SimpleWrite))
        return;

    padLeft(CellToWrite, CellIndexDigits);
    padRight(ValueToWrite, CellValueDigits);
    const QString cell = CellToWrite->text();
    const QString value = ValueToWrite->text();
    const uint8_t data[] = {StationProtocol::WriteCellCode,
                            byteAt(cell, 0),
                            byteAt(value, 0),
                            byteAt(value, 2),
                            byteAt(value, 4),
                            byteAt(value, 6)};
    // The reply is not examined: the callers confirm a write by reading the cell back.
    ExchangeCommand(data, static_cast<int>(std::size(data)));
    QCoreApplication::processEvents();
}

void TForm1::StationBeep() {
    // Inside another operation the beep sounds on that operation's connection and leaves it open.
    std::optional<StationSession> session;
    if (!stationInUse_)
        session.emplace(*this);
    if (StationHandle)
        hid_write(StationHandle, SignalReport.data(), SignalReport.size());
    WaitTimer->start();
    while (WaitTimer->isActive() && !IsClosing())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    WaitTimer->stop();
}

void TForm1::SpeedButton24Click(QObject *) {
    if (stationInUse_)
        return; // a button does nothing while another operation holds the station
    StationBeep();
}

void TForm1::WaitTimerTimer(QObject *) {
    WaitTimer->stop();
}
