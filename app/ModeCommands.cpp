// The command cards of the Advanced Settings panel: one fixed word in cell 4, verified by reading it back.
#include "app/Unit1.h"

#include "widgets/Panel.h"
#include "cards/CardLayout.h"
#include "operations/OperationRun.h"
#include "device/StationSession.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

namespace {

QString CommandValue(const TForm1 &form, const QObject *sender) {
    if (sender == form.SAactON)
        return CardLayout::ActiveModeOnValue;
    if (sender == form.SAactOff)
        return CardLayout::ActiveModeOffValue;
    return CardLayout::ResetBatteryValue;
}

Operation CommandOperation(const TForm1 &form, const QObject *sender) {
    if (sender == form.SAactON)
        return Operation::ActiveModeOn;
    if (sender == form.SAactOff)
        return Operation::ActiveModeOff;
    return Operation::ResetBatteryCheck;
}

} // namespace

void TForm1::SAactONClick(QObject *Sender) {
    OperationRun run(services_.operations(), CommandOperation(*this, Sender));
    StationSession session(services_.station());
    if (!run.begin(session.active()))
        return;
    const bool written = run.cells().writeVerified(CardLayout::IndexCell, CommandValue(*this, Sender));
    session.close();
    run.finish(written);
    if (written)
        services_.beep().beep();
}
