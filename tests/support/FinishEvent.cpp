/*
 * Loads the finish event from its two XML files, either into a database or straight into a judge.
 * Both ways share the same two readers, so they start from the same courses and entries.
 */
#include "support/FinishEvent.h"

#include "event/CourseDataReader.h"
#include "event/EntryListReader.h"
#include "model/TimeSource.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"
#include "support/EventFiles.h"

namespace {

CourseDataReader::Course finishCourses() {
    return CourseDataReader::ReadFile(EventDataFile(QStringLiteral("finish-courses.xml")));
}

EntryListReader::EntryList finishEntries() {
    return EntryListReader::ReadFile(EventDataFile(QStringLiteral("finish-entries.xml")));
}

} // namespace

::testing::AssertionResult KeepFinishEvent(Database &database) {
    const CourseDataReader::Course course = finishCourses();
    // Each step returns at its first failure, so a course file that cannot be read leaves the
    // database untouched.
    if (!course.ok)
        return ::testing::AssertionFailure() << "courses: " << course.error.toStdString();
    if (!EventCourses(database).replace(course.courses, course.assignments))
        return ::testing::AssertionFailure() << "the courses were not kept";
    const EntryListReader::EntryList list = finishEntries();
    if (!list.ok)
        return ::testing::AssertionFailure() << "entries: " << list.error.toStdString();
    // Stamped from the time source, so a test that has set the clock decides this time too.
    if (!EventEntries(database).replace(list.eventName, list.entries, TimeSource::Now()))
        return ::testing::AssertionFailure() << "the entries were not kept";
    return ::testing::AssertionSuccess();
}

FinishJudge FinishEventJudge() {
    const CourseDataReader::Course course = finishCourses();
    const EntryListReader::EntryList list = finishEntries();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value: a failed
    // read marks the test, and a judge is still built.
    EXPECT_TRUE(course.ok && list.ok);
    return FinishJudge(list.entries, course.courses, course.assignments);
}
