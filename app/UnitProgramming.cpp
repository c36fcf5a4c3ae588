// The "Set Unit" panels, bound to unit programming: the role and number in, the countdown and the
// increment of UNedit out.
#include "app/Unit1.h"

#include "app/Countdown.h"
#include "app/StatSet.h"
#include "cards/CardLayout.h"
#include "operations/Services.h"
#include "operations/UnitProgramming.h"
#include "widgets/Panel.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace {

constexpr int32_t DefaultControlNumber = 31;

using Role = UnitProgramming::Role;

Role roleOf(const TForm1 &form, const QObject *sender) {
    if (sender == form.SAclear)
        return Role::Clearing;
    if (sender == form.SAstart)
        return Role::Start;
    if (sender == form.SAfinish)
        return Role::Finish;
    return Role::Control;
}

// The countdown window's line: the panel's caption; Control's shows the number field as typed ("007"
// programs 7), or no digits when the default stood in for a text that is not a number.
QString countdownLine(const TForm1 &form, Role role) {
    switch (role) {
    case Role::Control:
        break;
    case Role::Clearing:
        return form.SAclear->Caption();
    case Role::Start:
        return form.SAstart->Caption();
    case Role::Finish:
        return form.SAfinish->Caption();
    }
    const QString typed = form.UNedit->text();
    return form.SAcont->Caption() + QLatin1Char(' ') + (CardLayout::IsDecimalText(typed) ? typed : QString());
}

} // namespace

void TForm1::SAcontClick(QObject *Sender) {
    // The number is read once: cell 5, the window's line and the increment all use this reading.
    const std::optional<int32_t> number = CardLayout::FieldNumber(UNedit->text(), DefaultControlNumber);
    const Role role = roleOf(*this, Sender);
    const UnitProgramming::Result result = UnitProgramming(services_).run({role, number});
    if (result.targetTime.isEmpty())
        return; // nothing reached the station
    Form2->SetTarget(result.targetTime);
    if (!result.written) {
        // A countdown still showing now aims at the target of a card that failed: it must not beep.
        Form2->hide();
        return;
    }
    Countdown::Start(*Form2, countdownLine(*this, role));
    // A number beyond the 32-bit range (the field was not Control's here) has no next number.
    if (UNinc->isChecked() && number)
        UNedit->setText(QString::number(int64_t{*number} + 1));
}
