/*
 * Reads the punch records of the card on the station within one run and one session, and beeps
 * only after a complete read.
 */
#include "operations/CardCheck.h"

#include "cards/CardCells.h"
#include "device/StationSession.h"
#include "operations/OperationRun.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

CardCheck::CardCheck(Services &services) : services_(services) {}

CardCheck::Result CardCheck::run() {
    Result result;
    OperationRun run(services_.operations(), Operation::CardCheck);
    StationSession session(services_.station());
    result.ran = run.begin(session.active());
    if (!result.ran) {
        result.outcome = run.outcome();
        return result;
    }
    CardCells cells = run.cells();
    result.readout = ReadPunchRecords(cells);
    session.close();
    // Counted even when the read broke off: three records before a failing cell give 3, while
    // finish() still reports a failure.
    run.parameters().punches = static_cast<int>(result.readout.records.size());
    run.finish(result.readout.complete);
    result.outcome = run.outcome();
    if (result.readout.complete)
        services_.beep().beep();
    return result;
}
