#pragma once

#include "model/OperationOutcome.h"

#include <QString>

class Services;

// The command cards: one fixed word in cell 4, verified by reading it back; the station beeps when the
// card is right. Every other cell keeps what it held.
class ModeCommand {
public:
    enum class Command { ActiveModeOn, ActiveModeOff, ResetBatteryCheck };

    explicit ModeCommand(Services &services);

    // How it ended, as reported.
    OperationOutcome run(Command command);

    // The word cell 4 carries for `command`.
    static QString Value(Command command);

private:
    Services &services_;
};
