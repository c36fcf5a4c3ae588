/*
 * Turns what the device layer reported about one operation into a reason, and the reason into
 * sentences. FailureFrom picks the one exchange that decides and fills only the failure fields;
 * the parameters, start and duration are left for the caller to add. OutcomeText then joins the
 * parts: the done text on success, otherwise the not-done text, a colon and the reason. No state
 * is kept between calls, so one outcome can be worded twice, in English to be stored and in the
 * operator's language to be shown.
 */
#include "model/OperationOutcome.h"

#include "model/CardLimits.h"
#include "model/HexDigits.h"

#include <algorithm>

namespace {

// Set Unit's role as the operator knows it: "Control 31", "Start".
QString roleText(const OperationParameters &p, Wording w) {
    // The role is compared with the fixed English words whatever the wording, so a translated role
    // must not be stored in the parameters.
    if (p.role == QLatin1String("Control"))
        return p.number ? w.translate("Outcome", "Control %1").arg(*p.number) : w.translate("Outcome", "Control");
    if (p.role == QLatin1String("Clearing"))
        return w.translate("Outcome", "Clearing");
    if (p.role == QLatin1String("Start"))
        return w.translate("Outcome", "Start");
    if (p.role == QLatin1String("Finish"))
        return w.translate("Outcome", "Finish");
    // A role outside the four is shown as it stands, untranslated; an empty one leaves its place
    // in the sentence empty.
    return p.role;
}

QString cellText(const OperationParameters &p) {
    return p.cell ? HexText(*p.cell, 2) : QString();
}

QString punchesText(const OperationParameters &p, Wording w) {
    // A count that was never set reads as 0 and gives "0 punches"; only 1 takes the singular.
    const int punches = p.punches.value_or(0);
    return punches == 1 ? w.translate("Outcome", "%1 punch").arg(punches)
                        : w.translate("Outcome", "%1 punches").arg(punches);
}

// The largest number the operation's cell takes; none for the others.
std::optional<qint64> rangeTop(Operation operation) {
    if (operation == Operation::SetUnit)
        return CardLimits::MaxControlNumber;
    if (operation == Operation::NumberWrite)
        return CardLimits::MaxCompetitorNumber;
    return std::nullopt;
}

QString modeCardName(Operation operation, Wording w) {
    switch (operation) {
    case Operation::ActiveModeOn:
        return w.translate("Operation", "Active Mode On");
    case Operation::ActiveModeOff:
        return w.translate("Operation", "Active Mode Off");
    // The callers come here only for the three mode cards, so the default stands for
    // ResetBatteryCheck; a new mode card needs a case of its own or it would take that name.
    default:
        return w.translate("Operation", "Reset / Battery check");
    }
}

// What was done, on success.
QString doneText(const OperationOutcome &o, Wording w) {
    const OperationParameters &p = o.parameters;
    switch (o.operation) {
    case Operation::SetUnit:
        // Both texts go in through one arg call, which replaces the markers in a single pass: a
        // percent sign inside the first text cannot be taken for the place of the second.
        return w.translate("Outcome", "%1 set for %2").arg(roleText(p, w), p.targetTime);
    case Operation::CardCheck:
        return w.translate("Outcome", "Card read: %1").arg(punchesText(p, w));
    case Operation::NumberWrite:
        return w.translate("Outcome", "Card %1 written").arg(p.number.value_or(0));
    case Operation::CardFormat:
        // The number is the one the card held before formatting, known only if the card was read
        // first.
        return p.number ? w.translate("Outcome", "Card %1 formatted").arg(*p.number)
                        : w.translate("Outcome", "Card formatted");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return w.translate("Outcome", "%1 card written").arg(modeCardName(o.operation, w));
    case Operation::SimpleRead:
        return w.translate("Outcome", "Cell %1: %2").arg(cellText(p), p.value);
    case Operation::SimpleWrite:
        return w.translate("Outcome", "Cell %1 written").arg(cellText(p));
    case Operation::Beep:
        return w.translate("Outcome", "Beep sent");
    case Operation::ReaderCycle:
        if (p.number)
            return w.translate("Outcome", "Card %1 read: %2").arg(QString::number(*p.number), punchesText(p, w));
        return w.translate("Outcome", "Card read: %1").arg(punchesText(p, w));
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when an operation is added; until then the new one would give an empty text.
    return {};
}

// What was not done, before the reason.
QString notDoneText(const OperationOutcome &o, Wording w) {
    const OperationParameters &p = o.parameters;
    switch (o.operation) {
    case Operation::SetUnit:
        return w.translate("Outcome", "%1 not set").arg(roleText(p, w));
    case Operation::CardCheck:
    case Operation::ReaderCycle:
        return w.translate("Outcome", "Card not read");
    case Operation::NumberWrite:
        return w.translate("Outcome", "Not written");
    case Operation::CardFormat:
        return w.translate("Outcome", "Not formatted");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return w.translate("Outcome", "%1 card not written").arg(modeCardName(o.operation, w));
    case Operation::SimpleRead:
        return w.translate("Outcome", "Cell %1 not read").arg(cellText(p));
    case Operation::SimpleWrite:
        return w.translate("Outcome", "Cell %1 not written").arg(cellText(p));
    case Operation::Beep:
        return w.translate("Outcome", "No beep");
    }
    return {};
}

// Leaves the cell at -1 for reasons that name none. The remaining fields keep their defaults, so a
// caller that has texts to add sets them on the returned outcome.
OperationOutcome failed(Operation operation, Reason reason, int cell = -1) {
    OperationOutcome o;
    o.operation = operation;
    o.reason = reason;
    o.cell = cell;
    return o;
}

// Judges the link alone: a verification that read back another value still counts as answered
// here.
bool isOk(const ExchangeFact &fact) {
    return fact.link.result == LinkResult::Ok;
}

} // namespace

// Meant for an operation already known to have failed: every path returns a reason other than
// None, even when all the exchanges look good.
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
        // The expected value is present only for a verification, so it is tested before it is
        // dereferenced; for other exchanges the link result alone decides.
        return !isOk(f) || (f.expected && f.readBack != *f.expected);
    });
    // With no failing exchange the last one's cell is named. The test for an empty list must stay
    // in front of back(), which needs at least one element.
    if (failing == exchanges.rend())
        return failed(operation, Reason::NoReply, exchanges.empty() ? -1 : exchanges.back().link.cell);
    const ExchangeFact &fact = *failing;
    const int cell = fact.link.cell;
    // The iterators run backwards, so next() leads to the exchange sent before the failing one.
    // From there to rend() lies what came earlier; from rbegin() up to the failing one lies what
    // came later. With cell 5 answered and cell 6 timed out last, goodBefore is true and
    // answeredAfter false, which gives CardTakenAway at cell 6.
    const auto before = std::next(failing);
    const bool goodBefore = std::any_of(before, exchanges.rend(), isOk);
    const bool answeredAfter = std::any_of(exchanges.rbegin(), failing, isOk);

    switch (fact.link.result) {
    // An exchange with a good link was picked only because its read-back differed, so the expected
    // value is certain to be set when it is dereferenced below.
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
        // The search ran from the end, so every exchange after this one went well; a single later
        // answer shows that the card was still there.
        if (answeredAfter)
            return failed(operation, Reason::NoReply, cell);
        // Any earlier answer counts, at whatever cell. If cells 5 and 6 both time out and nothing
        // came before, the failing exchange is cell 6, yet the reason is NoCard.
        return failed(operation, goodBefore ? Reason::CardTakenAway : Reason::NoCard, cell);
    case LinkResult::ForeignReply:
        return failed(operation, Reason::ForeignReply, cell);
    case LinkResult::WriteFailed:
        // A beep involves no cell, so it gets a reason without one. The system's words are kept in
        // the outcome, though ReasonText does not print them for this reason.
        if (operation == Operation::Beep) {
            OperationOutcome o = failed(operation, Reason::BeepNotTaken);
            o.systemReason = fact.link.systemReason;
            return o;
        }
        return failed(operation, Reason::StationUnplugged, cell);
    case LinkResult::ReadFailed:
        return failed(operation, Reason::StationUnplugged, cell);
    // An exchange can report a missing or unopened station as well; it is told just as for the
    // open itself, without a cell.
    case LinkResult::NoStation:
        return failed(operation, Reason::NoStation);
    case LinkResult::OpenFailed: {
        OperationOutcome o = failed(operation, Reason::OpenFailed);
        o.systemReason = fact.link.systemReason;
        return o;
    }
    }
    // Reached only by a value outside the enumeration; it must still be a failure, since an
    // outcome with Reason::None counts as a success.
    return failed(operation, Reason::NoReply, cell);
}

// The English texts are both what is stored and the keys by which translations are looked up:
// changing one parts new entries from those already kept and loses its translation until that is
// updated too.
QString OperationName(Operation operation, Wording w) {
    switch (operation) {
    case Operation::SetUnit:
        return w.translate("Operation", "Set Unit");
    case Operation::CardCheck:
        return w.translate("Operation", "Check");
    case Operation::NumberWrite:
        return w.translate("Operation", "Write");
    case Operation::CardFormat:
        return w.translate("Operation", "Format Card");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return modeCardName(operation, w);
    case Operation::SimpleRead:
        return w.translate("Operation", "Read cell");
    case Operation::SimpleWrite:
        return w.translate("Operation", "Write cell");
    case Operation::Beep:
        return w.translate("Operation", "Beep");
    case Operation::ReaderCycle:
        return w.translate("Operation", "Reader");
    }
    return {};
}

// Gives a fragment in lower case without a full stop, because OutcomeText sets it after a colon.
// Success gives an empty text.
QString ReasonText(const OperationOutcome &o, Wording w) {
    switch (o.reason) {
    case Reason::None:
        return {};
    case Reason::NoStation:
        return w.translate("Outcome", "no station found");
    // The sentence is built first, with the system's words in brackets if there are any; on Linux
    // it then becomes the first part of a longer one that also asks about the udev rule.
    case Reason::OpenFailed: {
        QString text = o.systemReason.isEmpty()
                           ? w.translate("Outcome", "the station could not be opened")
                           : w.translate("Outcome", "the station could not be opened (%1)").arg(o.systemReason);
#if defined(Q_OS_LINUX)
        text = w.translate("Outcome", "%1; is the udev rule 70-tovra-k7.rules installed?").arg(text);
#endif
        return text;
    }
    case Reason::StationBusy:
        return w.translate("Outcome", "the station is busy with another operation");
    case Reason::NoCard:
        return w.translate("Outcome", "no card on the station");
    case Reason::CardTakenAway:
        return w.translate("Outcome", "card taken away at cell %1").arg(o.cell);
    case Reason::NoReply:
        return w.translate("Outcome", "no reply at cell %1").arg(o.cell);
    case Reason::ForeignReply:
        return w.translate("Outcome", "a reply that did not belong at cell %1").arg(o.cell);
    case Reason::ReadBackDiffers:
        // The first arg call fills %1 and %2 together, the value found before the value wanted;
        // the second fills the lowest marker left, %3, with the cell.
        return w.translate("Outcome", "read back %1 instead of %2 at cell %3")
            .arg(o.readBack, o.expected)
            .arg(o.cell);
    case Reason::StationUnplugged:
        return w.translate("Outcome", "station unplugged at cell %1").arg(o.cell);
    case Reason::BeepNotTaken:
        return w.translate("Outcome", "the station did not take the beep");
    case Reason::NumberOutOfRange: {
        const std::optional<qint64> top = rangeTop(o.operation);
        // The number is missing when the typed one was beyond 32 bits, so the text can then name
        // only the allowed range, or nothing more when the operation has no limit of its own.
        if (!o.parameters.number)
            return top ? w.translate("Outcome", "number out of range (0 to %1)").arg(*top)
                       : w.translate("Outcome", "number out of range");
        const QString number = QString::number(*o.parameters.number);
        return top ? w.translate("Outcome", "number %1 out of range (0 to %2)")
                         .arg(number, QString::number(*top))
                   : w.translate("Outcome", "number %1 out of range").arg(number);
    }
    case Reason::PunchesUnread:
        return w.translate("Outcome", "its punches were not read out");
    }
    return {};
}

QString OutcomeText(const OperationOutcome &o, Wording w) {
    if (o.succeeded())
        return doneText(o, w);
    // A card check whose first exchange timed out reads "Card not read: no card on the station".
    return notDoneText(o, w) + QStringLiteral(": ") + ReasonText(o, w);
}

QString RunningText(Operation operation, const OperationParameters &p) {
    // The wording is fixed because this text is only shown while the operation runs; what is
    // stored comes from OutcomeText.
    const Wording w = Wording::shown();
    switch (operation) {
    case Operation::SetUnit:
        return w.translate("Outcome", "Setting %1").arg(roleText(p, w));
    case Operation::CardCheck:
    case Operation::ReaderCycle:
        return w.translate("Outcome", "Reading card");
    case Operation::NumberWrite:
        return w.translate("Outcome", "Writing card %1").arg(p.number.value_or(0));
    case Operation::CardFormat:
        return w.translate("Outcome", "Formatting card");
    case Operation::ActiveModeOn:
    case Operation::ActiveModeOff:
    case Operation::ResetBatteryCheck:
        return w.translate("Outcome", "Writing %1 card").arg(modeCardName(operation, w));
    case Operation::SimpleRead:
        return w.translate("Outcome", "Reading cell %1").arg(cellText(p));
    case Operation::SimpleWrite:
        return w.translate("Outcome", "Writing cell %1").arg(cellText(p));
    case Operation::Beep:
        return w.translate("Operation", "Beep");
    }
    return {};
}
