/*
 * Overwrites parts of a slip with what a verdict knows. Entry, start and finish replace the slip's
 * values only where the verdict has them, while running time, verdict and missing controls are set
 * in any case. The rows are replaced last, and only if there was a course to check against.
 */
#include "receipts/SlipVerdict.h"

#include "clock/TimeOfDay.h"
#include "event/Verdict.h"

namespace {

SlipVerdict slipVerdictOf(VerdictStatus status) {
    switch (status) {
    case VerdictStatus::OK:
        return SlipVerdict::Ok;
    case VerdictStatus::MissingPunch:
        return SlipVerdict::MissingPunch;
    case VerdictStatus::DidNotFinish:
        return SlipVerdict::DidNotFinish;
    case VerdictStatus::NotChecked:
    case VerdictStatus::NoCourse:
    case VerdictStatus::NoEntry:
        break;
    }
    return SlipVerdict::None;
}

// Widened before multiplying: as an int, the product would overflow from 2,147,484 seconds on. No
// time stays no time, distinct from 0.
std::optional<qint64> msOf(std::optional<int> seconds) {
    if (!seconds)
        return std::nullopt;
    return qint64(*seconds) * 1000;
}

SlipRow rowOf(const VerdictSplit &split, int order) {
    SlipRow row;
    row.order = order;
    row.code = split.code;
    row.punched = split.timeMs ? TimeOfDay::MsToText(TimeOfDay::WrapToDay(*split.timeMs)) : QString();
    row.legMs = msOf(split.legSeconds);
    row.cumulativeMs = msOf(split.seconds);
    row.missing = split.kind == VerdictSplit::Kind::Missing;
    return row;
}

bool checkedAgainstACourse(VerdictStatus status) {
    return status != VerdictStatus::NoCourse && status != VerdictStatus::NoEntry;
}

} // namespace

void LayVerdictOnSlip(SlipContent &slip, const Verdict &verdict) {
    if (verdict.entry) {
        slip.name = verdict.entry->name();
        slip.className = verdict.entry->classLabel();
        slip.organisation = verdict.entry->organisation;
    }
    if (verdict.startMs)
        slip.start = TimeOfDay::MsToText(TimeOfDay::WrapToDay(*verdict.startMs));
    if (verdict.finishMs)
        slip.finish = TimeOfDay::MsToText(TimeOfDay::WrapToDay(*verdict.finishMs));
    slip.runningMs = msOf(verdict.seconds);
    slip.verdict = slipVerdictOf(verdict.status);
    slip.missing = verdict.missing;
    if (!checkedAgainstACourse(verdict.status))
        return;
    slip.rows.clear();
    slip.extra.clear();
    int order = 0;
    // Missing controls take a number too, extra punches do not: 31, 32 missing, 45 extra, 33 gives
    // the orders 1, 2, none and 3.
    for (const VerdictSplit &split : verdict.splits) {
        if (split.kind == VerdictSplit::Kind::Additional)
            slip.extra.push_back(rowOf(split, 0));
        else
            slip.rows.push_back(rowOf(split, ++order));
    }
}
