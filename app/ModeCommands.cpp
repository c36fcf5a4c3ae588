// The command card panels of the Advanced Settings panel, bound to the mode command each one writes.
#include "app/Unit1.h"

#include "operations/ModeCommand.h"
#include "operations/Services.h"
#include "widgets/Panel.h"

void TForm1::SAactONClick(QObject *Sender) {
    using Command = ModeCommand::Command;
    const Command command = Sender == SAactON    ? Command::ActiveModeOn
                            : Sender == SAactOff ? Command::ActiveModeOff
                                                 : Command::ResetBatteryCheck;
    ModeCommand(services_).run(command);
}
