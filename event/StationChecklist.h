#pragma once

#include "model/EventStation.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class OperationJournal;
struct OperationRecord;

// Where each station of the event stands, told from the "Set Unit" operations the journal kept since the
// list was imported. Stations of one role and code (two Start units, two Clearing stations) take the
// successes of that role and code in turn, oldest first; with more successes than stations the latest
// count. A failure after the last success marks the next station not yet programmed as failed.
enum class StationState { NotProgrammed, Programmed, Failed };

struct ChecklistRow {
    EventStation station;
    StationState state = StationState::NotProgrammed;
    QDateTime at;   // when it was programmed, or when the last try failed
    QString target; // Programmed: the time the setting card set
    QString reason; // Failed: why, in words
    // Programmed: the PC clock at that "Set Unit", as the journal kept it (empty: not known)
    std::optional<bool> clockSynchronized;
    std::optional<qint64> clockErrorMs;
    bool setBeforeClockMove = false; // Programmed before the latest move of the PC clock
};

// `latestClockMoveId`: the journal's record of the latest move of the PC clock, if any; a station
// programmed by an earlier record has its clock set before that move.
std::vector<ChecklistRow> StationChecklist(const std::vector<EventStation> &stations,
                                           const std::vector<OperationRecord> &records, const QDateTime &since,
                                           std::optional<qint64> latestClockMoveId = std::nullopt);

// The id of the latest move of the PC clock that `journal` noted; none when it noted none.
std::optional<qint64> LatestClockMoveId(const OperationJournal &journal);

// The "Set Unit" records `journal` kept since `since` (all when it is invalid), newest first: read a page
// at a time from the newest on, so that years of older history are never read.
std::vector<OperationRecord> ProgrammingSince(const OperationJournal &journal, const QDateTime &since);

// The texts for the screen, in the operator's language; a failed try's reason is the journal's, as kept.
// "31 of 47 programmed, 1 failed"
QString ChecklistCountLine(const std::vector<ChecklistRow> &rows);
// "Control 31", "Start", "Control 131 (unit of control 31)"
QString StationTitle(const EventStation &station);
// "not yet programmed", "programmed at 10:02:03, clock set for 10:02:07", "last try failed: no card ...";
// "; clock set before the PC clock moved" after a programmed one that was.
QString StationStateText(const ChecklistRow &row);
// The list as CSV in UTF-8, in English: role, number, state, time, target, reason, and the PC clock at the
// programming: synchronized, its estimated error, set before it moved.
QByteArray ChecklistCsv(const std::vector<ChecklistRow> &rows);
