/*
 * Writes one command word into the index cell and has it verified, as a single reported operation.
 * The command picks both the operation that is reported and the word that is written, and a held
 * station ends the run before any exchange.
 */
#include "operations/ModeCommand.h"

#include "cards/CardCells.h"
#include "cards/CardLayout.h"
#include "device/StationSession.h"
#include "operations/OperationRun.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

namespace {

Operation operationOf(ModeCommand::Command command) {
    switch (command) {
    case ModeCommand::Command::ActiveModeOn:
        return Operation::ActiveModeOn;
    case ModeCommand::Command::ActiveModeOff:
        return Operation::ActiveModeOff;
    case ModeCommand::Command::ResetBatteryCheck:
        break;
    }
    return Operation::ResetBatteryCheck;
}

} // namespace

ModeCommand::ModeCommand(Services &services) : services_(services) {}

QString ModeCommand::Value(Command command) {
    switch (command) {
    case Command::ActiveModeOn:
        return CardLayout::ActiveModeOnValue;
    case Command::ActiveModeOff:
        return CardLayout::ActiveModeOffValue;
    case Command::ResetBatteryCheck:
        break;
    }
    return CardLayout::ResetBatteryValue;
}

OperationOutcome ModeCommand::run(Command command) {
    OperationRun run(services_.operations(), operationOf(command));
    StationSession session(services_.station());
    if (!run.begin(session.active()))
        return run.outcome();
    const bool written = run.cells().writeVerified(CardLayout::IndexCell, Value(command));
    // Closed before the beep: StationBeep opens its own connection only when the station is not in
    // use. With this session still open the beep would borrow it and lose it on return.
    session.close();
    run.finish(written);
    if (written)
        services_.beep().beep();
    return run.outcome();
}
