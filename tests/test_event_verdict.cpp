// The verdict at readout: a table of readouts against hand-judged verdicts, then cases kept apart from it
// (alternatives and units, a station clock a little ahead, course families, the lines the operator reads,
// the entries and courses kept in the database).
#include "event/CourseCheck.h"
#include "event/FinishJudge.h"
#include "event/Verdict.h"
#include "storage/Database.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"
#include "support/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives a readout from punch texts to a verdict and to the line shown for it. Small builders make
// entries and courses, tableJudge() joins them into a FinishJudge, and judge() finds the runner by
// number, picks a course and compares the punches with it. The rows of the table share one test
// body; later tests build a judge of their own, or call CourseCheck directly, where they need
// other data. A punch has a time of day but no date, so judge() is also given the moment of the
// readout. No judge is shared between tests, so their order does not matter.
const QDate Day(2026, 5, 9);

// Names the control by its code in decimal and lets that one code count for it. A control with
// several units has to be written out by hand, as the alternatives test does.
CourseControl control(int code) {
    return {QString::number(code), {code}};
}

// Keeps the codes in the order given and keeps repeats, since a course may visit one control
// several times and each visit is judged on its own.
EventCourse courseOf(const QString &name, std::initializer_list<int> codes) {
    EventCourse course{name, {}};
    for (int code : codes)
        course.controls.push_back(control(code));
    return course;
}

// Without a start argument the entry holds an invalid QDateTime, which stands for no start time in
// the list. Class id, bib number and organisation stay empty until a test sets them.
EventEntry entry(const QString &number, const QString &given, const QString &family, const QString &className,
                 const QDateTime &start = QDateTime()) {
    EventEntry e;
    e.numbers << number;
    e.given = given;
    e.family = family;
    e.className = className;
    e.start = start;
    return e;
}

// Each case's runner runs the course named by its class; "Listed" has a start time in the start list.
FinishJudge tableJudge() {
    // Only runner 4 has a listed start. The other three need a Start punch to get a running time.
    std::vector<EventEntry> entries = {
        entry("1", "Anna", "Berg", "Plain"),
        entry("2", "Bo", "Dahl", "Butterfly"),
        entry("3", "Cy", "Ek", "Loop"),
        entry("4", "Di", "Falk", "Plain", QDateTime(Day, QTime(10, 0))),
    };
    // Butterfly passes control 31 as its first, fourth and seventh control, Loop as its first and
    // fourth. That makes it possible to miss one visit while 31 still appears among the punches.
    std::vector<EventCourse> courses = {
        courseOf("Plain", {31, 32, 33, 34}),
        courseOf("Butterfly", {31, 32, 33, 31, 34, 35, 31, 36}),
        courseOf("Loop", {31, 32, 33, 31, 34}),
    };
    std::vector<CourseAssignment> assignments;
    // Class and course share one name here. The fields for class id and bib number stay empty, so
    // an entry can be matched to its course by class name alone.
    for (const QString name : {"Plain", "Butterfly", "Loop"})
        assignments.push_back({QString(), name, QString(), QString(), name});
    return FinishJudge(entries, courses, assignments);
}

// One row of the table: what the station read, when it was read, and the whole verdict expected
// for it.
struct Readout {
    const char *name;
    const char *number;
    std::vector<ResultPunch> punches;
    QTime readAt;
    VerdictStatus status;
    // Listed in course order, with one item for each visit missed, not one for each code.
    QStringList missing;
    int seconds; // -1: none
    // Codes punched that filled no place in the course, in the order of the verdict's splits.
    // Punches from before the start are not expected here.
    QStringList additional;
};

class JudgedReadout : public ::testing::TestWithParam<Readout> {};

// The checks are all EXPECT, so a row that goes wrong shows its status, missing controls, time and
// extra punches in one run.
TEST_P(JudgedReadout, GetsTheVerdictJudgedByHand) {
    const Readout &r = GetParam();
    // The readout time is put on the fixed day. For the row over midnight that is 00:42, so its
    // 23:50 start belongs to the day before.
    const Verdict verdict = tableJudge().judge(QString::fromLatin1(r.number), r.punches, QDateTime(Day, r.readAt));
    EXPECT_EQ(verdict.status, r.status);
    EXPECT_EQ(verdict.missing, r.missing);
    // An absent time becomes -1, which no real running time can be, so "no time" and "0 seconds"
    // stay apart.
    EXPECT_EQ(verdict.seconds.value_or(-1), r.seconds);
    QStringList additional;
    for (const VerdictSplit &split : verdict.splits)
        if (split.kind == VerdictSplit::Kind::Additional)
            additional << split.code;
    EXPECT_EQ(additional, r.additional);
}

using S = VerdictStatus;

// In the swapped row the punches run 31, 33, 32, 34: the verdict keeps 31, 32 and 34 in course
// order, so 33 is both missing and additional. In the row with an old run before the Start punch,
// only 31 follows the 10:00:00 start, so 32, 33 and 34 are missing although the card holds them,
// and the time is 10:20 less 10:00, 1200 seconds. The row names become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, JudgedReadout,
    ::testing::Values(
        Readout{"clean_run", "1",
                {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"32", "10:10:00"}, {"33", "10:15:00"}, {"34", "10:18:00"},
                 {"Finish", "10:20:00"}},
                QTime(10, 25), S::OK, {}, 1200, {}},
        Readout{"butterfly_whole", "2",
                {{"Start", "10:00:00"}, {"31", "10:02:00"}, {"32", "10:04:00"}, {"33", "10:06:00"}, {"31", "10:08:00"},
                 {"34", "10:10:00"}, {"35", "10:12:00"}, {"31", "10:14:00"}, {"36", "10:16:00"}, {"Finish", "10:18:00"}},
                QTime(10, 30), S::OK, {}, 1080, {}},
        Readout{"butterfly_second_visit_of_the_centre_skipped", "2",
                {{"Start", "10:00:00"}, {"31", "10:02:00"}, {"32", "10:04:00"}, {"33", "10:06:00"}, {"34", "10:10:00"},
                 {"35", "10:12:00"}, {"31", "10:14:00"}, {"36", "10:16:00"}, {"Finish", "10:18:00"}},
                QTime(10, 30), S::MissingPunch, {"31"}, 1080, {}},
        Readout{"loop_first_control_skipped", "3",
                {{"Start", "10:00:00"}, {"32", "10:04:00"}, {"33", "10:06:00"}, {"31", "10:08:00"}, {"34", "10:10:00"},
                 {"Finish", "10:12:00"}},
                QTime(10, 30), S::MissingPunch, {"31"}, 720, {}},
        Readout{"extra_and_double_punches", "1",
                {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"31", "10:05:02"}, {"45", "10:07:00"}, {"32", "10:10:00"},
                 {"33", "10:15:00"}, {"33", "10:15:01"}, {"34", "10:18:00"}, {"Finish", "10:20:00"}},
                QTime(10, 25), S::OK, {}, 1200, {"31", "45", "33"}},
        Readout{"first_and_last_control_missing", "1",
                {{"Start", "10:00:00"}, {"32", "10:10:00"}, {"33", "10:15:00"}, {"Finish", "10:20:00"}},
                QTime(10, 25), S::MissingPunch, {"31", "34"}, 1200, {}},
        Readout{"two_controls_swapped", "1",
                {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"33", "10:10:00"}, {"32", "10:15:00"}, {"34", "10:18:00"},
                 {"Finish", "10:20:00"}},
                QTime(10, 25), S::MissingPunch, {"33"}, 1200, {"33"}},
        Readout{"no_finish", "1",
                {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"32", "10:10:00"}, {"33", "10:15:00"}, {"34", "10:18:00"}},
                QTime(10, 25), S::DidNotFinish, {}, -1, {}},
        Readout{"over_midnight", "1",
                {{"Start", "23:50:00"}, {"31", "23:55:00"}, {"32", "00:01:00"}, {"33", "00:05:00"}, {"34", "00:08:00"},
                 {"Finish", "00:10:00"}},
                QTime(0, 42), S::OK, {}, 1200, {}},
        Readout{"start_from_the_start_list", "4",
                {{"31", "10:05:00"}, {"32", "10:10:00"}, {"33", "10:15:00"}, {"34", "10:18:00"}, {"Finish", "10:21:00"}},
                QTime(10, 25), S::OK, {}, 1260, {}},
        Readout{"old_run_before_the_start_punch", "1",
                {{"Start", "09:00:00"}, {"31", "09:05:00"}, {"32", "09:10:00"}, {"33", "09:15:00"}, {"34", "09:18:00"},
                 {"Finish", "09:20:00"}, {"Start", "10:00:00"}, {"31", "10:05:00"}, {"Finish", "10:20:00"}},
                QTime(10, 25), S::MissingPunch, {"32", "33", "34"}, 1200, {}},
        Readout{"old_run_before_the_listed_start", "4",
                {{"31", "09:05:00"}, {"32", "09:10:00"}, {"33", "09:15:00"}, {"34", "09:18:00"}, {"Finish", "09:20:00"},
                 {"31", "10:05:00"}},
                QTime(10, 25), S::DidNotFinish, {"32", "33", "34"}, -1, {}},
        Readout{"old_punches_from_the_evening_before", "1",
                {{"31", "18:05:00"}, {"32", "18:10:00"}, {"Start", "10:00:00"}, {"31", "10:05:00"}, {"32", "10:10:00"},
                 {"33", "10:15:00"}, {"34", "10:18:00"}, {"Finish", "10:20:00"}},
                QTime(10, 25), S::OK, {}, 1200, {}}),
    [](const ::testing::TestParamInfo<Readout> &info) { return std::string(info.param.name); });

// Cases of their own, away from the table.

TEST(Verdict, NoStartPunchNorStartTimeJudgesAllPunchesAndLeavesACompleteRunUnchecked) {
    const FinishJudge judge = tableJudge();
    // All four controls of Plain are here in order, but runner 1 has neither a Start punch nor a
    // listed start.
    const std::vector<ResultPunch> complete = {{"31", "11:05:00"}, {"32", "11:10:00"}, {"33", "11:15:00"},
                                               {"34", "11:18:00"}, {"Finish", "11:20:00"}};
    const Verdict unchecked = judge.judge("1", complete, QDateTime(Day, QTime(11, 30)));
    // A full set of controls is not enough for OK without a start: the status stays apart from
    // both OK and a missing punch, and passed() is false.
    EXPECT_EQ(unchecked.status, VerdictStatus::NotChecked);
    EXPECT_FALSE(unchecked.seconds);
    EXPECT_EQ(IofStatusOf(unchecked), QStringLiteral("Finished"));
    EXPECT_FALSE(unchecked.passed());
    // A control absent from all the punches is missing whatever the start was, so this verdict can
    // be given without one.
    const Verdict missing = judge.judge("1", {{"31", "11:05:00"}, {"34", "11:18:00"}, {"Finish", "11:20:00"}},
                                        QDateTime(Day, QTime(11, 30)));
    EXPECT_EQ(missing.status, VerdictStatus::MissingPunch);
    EXPECT_EQ(missing.missing, (QStringList{"32", "33"}));
}

TEST(Verdict, LegAndCumulativeTimesFollowTheCourse) {
    const Verdict verdict = tableJudge().judge(
        "1", {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"33", "10:15:00"}, {"34", "10:18:30"}, {"Finish", "10:20:00"}},
        QDateTime(Day, QTime(10, 25)));
    // One split for each of the four controls, the missing one included; Start and Finish get
    // none. The ASSERT also guards the indexing below.
    ASSERT_EQ(verdict.splits.size(), 4u);
    // The numbers are the time of day in milliseconds, the seconds since the start and the seconds
    // of the leg. 10:05:00 is 36,300 s into the day and 300 s after the start, and the first leg
    // is counted from the start.
    EXPECT_EQ(verdict.splits[0], (VerdictSplit{VerdictSplit::Kind::Punched, "31", 36300000, 300, 300}));
    EXPECT_EQ(verdict.splits[1], (VerdictSplit{VerdictSplit::Kind::Missing, "32", std::nullopt, std::nullopt, std::nullopt}));
    // The time since the start is still known, 900 s, but a leg needs the punch of the control
    // just before it.
    EXPECT_EQ(verdict.splits[2], (VerdictSplit{VerdictSplit::Kind::Punched, "33", 36900000, 900, std::nullopt}))
        << "no leg after a missing control";
    // The leg times resume once two controls in a row are punched: 1110 - 900 = 210 s.
    EXPECT_EQ(verdict.splits[3], (VerdictSplit{VerdictSplit::Kind::Punched, "34", 37110000, 1110, 210}));
}

TEST(Verdict, AlternativesAndPunchingUnitsCountForTheirControl) {
    // The first control accepts 31 or 131, the second 32 or 33. One punch of any listed code is
    // enough.
    EventCourse course{"Units", {{"31", {31, 131}}, {"32/33", {32, 33}}}};
    // Check() is given the course itself, so no entry or class is needed. Its last argument is
    // 10:00:00 in milliseconds of the day, 36,000,000.
    const Verdict verdict = CourseCheck::Check(&course,
                                               {{"Start", "10:00:00"}, {"131", "10:01:00"}, {"33", "10:02:00"},
                                                {"Finish", "10:03:00"}},
                                               std::nullopt, 10 * 3600 * 1000);
    EXPECT_EQ(verdict.status, VerdictStatus::OK);
    EXPECT_EQ(verdict.splits[1].code, QStringLiteral("33")) << "the alternative punched";
}

TEST(Verdict, AStationClockALittleAheadOfThePcStillCounts) {
    // The finish station is two minutes ahead: its punch reads later than the readout.
    const Verdict verdict = tableJudge().judge("1",
                                               {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"32", "10:10:00"},
                                                {"33", "10:15:00"}, {"34", "10:18:00"}, {"Finish", "10:22:00"}},
                                               QDateTime(Day, QTime(10, 20, 30)));
    EXPECT_EQ(verdict.status, VerdictStatus::OK);
    // 10:00:00 to 10:22:00 is 1320 s. Dated to the day before because it is later than the
    // readout, the finish would fall before the start.
    EXPECT_EQ(verdict.seconds, 1320);
}

TEST(Verdict, ATimeThatIsNoTimeOfDayDoesNotCount) {
    // The hour "0C" is not a decimal number, so this punch fills no place although its code is
    // right.
    const Verdict verdict = tableJudge().judge("1",
                                               {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"32", "0C:00:00"},
                                                {"33", "10:15:00"}, {"34", "10:18:00"}, {"Finish", "10:20:00"}},
                                               QDateTime(Day, QTime(10, 25)));
    EXPECT_EQ(verdict.missing, QStringList{"32"});
}

TEST(Verdict, AClassWithACourseFamilyGetsTheCourseItRan) {
    // Two assignments for the same class id make the family; neither course is named first choice
    // for the runner.
    std::vector<CourseAssignment> family = {{"7", "Open", {}, {}, "A"}, {"7", "Open", {}, {}, "B"}};
    EventEntry runner = entry("9", "Ed", "Gran", "Open");
    runner.classId = "7";
    const FinishJudge judge({runner}, {courseOf("A", {31, 32}), courseOf("B", {33, 34})}, family);
    // Both punches fit B and none fits A, so judging against A would have reported 31 and 32
    // missing.
    const Verdict verdict = judge.judge("9", {{"Start", "10:00:00"}, {"33", "10:01:00"}, {"34", "10:02:00"},
                                              {"Finish", "10:03:00"}},
                                        QDateTime(Day, QTime(10, 5)));
    EXPECT_EQ(verdict.status, VerdictStatus::OK);
    EXPECT_EQ(verdict.courseName, QStringLiteral("B"));
}

TEST(Verdict, APersonsOwnCourseComesBeforeTheClasss) {
    EventEntry runner = entry("9", "Ed", "Gran", "Open");
    runner.bibNumber = "101";
    // The runner matches both assignments, A through the class name and B through bib number 101,
    // and the one for the bib number wins.
    const FinishJudge judge({runner}, {courseOf("A", {31}), courseOf("B", {33})},
                            {{{}, "Open", {}, {}, "A"}, {{}, {}, "101", {}, "B"}});
    EXPECT_EQ(judge.judge("9", {{"Start", "10:00:00"}, {"33", "10:01:00"}, {"Finish", "10:03:00"}},
                          QDateTime(Day, QTime(10, 5)))
                  .courseName,
              QStringLiteral("B"));
}

TEST(Verdict, TheLinesTheOperatorReads) {
    const FinishJudge judge = tableJudge();
    const QDateTime readAt(Day, QTime(10, 25));
    const std::vector<ResultPunch> punches = {{"Start", "10:00:00"}, {"31", "10:05:00"}, {"32", "10:10:00"},
                                              {"33", "10:15:00"}, {"34", "10:18:00"}, {"Finish", "10:20:00"}};
    EXPECT_EQ(VerdictLine("1", judge.judge("1", punches, readAt)), QStringLiteral("Anna Berg, Plain: OK 20:00"));
    // Loop wants 31 twice. These punches hold it once, before 32, so the visit after 33 is the one
    // missing.
    EXPECT_EQ(VerdictLine("3", judge.judge("3", punches, readAt)), QStringLiteral("Cy Ek, Loop: missing 31"));
    // Start and Finish are enough for a running time, so a number with no entry still gets one,
    // and the line falls back to the number in place of a name.
    const Verdict unknown = judge.judge("555", punches, readAt);
    EXPECT_EQ(unknown.status, VerdictStatus::NoEntry);
    EXPECT_EQ(VerdictLine("555", unknown), QStringLiteral("555: not in the entries, 20:00"));
    // 3930 s is 1 h, 5 min and 30 s. The minutes get two digits only after an hour, as the next
    // line shows with a single 0.
    EXPECT_EQ(RunningTimeText(3930), QStringLiteral("1:05:30"));
    EXPECT_EQ(RunningTimeText(59), QStringLiteral("0:59"));
    // An entry without any course is told apart from an unknown number: the name and class are
    // shown and the time is kept.
    const FinishJudge noCourses({entry("8", "Fay", "Holm", "M21")}, {}, {});
    EXPECT_EQ(VerdictLine("8", noCourses.judge("8", punches, readAt)), QStringLiteral("Fay Holm, M21: no course, 20:00"));
}

TEST(Verdict, APunchsDateIsTheReadoutsOrTheDayBefore) {
    const QDateTime readAt(QDate(2026, 12, 18), QTime(0, 42));
    // 23:50 lies more than 23 hours after a 00:42 readout, so it is taken as the evening before.
    EXPECT_EQ(CourseCheck::WhenPunched(readAt, 23 * 3600000 + 50 * 60000), QDateTime(QDate(2026, 12, 17), QTime(23, 50)));
    EXPECT_EQ(CourseCheck::WhenPunched(readAt, 5 * 60000), QDateTime(QDate(2026, 12, 18), QTime(0, 5)));
    // 00:44 is two minutes after the readout and keeps its date, so the leeway is at least that
    // long.
    EXPECT_EQ(CourseCheck::WhenPunched(readAt, 44 * 60000), QDateTime(QDate(2026, 12, 18), QTime(0, 44)))
        << "within the leeway after the readout";
}

TEST(Verdict, TheJudgeReadsTheEntriesAndCoursesKeptInTheDatabase) {
    // Declared before the database, so the folder is removed only after the database object is
    // gone.
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("results.sqlite")));
    ASSERT_TRUE(database.isOpen());
    EventEntry anna = entry("1", "Anna", "Berg", "W21", QDateTime(Day, QTime(10, 0)));
    // A second number for the same person. The lookups below use it, so the whole list of numbers
    // has to survive storage.
    anna.numbers << "77";
    anna.organisation = "OK Skogen";
    anna.classId = "21";
    ASSERT_TRUE(EventEntries(database).replace("Club night", {anna}, QDateTime::currentDateTime()));
    ASSERT_TRUE(EventCourses(database).replace({{"A", {control(31), {"32/33", {32, 33}}}}},
                                               {{"21", "W21", {}, {}, "A"}}));
    // The judge is built from the stored rows alone; the objects above are not handed to it.
    const FinishJudge judge = FinishJudge::Load(database);
    // entryOf() gives a null pointer for an unknown number, so this must stop the test before the
    // pointer is used.
    ASSERT_NE(judge.entryOf("77"), nullptr);
    EXPECT_EQ(judge.entryOf("77")->organisation, QStringLiteral("OK Skogen"));
    EXPECT_EQ(judge.entryOf("77")->start, QDateTime(Day, QTime(10, 0)));
    // There is no Start punch, so the stored 10:00 start counts: to 10:07:00 that is 420 s. Punch
    // 32 satisfies the stored control "32/33".
    const Verdict verdict =
        judge.judge("77", {{"31", "10:05:00"}, {"32", "10:06:00"}, {"Finish", "10:07:00"}}, QDateTime(Day, QTime(10, 8)));
    EXPECT_EQ(verdict.status, VerdictStatus::OK);
    EXPECT_TRUE(verdict.startFromList);
    EXPECT_EQ(verdict.seconds, 420);
}

} // namespace
