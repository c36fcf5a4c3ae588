// The command cards of the Advanced Settings panel: one fixed word in cell 4, verified by reading it back.
#include "app/Unit1.h"

#include "app/Panel.h"
#include "cards/CardLayout.h"
#include "cards/VerifiedCells.h"
#include "device/StationSession.h"

namespace {

QString CommandValue(const TForm1 &form, const QObject *sender) {
    if (sender == form.SAactON)
        return CardLayout::ActiveModeOnValue;
    if (sender == form.SAactOff)
        return CardLayout::ActiveModeOffValue;
    return CardLayout::ResetBatteryValue;
}

} // namespace

void TForm1::SAactONClick(QObject *Sender) {
    StationSession session(*this);
    if (!session.active())
        return;
    const bool written = WriteVerifiedCell(*this, Sender, CardLayout::IndexCell, CommandValue(*this, Sender));
    session.close();
    if (written)
        StationBeep();
}
