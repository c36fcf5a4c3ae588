/*
 * Carries out single cell reads, single cell writes and the beep as operations of their own, each
 * returning an outcome. Read and write follow one path: begin the run with the session, pad the
 * typed text, do the one exchange, tell the listener, close the session, then finish by the
 * station's latest link fact. That fact is overwritten by later traffic, so no other exchange may
 * come between the command and finish().
 */
#include "operations/CellCommands.h"

#include "cards/CardCells.h"
#include "device/Station.h"
#include "device/StationSession.h"
#include "model/HexDigits.h"
#include "operations/OperationRun.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

namespace {

constexpr int CellIndexDigits = 2;
constexpr int CellValueDigits = 8;

// Reads the two digits from the start of the text, so the cell must be padded first: "6" has to
// arrive as "06".
uint8_t cellByte(const QString &cellText) {
    return static_cast<uint8_t>(HexByteAt(cellText, 0));
}

// A simple command has no cell command of its own to judge it by: the latest link fact does.
bool latestSucceeded(Station &station) {
    return station.latest().result == LinkResult::Ok;
}

void tellCellUsed(OperationContext &context, const CellTrace &trace) {
    if (context.listener.cellUsed)
        context.listener.cellUsed(trace);
}

} // namespace

CellCommands::CellCommands(Services &services) : services_(services) {}

// Zeros go in front, so "5" becomes "05"; text of two or more characters is left as it is.
QString CellCommands::PaddedCell(const QString &cellText) {
    return cellText.rightJustified(CellIndexDigits, QLatin1Char('0'));
}

// Zeros go behind, unlike for a cell: "12" becomes "12000000". Longer text is not cut.
QString CellCommands::PaddedValue(const QString &valueText) {
    return valueText.leftJustified(CellValueDigits, QLatin1Char('0'));
}

CellCommands::Read CellCommands::read(const QString &cellText) {
    Read result;
    OperationContext &context = services_.operations();
    Station &station = services_.station();
    // The read takes a few milliseconds: nothing shows it running.
    OperationRun run(context, Operation::SimpleRead);
    StationSession session(station);
    result.ran = run.begin(session.active(), OperationRun::Display::Quiet);
    if (!result.ran) {
        result.outcome = run.outcome();
        return result;
    }
    const QString cell = PaddedCell(cellText);
    result.value = station.readCell(cellByte(cell));
    // A read fills the first two fields of the trace and a write the last two.
    tellCellUsed(context, CellTrace{cell, result.value, {}, {}});
    if (!result.value.isEmpty() && context.listener.pump)
        context.listener.pump();
    session.close();
    run.parameters().cell = cellByte(cell);
    run.parameters().value = result.value;
    run.finish(latestSucceeded(station));
    result.outcome = run.outcome();
    return result;
}

OperationOutcome CellCommands::write(const QString &cellText, const QString &valueText) {
    OperationContext &context = services_.operations();
    Station &station = services_.station();
    OperationRun run(context, Operation::SimpleWrite);
    StationSession session(station);
    if (!run.begin(session.active(), OperationRun::Display::Quiet))
        return run.outcome();
    const QString cell = PaddedCell(cellText);
    const QString value = PaddedValue(valueText);
    station.writeCell(cellByte(cell), value);
    tellCellUsed(context, CellTrace{{}, {}, cell, value});
    if (context.listener.pump)
        context.listener.pump();
    session.close();
    run.parameters().cell = cellByte(cell);
    run.finish(latestSucceeded(station));
    return run.outcome();
}

OperationOutcome CellCommands::beep() {
    Station &station = services_.station();
    OperationRun run(services_.operations(), Operation::Beep);
    // The beep's wait is long enough to show.
    if (!run.begin(!station.inUse()))
        return run.outcome();
    services_.beep().beep();
    run.finish(latestSucceeded(station));
    return run.outcome();
}
