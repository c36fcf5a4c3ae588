/*
 * Matches the journal's "Set Unit" records to the event's stations and words the result for the
 * screen and for CSV. ProgrammingSince collects the records and LatestClockMoveId the id that
 * marks the last clock move; StationChecklist takes both as plain arguments and does not touch the
 * journal itself. It groups records and stations under the same key, replays the records in id
 * order, then deals the successes out to the stations. The rows it returns hold copies, so the
 * text functions need neither the records nor the journal.
 */
#include "event/StationChecklist.h"

#include "event/StationCode.h"
#include "model/CsvField.h"
#include "model/OperationOutcome.h"
#include "storage/OperationJournal.h"

#include <QCoreApplication>
#include <QHash>

namespace {

const QString SetUnit = OperationName(Operation::SetUnit);
// Also the end test of ProgrammingSince: a page shorter than this is taken as the last one.
constexpr int RecordsPerPage = 500;

// Stations and operations that program the same thing share a key: the role, and a control's code.
QString keyOf(const QString &role, qint64 number) {
    // Control 31 gives "Control31", while two Start units both give "Start" whatever their number.
    return role == StationRoleName(StationRole::Control) ? role + QString::number(number) : role;
}

// What the journal says of one key. The pointers lead into the caller's records, so a Tries must
// not outlive the StationChecklist call.
struct Tries {
    std::vector<const OperationRecord *> successes; // oldest first
    // Each later success clears it, so it stays set only when the key's newest record is a
    // failure.
    const OperationRecord *failureAfterLast = nullptr;
};

// Fixed English for the CSV; the screen's translated words come from StationStateText.
QString stateName(StationState state) {
    switch (state) {
    case StationState::NotProgrammed:
        return QStringLiteral("Not programmed");
    case StationState::Programmed:
        return QStringLiteral("Programmed");
    case StationState::Failed:
        return QStringLiteral("Failed");
    }
    return QString();
}

// Keeps "not known" apart from "No" by leaving the field empty.
QString yesNo(const std::optional<bool> &value) {
    return value ? (*value ? QStringLiteral("Yes") : QStringLiteral("No")) : QString();
}

} // namespace

std::vector<OperationRecord> ProgrammingSince(const OperationJournal &journal, const QDateTime &since) {
    std::vector<OperationRecord> found;
    OperationFilter filter;
    filter.operation = SetUnit;
    // The paging cursor: 0 asks for the newest page, later the id of the oldest record read so
    // far.
    qint64 before = 0;
    for (;;) {
        const std::vector<OperationRecord> page = journal.records(filter, RecordsPerPage, before);
        for (const OperationRecord &r : page) {
            // Ids grow with time: the first record older than the import ends the search.
            if (since.isValid() && r.started < since)
                return found;
            found.push_back(r);
        }
        // With 1200 records the pages hold 500, 500 and 200, and the short one ends the loop. With
        // exactly 1000 a third, empty page does, so back() below never meets an empty page.
        if (page.size() < RecordsPerPage)
            return found;
        before = page.back().id;
    }
}

std::optional<qint64> LatestClockMoveId(const OperationJournal &journal) {
    OperationFilter filter;
    filter.operation = ClockMoveOperation;
    // Records come newest first, so a limit of one gives the latest move.
    const std::vector<OperationRecord> latest = journal.records(filter, 1);
    return latest.empty() ? std::nullopt : std::optional<qint64>(latest.front().id);
}

std::vector<ChecklistRow> StationChecklist(const std::vector<EventStation> &stations,
                                           const std::vector<OperationRecord> &records, const QDateTime &since,
                                           std::optional<qint64> latestClockMoveId) {
    std::vector<const OperationRecord *> ordered;
    // Filters again by operation and time, so a caller may pass records of other kinds or from
    // before the import.
    for (const OperationRecord &r : records)
        if (r.operation == SetUnit && (!since.isValid() || r.started >= since))
            ordered.push_back(&r);
    // ProgrammingSince delivers newest first, but the replay below needs oldest first: a success
    // must clear only the failures before it.
    std::sort(ordered.begin(), ordered.end(), [](auto *a, auto *b) { return a->id < b->id; });
    QHash<QString, Tries> tries;
    for (const OperationRecord *r : ordered) {
        // Only a control's key uses the number, so the 0 for a missing one does not matter to the
        // other roles.
        Tries &t = tries[keyOf(r->role, r->controlNumber.value_or(0))];
        if (r->succeeded) {
            t.successes.push_back(r);
            t.failureAfterLast = nullptr;
        } else {
            t.failureAfterLast = r;
        }
    }

    // Counted before any row is made, because the share of the first station already depends on
    // how many follow with its key.
    QHash<QString, int> sameKeyCount;
    for (const EventStation &s : stations)
        ++sameKeyCount[keyOf(StationRoleName(s.role), s.number)];
    QHash<QString, int> taken;
    std::vector<ChecklistRow> rows;
    rows.reserve(stations.size());
    for (const EventStation &s : stations) {
        const QString key = keyOf(StationRoleName(s.role), s.number);
        const Tries &t = tries[key];
        const int k = sameKeyCount.value(key);
        // This station's turn among those with its key, from 0 in list order.
        const int i = taken[key]++;
        const int successes = static_cast<int>(t.successes.size());
        // With 3 successes for 2 stations, first is 1 and the stations take successes 1 and 2; the
        // oldest is dropped. With 1 success for 2 stations, first is 0 and the second station goes
        // without.
        const int first = std::max(0, successes - k); // the latest successes count when there are more
        // Stays as it is for a station that cannot be programmed, whatever the journal holds for
        // its key.
        ChecklistRow row{s, StationState::NotProgrammed, {}, {}, {}, {}, {}, false};
        if (s.usable() && first + i < successes) {
            const OperationRecord *r = t.successes[first + i];
            row.state = StationState::Programmed;
            row.at = r->started;
            row.target = r->targetTime;
            row.clockSynchronized = r->clockSynchronized;
            row.clockErrorMs = r->clockErrorMs;
            // Compares ids rather than times, since times taken before and after a clock move
            // cannot be put in order.
            row.setBeforeClockMove = latestClockMoveId && r->id < *latestClockMoveId;
        } else if (s.usable() && i == successes && t.failureAfterLast) {
            row.state = StationState::Failed;
            row.at = t.failureAfterLast->started;
            row.reason = t.failureAfterLast->reason;
        }
        rows.push_back(row);
    }
    return rows;
}

QString ChecklistCountLine(const std::vector<ChecklistRow> &rows) {
    int programmed = 0;
    int failed = 0;
    for (const ChecklistRow &row : rows) {
        // A true comparison adds 1. Stations that cannot be programmed count only in the total.
        programmed += row.state == StationState::Programmed;
        failed += row.state == StationState::Failed;
    }
    return QCoreApplication::translate("Checklist", "%1 of %2 programmed, %3 failed")
        .arg(programmed)
        .arg(rows.size())
        .arg(failed);
}

QString StationTitle(const EventStation &station) {
    QString title;
    switch (station.role) {
    case StationRole::Clearing:
        title = QCoreApplication::translate("Checklist", "Clearing");
        break;
    case StationRole::Start:
        title = QCoreApplication::translate("Checklist", "Start");
        break;
    case StationRole::Control:
        title = QCoreApplication::translate("Checklist", "Control %1")
                    .arg(station.unitId.isEmpty() ? station.controlId : station.unitId);
        break;
    case StationRole::Finish:
        title = QCoreApplication::translate("Checklist", "Finish");
        break;
    }
    // For unit 131 of control 31 the title so far is "Control 131", and this adds the control it
    // belongs to. Passing both texts in one arg() call keeps a percent sign in the title from
    // being taken for a place marker.
    if (!station.unitId.isEmpty())
        title = QCoreApplication::translate("Checklist", "%1 (unit of control %2)").arg(title, station.controlId);
    return title;
}

QString StationStateText(const ChecklistRow &row) {
    switch (row.state) {
    case StationState::NotProgrammed:
        // This state covers two cases: a station still to do, and one whose code rules it out.
        return row.station.usable() ? QCoreApplication::translate("Checklist", "not yet programmed")
                                    : QCoreApplication::translate("Checklist", "cannot be programmed: %1")
                                          .arg(StationProblemText(row.station, Wording::shown()));
    case StationState::Programmed: {
        const QString at = row.at.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
        return row.setBeforeClockMove
                   ? QCoreApplication::translate("Checklist", "programmed at %1, clock set for %2; clock set "
                                                              "before the PC clock moved")
                         .arg(at, row.target)
                   : QCoreApplication::translate("Checklist", "programmed at %1, clock set for %2")
                         .arg(at, row.target);
    }
    case StationState::Failed:
        return QCoreApplication::translate("Checklist", "last try failed: %1").arg(row.reason);
    }
    return QString();
}

QByteArray ChecklistCsv(const std::vector<ChecklistRow> &rows) {
    // The order of these headings must match the order of the fields in each row below.
    QString csv = CsvLine({QStringLiteral("Role"), QStringLiteral("Number"), QStringLiteral("State"),
                           QStringLiteral("Time"), QStringLiteral("Target"), QStringLiteral("Reason"),
                           QStringLiteral("PC clock synchronized"), QStringLiteral("PC clock error ms"),
                           QStringLiteral("Set before PC clock moved")});
    for (const ChecklistRow &row : rows) {
        const EventStation &s = row.station;
        // The code as the course data writes it, the unit's before the control's; other roles
        // leave the column empty.
        const QString number = s.role != StationRole::Control ? QString()
                               : s.unitId.isEmpty()            ? s.controlId
                                                               : s.unitId;
        // The reason column serves two purposes: why the last try failed, or else why the station
        // cannot be programmed.
        csv += CsvLine({StationRoleName(s.role), number, stateName(row.state),
                        row.at.isValid() ? row.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                         : QString(),
                        row.target, row.state == StationState::Failed ? row.reason : s.problem,
                        yesNo(row.clockSynchronized),
                        row.clockErrorMs ? QString::number(*row.clockErrorMs) : QString(),
                        row.setBeforeClockMove ? QStringLiteral("Yes") : QString()});
    }
    return csv.toUtf8();
}
