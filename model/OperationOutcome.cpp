#include "model/OperationOutcome.h"
#include "model/Counted.h"

#include "model/CardLimits.h"
#include "model/HexDigits.h"

#include <algorithm>

namespace {

// Set Unit's role as the operator knows it: "Control 31", "Start".
QString roleText(const OperationParameters &p) {
    if (p.role == QLatin1String("Control") && p.number)
        return p.role + QLatin1Char(' ') + QString::number(*p.number);
    return p.role;
}

QString cellText(const OperationParameters &p) {
    return p.cell ? HexText(*p.cell, 2) : QString();
}

QString punchesText(const OperationParameters &p) {
    return Counted(p.punches.value_or(0), QStringLiteral("punch"), QStringLiteral("punches"));
}

QString rangeText(Operation operation) {
    if (operation == Operation::SetUnit)
        return QStringLiteral(" (0 to %1)").arg(CardLimits::MaxControlNumber);
    if (operation == Operation::NumberWrite)
        return QStringLiteral(" (0 to %1)").arg(CardLimits::MaxCompetitorNumber);
    return {};
}

QString modeCardName(Operation operation) {
    switch (operation) {
    case Operation::ActiveModeOn:
        return QStringLiteral("Active Mode On");
    case Operation::ActiveModeOff:
        return QStringLiteral("Active Mode Off");
    default:
        return QStringLiteral("Reset / Battery check");
    }
}

// What was done, on success.
QString doneText(const OperationOutcome &o) {
    const OperationParameters &p = o.parameters;
    switch (o.operation) {
    case Operation::SetUnit:
        return QStringLiteral("%1 set for %2").arg(roleText(p), p.targetTime);
    case Operation::CardCheck:
        return QStringLiteral("Card read: ") + punchesText(p);
    case Operation::NumberWrite:
        return QStringLiteral("Card %1 written").arg(p.number.value_or(0));
    case Operation::CardFormat:
        return p.number ? QStringLiteral("Card %1 formatted").arg(*p.number) : QStringLiteral("Card formatted");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return modeCardName(o.operation) + QStringLiteral(" card written");
    case Operation::SimpleRead:
        return QStringLiteral("Cell %1: %2").arg(cellText(p), p.value);
    case Operation::SimpleWrite:
        return QStringLiteral("Cell %1 written").arg(cellText(p));
    case Operation::Beep:
        return QStringLiteral("Beep sent");
    case Operation::ReaderCycle:
        if (p.number)
            return QStringLiteral("Card %1 read: ").arg(*p.number) + punchesText(p);
        return QStringLiteral("Card read: ") + punchesText(p);
    }
    return {};
}

// What was not done, before the reason.
QString notDoneText(const OperationOutcome &o) {
    const OperationParameters &p = o.parameters;
    switch (o.operation) {
    case Operation::SetUnit:
        return roleText(p) + QStringLiteral(" not set");
    case Operation::CardCheck:
    case Operation::ReaderCycle:
        return QStringLiteral("Card not read");
    case Operation::NumberWrite:
        return QStringLiteral("Not written");
    case Operation::CardFormat:
        return QStringLiteral("Not formatted");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return modeCardName(o.operation) + QStringLiteral(" card not written");
    case Operation::SimpleRead:
        return QStringLiteral("Cell %1 not read").arg(cellText(p));
    case Operation::SimpleWrite:
        return QStringLiteral("Cell %1 not written").arg(cellText(p));
    case Operation::Beep:
        return QStringLiteral("No beep");
    }
    return {};
}

OperationOutcome failed(Operation operation, Reason reason, int cell = -1) {
    OperationOutcome o;
    o.operation = operation;
    o.reason = reason;
    o.cell = cell;
    return o;
}

bool isOk(const ExchangeFact &fact) {
    return fact.link.result == LinkResult::Ok;
}

} // namespace

OperationOutcome FailureFrom(Operation operation, const LinkReport &open,
                             const std::vector<ExchangeFact> &exchanges) {
    if (open.result == LinkResult::NoStation)
        return failed(operation, Reason::NoStation);
    if (open.result == LinkResult::OpenFailed) {
        OperationOutcome o = failed(operation, Reason::OpenFailed);
        o.systemReason = open.systemReason;
        return o;
    }
    // The operation stops at its first failure: the failing exchange is the last one that went wrong, or
    // a verification that read back another value.
    const auto failing = std::find_if(exchanges.rbegin(), exchanges.rend(), [](const ExchangeFact &f) {
        return !isOk(f) || (f.expected && f.readBack != *f.expected);
    });
    if (failing == exchanges.rend())
        return failed(operation, Reason::NoReply, exchanges.empty() ? -1 : exchanges.back().link.cell);
    const ExchangeFact &fact = *failing;
    const int cell = fact.link.cell;
    const auto before = std::next(failing);
    const bool goodBefore = std::any_of(before, exchanges.rend(), isOk);
    const bool answeredAfter = std::any_of(exchanges.rbegin(), failing, isOk);

    switch (fact.link.result) {
    case LinkResult::Ok: {
        // The station answered the verification: a write just before it that got no reply did not arrive.
        if (before != exchanges.rend() && before->link.result == LinkResult::TimedOut && before->link.cell == cell)
            return failed(operation, Reason::NoReply, cell);
        OperationOutcome o = failed(operation, Reason::ReadBackDiffers, cell);
        o.expected = *fact.expected;
        o.readBack = fact.readBack;
        return o;
    }
    case LinkResult::TimedOut:
        if (answeredAfter)
            return failed(operation, Reason::NoReply, cell);
        return failed(operation, goodBefore ? Reason::CardTakenAway : Reason::NoCard, cell);
    case LinkResult::ForeignReply:
        return failed(operation, Reason::ForeignReply, cell);
    case LinkResult::WriteFailed:
        if (operation == Operation::Beep) {
            OperationOutcome o = failed(operation, Reason::BeepNotTaken);
            o.systemReason = fact.link.systemReason;
            return o;
        }
        return failed(operation, Reason::StationUnplugged, cell);
    case LinkResult::ReadFailed:
        return failed(operation, Reason::StationUnplugged, cell);
    case LinkResult::NoStation:
        return failed(operation, Reason::NoStation);
    case LinkResult::OpenFailed: {
        OperationOutcome o = failed(operation, Reason::OpenFailed);
        o.systemReason = fact.link.systemReason;
        return o;
    }
    }
    return failed(operation, Reason::NoReply, cell);
}

QString OperationName(Operation operation) {
    switch (operation) {
    case Operation::SetUnit:
        return QStringLiteral("Set Unit");
    case Operation::CardCheck:
        return QStringLiteral("Check");
    case Operation::NumberWrite:
        return QStringLiteral("Write");
    case Operation::CardFormat:
        return QStringLiteral("Format Card");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return modeCardName(operation);
    case Operation::SimpleRead:
        return QStringLiteral("Read cell");
    case Operation::SimpleWrite:
        return QStringLiteral("Write cell");
    case Operation::Beep:
        return QStringLiteral("Beep");
    case Operation::ReaderCycle:
        return QStringLiteral("Reader");
    }
    return {};
}

QString ReasonText(const OperationOutcome &o) {
    switch (o.reason) {
    case Reason::None:
        return {};
    case Reason::NoStation:
        return QStringLiteral("no station found");
    case Reason::OpenFailed: {
        QString text = QStringLiteral("the station could not be opened");
        if (!o.systemReason.isEmpty())
            text += QStringLiteral(" (%1)").arg(o.systemReason);
#if defined(Q_OS_LINUX)
        text += QStringLiteral("; is the udev rule 70-tovra-k7.rules installed?");
#endif
        return text;
    }
    case Reason::StationBusy:
        return QStringLiteral("the station is busy with another operation");
    case Reason::NoCard:
        return QStringLiteral("no card on the station");
    case Reason::CardTakenAway:
        return QStringLiteral("card taken away at cell %1").arg(o.cell);
    case Reason::NoReply:
        return QStringLiteral("no reply at cell %1").arg(o.cell);
    case Reason::ForeignReply:
        return QStringLiteral("a reply that did not belong at cell %1").arg(o.cell);
    case Reason::ReadBackDiffers:
        return QStringLiteral("read back %1 instead of %2 at cell %3").arg(o.readBack, o.expected).arg(o.cell);
    case Reason::StationUnplugged:
        return QStringLiteral("station unplugged at cell %1").arg(o.cell);
    case Reason::BeepNotTaken:
        return QStringLiteral("the station did not take the beep");
    case Reason::NumberOutOfRange:
        if (!o.parameters.number)
            return QStringLiteral("number out of range") + rangeText(o.operation);
        return QStringLiteral("number %1 out of range").arg(*o.parameters.number) + rangeText(o.operation);
    case Reason::PunchesUnread:
        return QStringLiteral("its punches were not read out");
    }
    return {};
}

QString OutcomeText(const OperationOutcome &o) {
    if (o.succeeded())
        return doneText(o);
    return notDoneText(o) + QStringLiteral(": ") + ReasonText(o);
}

QString RunningText(Operation operation, const OperationParameters &p) {
    switch (operation) {
    case Operation::SetUnit:
        return QStringLiteral("Setting ") + roleText(p);
    case Operation::CardCheck:
    case Operation::ReaderCycle:
        return QStringLiteral("Reading card");
    case Operation::NumberWrite:
        return QStringLiteral("Writing card %1").arg(p.number.value_or(0));
    case Operation::CardFormat:
        return QStringLiteral("Formatting card");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return QStringLiteral("Writing ") + modeCardName(operation) + QStringLiteral(" card");
    case Operation::SimpleRead:
        return QStringLiteral("Reading cell ") + cellText(p);
    case Operation::SimpleWrite:
        return QStringLiteral("Writing cell ") + cellText(p);
    case Operation::Beep:
        return QStringLiteral("Beep");
    }
    return {};
}
