// The three primitives of every card operation: read a cell, write a cell, beep. Read and write take
// their arguments from, and leave their result in, the edit fields of the "Simple commands" group.
#include "app/Unit1.h"

#include "device/CommandFrame.h"
#include "device/HexDigits.h"
#include "device/StationSession.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {
constexpr int CellIndexDigits = 2;
constexpr int CellValueDigits = 8;

// Reply text positions (0-based) of the reply frame's command byte and of the cell's four bytes.
constexpr int EchoAt = 3;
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
} // namespace

// Run from its own button a primitive is an operation with its own connection; with any other sender it
// runs inside the caller's connection, which the caller opens and closes.

void TForm1::SimpleReadClick(QObject *Sender) {
    std::optional<StationSession> session;
    if (Sender == SimpleRead)
        session.emplace(*this);
    if (session && !session->active())
        return; // another operation holds the station

    padLeft(CellToRead, CellIndexDigits);
    const uint8_t data[] = {StationProtocol::ReadCellCode, byteAt(CellToRead->text(), 0)};
    const QString reply = ExchangeCommand(data, static_cast<int>(std::size(data)));
    ValueRead->setText(QString());
    if (reply.mid(EchoAt, 2).toInt() == StationProtocol::ReadCellCode) {
        QString value;
        for (const int at : CellBytesAt)
            value += reply.mid(at, 2);
        ValueRead->setText(value);
        QCoreApplication::processEvents();
    }
}

void TForm1::SimpleWriteClick(QObject *Sender) {
    std::optional<StationSession> session;
    if (Sender == SimpleWrite)
        session.emplace(*this);
    if (session && !session->active())
        return; // another operation holds the station

    padLeft(CellToWrite, CellIndexDigits);
    padRight(ValueToWrite, CellValueDigits);
    const QString value = ValueToWrite->text();
    const uint8_t data[] = {StationProtocol::WriteCellCode,
                            byteAt(CellToWrite->text(), 0),
                            byteAt(value, 0),
                            byteAt(value, 2),
                            byteAt(value, 4),
                            byteAt(value, 6)};
    ExchangeCommand(data,
                    static_cast<int>(std::size(data))); // confirmed by the callers, which read the cell back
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
