#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "cards/CardLayout.h"
#include "operations/OperationRun.h"
#include "app/Countdown.h"
#include "app/StatSet.h"
#include "clock/TimeOfDay.h"
#include "device/StationSession.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <optional>

namespace {

constexpr int32_t DefaultControlNumber = 31;

// What the clicked "Set Unit" panel programs: the code of cell 5 and the line of the countdown window,
// and the role's name for the operation's outcome.
struct UnitRole {
    int32_t code;
    QString line;
    QString name;
};

// Control's line shows the number field as typed ("007" programs 7), or no digits when the default
// stands in for a text that is not a number: it never shows digits that were not programmed.
std::optional<UnitRole> roleOf(const TForm1 &form, const QObject *sender,
                               std::optional<int32_t> controlNumber) {
    if (sender == form.SAcont) {
        if (!controlNumber)
            return std::nullopt; // beyond the 32-bit range: out of range
        const QString typed = form.UNedit->text();
        return UnitRole{*controlNumber,
                        form.SAcont->Caption() + QLatin1Char(' ') +
                            (CardLayout::IsDecimalText(typed) ? typed : QString()),
                        form.SAcont->Caption().trimmed()};
    }
    const std::array<std::pair<const ButtonPanel *, int32_t>, 3> fixedRoles{{
        {form.SAclear, CardLayout::ClearingCode},
        {form.SAstart, CardLayout::StartCode},
        {form.SAfinish, CardLayout::FinishCode},
    }};
    for (const auto &[panel, code] : fixedRoles)
        if (sender == panel)
            return UnitRole{code, panel->Caption(), panel->Caption().trimmed()};
    return std::nullopt;
}

// The role code is the first byte of cell 5.
bool fitsRoleByte(int32_t code) {
    return code >= 0 && code <= CardLayout::MaxControlNumber;
}

// Cells 4, 5 and 6 of a setting card in this order, each verified; stops at the first that fails.
bool writeSettingCard(CardCells cells, int32_t roleCode, const QString &targetText) {
    return cells.writeVerified(CardLayout::IndexCell, CardLayout::SettingMarkerValue) &&
           cells.writeVerified(CardLayout::SettingTimeCell,
                             CardLayout::SettingTimeValue(roleCode, targetText)) &&
           cells.writeVerified(CardLayout::SettingConstantCell, CardLayout::SettingConstantValue);
}

} // namespace

void TForm1::SAcontClick(QObject *Sender) {
    // The number is read once: cell 5, the window's line and the increment all use this reading.
    const std::optional<int32_t> number = CardLayout::FieldNumber(UNedit->text(), DefaultControlNumber);
    const std::optional<UnitRole> role = roleOf(*this, Sender, number);
    // Only the control's number can be out of range: beyond 32 bits it has no role at all.
    OperationRun run(services_.operations(), Operation::SetUnit);
    run.parameters().role = role ? role->name : SAcont->Caption().trimmed();
    if (Sender == SAcont && number)
        run.parameters().number = *number;
    if (!role || !fitsRoleByte(role->code))
        return run.refuse(Reason::NumberOutOfRange);

    StationSession session(services_.station());
    if (!run.begin(session.active()))
        return;
    const QString target = MsToTimeText(TimeOfDay::SettingTargetMs(TimeTextToMs(ClockText())));
    run.parameters().targetTime = target;
    Form2->SetTarget(target);
    const bool written = writeSettingCard(run.cells(), role->code, target);
    session.close();
    run.finish(written);
    if (!written) {
        // A countdown still showing now aims at the target of a card that failed: it must not beep.
        Form2->hide();
        return;
    }

    Countdown::Start(*Form2, role->line);
    // A number beyond the 32-bit range (the field was not Control's here) has no next number.
    if (UNinc->isChecked() && number)
        UNedit->setText(QString::number(int64_t{*number} + 1));
}
