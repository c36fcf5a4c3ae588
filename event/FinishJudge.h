#pragma once

#include "event/Verdict.h"
#include "model/EventCourse.h"
#include "model/EventEntry.h"
#include "model/ResultPunch.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <vector>

class Database;

// The finish's judge: the entries and the courses of the event, and the verdict of a readout.
//
// A number finds its entry; the entry's course is the one assigned to the person (by BibNumber or
// EntryId), else to its class (by Id, else by name). A class with several courses (a course family) is
// judged against each, and the best verdict stands. A number given to two entries finds the first.
class FinishJudge {
public:
    FinishJudge() = default; // no entries and no courses: every readout is NoEntry
    FinishJudge(std::vector<EventEntry> entries, std::vector<EventCourse> courses,
                std::vector<CourseAssignment> assignments);
    // The entries and courses kept in `database`.
    static FinishJudge Load(Database &database);

    // The verdict of a readout: its number, its punches as the reader lists them and when it was read.
    Verdict judge(const QString &number, const std::vector<ResultPunch> &punches, const QDateTime &readAt) const;
    // The entry a number belongs to; null when none.
    const EventEntry *entryOf(const QString &number) const;
    // The courses the entry runs; empty when none is assigned.
    std::vector<const EventCourse *> coursesOf(const EventEntry &entry) const;

    const std::vector<EventEntry> &entries() const { return entries_; }
    bool hasEntries() const { return !entries_.empty(); }

private:
    void index(const std::vector<CourseAssignment> &assignments);

    std::vector<EventEntry> entries_;
    std::vector<EventCourse> courses_;
    QHash<QString, int> entryByNumber_;
    QHash<QString, std::vector<int>> byBib_;
    QHash<QString, std::vector<int>> byEntryId_;
    QHash<QString, std::vector<int>> byClassId_;
    QHash<QString, std::vector<int>> byClassName_;
};
