#include "operations/UnitProgramming.h"

#include "cards/CardCells.h"
#include "cards/CardLayout.h"
#include "clock/PcClockState.h"
#include "clock/TimeOfDay.h"
#include "device/StationSession.h"
#include "operations/OperationRun.h"
#include "operations/Services.h"
#include "operations/TimeOfDayNow.h"

using namespace CardLayout;

namespace {

// Cells 4, 5 and 6 of a setting card in this order, each verified; stops at the first that fails.
bool writeSettingCard(CardCells cells, int32_t roleCode, const QString &targetText) {
    return cells.writeVerified(IndexCell, SettingMarkerValue) &&
           cells.writeVerified(SettingTimeCell, SettingTimeValue(roleCode, targetText)) &&
           cells.writeVerified(SettingConstantCell, SettingConstantValue);
}

// The role code is the first byte of cell 5.
bool fitsRoleByte(const std::optional<int32_t> &code) {
    return code && *code >= 0 && *code <= MaxControlNumber;
}

} // namespace

UnitProgramming::UnitProgramming(Services &services) : services_(services) {}

QString UnitProgramming::RoleName(Role role) {
    switch (role) {
    case Role::Control:
        break;
    case Role::Clearing:
        return QStringLiteral("Clearing");
    case Role::Start:
        return QStringLiteral("Start");
    case Role::Finish:
        return QStringLiteral("Finish");
    }
    return QStringLiteral("Control");
}

std::optional<int32_t> UnitProgramming::RoleCode(const Request &request) {
    switch (request.role) {
    case Role::Control:
        break;
    case Role::Clearing:
        return ClearingCode;
    case Role::Start:
        return StartCode;
    case Role::Finish:
        return FinishCode;
    }
    return request.controlNumber;
}

UnitProgramming::Result UnitProgramming::run(const Request &request) {
    Result result;
    OperationRun run(services_.operations(), Operation::SetUnit);
    run.parameters().role = RoleName(request.role);
    if (request.role == Role::Control && request.controlNumber)
        run.parameters().number = *request.controlNumber;
    const std::optional<int32_t> code = RoleCode(request);
    if (!fitsRoleByte(code)) {
        run.refuse(Reason::NumberOutOfRange);
        result.outcome = run.outcome();
        return result;
    }

    StationSession session(services_.station());
    if (!run.begin(session.active())) {
        result.outcome = run.outcome();
        return result;
    }
    // Read once, before the first cell: cell 5 and the countdown aim at the same instant.
    result.targetTime = TimeOfDay::MsToText(TimeOfDay::SettingTargetMs(TimeOfDayNow::Ms()));
    run.parameters().targetTime = result.targetTime;
    // Whether the time the station takes could be trusted, as the journal keeps it.
    RecordPcClock(run.parameters(), CurrentPcClockState());
    result.written = writeSettingCard(run.cells(), *code, result.targetTime);
    session.close();
    run.finish(result.written);
    result.outcome = run.outcome();
    return result;
}
