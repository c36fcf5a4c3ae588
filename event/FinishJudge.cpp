/*
 * Turns a competitor's number into a verdict by hash lookups and a comparison. The constructor
 * builds the indexes once: numbers lead to entries, and person and class keys lead to courses.
 * They hold positions in the two vectors, not pointers, so a moved judge keeps working, but
 * neither vector may be reordered afterwards. judge() goes from number to entry to courses, has
 * CourseCheck::Check measure the punches against each course and keeps the best verdict by
 * IsBetter.
 */
#include "event/FinishJudge.h"

#include "event/CourseCheck.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"

#include <algorithm>

namespace {

// Lists a course once under a key, in the order of the assignments, so a repeated assignment is
// not judged twice. Empty keys are dropped, or assignments lacking that key would all share one
// slot.
void add(QHash<QString, std::vector<int>> &index, const QString &key, int course) {
    if (key.isEmpty())
        return;
    std::vector<int> &courses = index[key];
    if (std::find(courses.begin(), courses.end(), course) == courses.end())
        courses.push_back(course);
}

} // namespace

FinishJudge::FinishJudge(std::vector<EventEntry> entries, std::vector<EventCourse> courses,
                         std::vector<CourseAssignment> assignments)
    : entries_(std::move(entries)), courses_(std::move(courses)) {
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        for (const QString &number : entries_[i].numbers)
            entryByNumber_.insert(number, entryByNumber_.value(number, i)); // the first entry keeps it
    index(assignments);
}

void FinishJudge::index(const std::vector<CourseAssignment> &assignments) {
    QHash<QString, int> courseByName;
    // Runs backwards because insert() overwrites: with courses named A, B, A the name A first gets
    // 2 and ends at 0, the first of that name.
    for (int i = static_cast<int>(courses_.size()) - 1; i >= 0; --i)
        courseByName.insert(courses_[i].name, i);
    for (const CourseAssignment &a : assignments) {
        const auto course = courseByName.constFind(a.courseName);
        if (course == courseByName.cend())
            continue;
        if (a.forPerson()) {
            add(byBib_, a.bibNumber, *course);
            add(byEntryId_, a.entryId, *course);
        } else {
            add(byClassId_, a.classId, *course);
            add(byClassName_, a.className, *course);
        }
    }
}

FinishJudge FinishJudge::Load(Database &database) {
    EventCourses courses(database);
    return FinishJudge(EventEntries(database).entries(), courses.courses(), courses.assignments());
}

const EventEntry *FinishJudge::entryOf(const QString &number) const {
    const auto found = entryByNumber_.constFind(number);
    return found == entryByNumber_.cend() ? nullptr : &entries_[*found];
}

std::vector<const EventCourse *> FinishJudge::coursesOf(const EventEntry &entry) const {
    const std::vector<int> *indices = nullptr;
    // The first key that has courses decides alone and nothing is merged: a course found by bib
    // hides those of the class.
    for (const auto &[index, key] : {std::pair{&byBib_, entry.bibNumber}, std::pair{&byEntryId_, entry.entryId},
                                     std::pair{&byClassId_, entry.classId}, std::pair{&byClassName_, entry.className}}) {
        if (indices || key.isEmpty())
            continue;
        const auto found = index->constFind(key);
        if (found != index->cend())
            indices = &*found;
    }
    std::vector<const EventCourse *> courses;
    if (indices)
        for (int i : *indices)
            courses.push_back(&courses_[i]);
    return courses;
}

Verdict FinishJudge::judge(const QString &number, const std::vector<ResultPunch> &punches,
                           const QDateTime &readAt) const {
    const QTime readTime = readAt.toLocalTime().time();
    const int32_t readMs = readTime.msecsSinceStartOfDay();
    const EventEntry *entry = entryOf(number);
    if (!entry) {
        Verdict verdict = CourseCheck::Check(nullptr, punches, std::nullopt, readMs);
        verdict.status = VerdictStatus::NoEntry;
        return verdict;
    }
    std::optional<int32_t> listedStart;
    // Only the time of day is kept, in local time like readMs: 10:30:00 becomes 37,800,000 ms.
    if (entry->start.isValid())
        listedStart = entry->start.toLocalTime().time().msecsSinceStartOfDay();
    const std::vector<const EventCourse *> courses = coursesOf(*entry);
    Verdict best = CourseCheck::Check(courses.empty() ? nullptr : courses.front(), punches, listedStart, readMs);
    // Stops at the first OK. Since another verdict must be better to replace the one held, the
    // earlier course stays on a tie.
    for (size_t i = 1; i < courses.size() && best.status != VerdictStatus::OK; ++i) {
        Verdict other = CourseCheck::Check(courses[i], punches, listedStart, readMs);
        if (IsBetter(other, best))
            best = std::move(other);
    }
    best.entry = *entry;
    return best;
}
