// Course data in: the standard's example files and hand-made ones, hostile files refused, the stations
// kept in the local database and the command line's line and exit code.
#include "app/CommandLine.h"
#include "app/EventCommandLine.h"
#include "event/CourseDataReader.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "storage/EventCourses.h"
#include "storage/EventStations.h"
#include "support/EventFiles.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace {

using CourseDataReader::Course;

// Flattens the stations to strings so that a whole list is compared in one go. The role name and a
// space are written even when controlId is empty, so a Clearing station reads "Clearing " with its
// trailing space. Control 31 with unit 131 reads "Control 31/131", and " !" marks a station that
// usable() turns down, as in "Control 300 !".
QStringList titles(const std::vector<EventStation> &stations) {
    QStringList list;
    for (const EventStation &s : stations)
        list << StationRoleName(s.role) + QLatin1Char(' ') + s.controlId +
                    (s.unitId.isEmpty() ? QString() : QLatin1Char('/') + s.unitId) +
                    (s.usable() ? QString() : QStringLiteral(" !"));
    return list;
}

// One example file and what the reader should make of it. The controls count leaves out start and
// finish, which the summary names separately.
struct Example {
    const char *file;
    int controls;
    QString summary;
};

class StandardExample : public ::testing::TestWithParam<Example> {};

// Runs once per Example. The first and last places are checked by index and one control by search,
// so the order of the controls between them is left open here.
TEST_P(StandardExample, GivesItsControlsStartAndFinish) {
    const Course course = CourseDataReader::ReadFile(IofExample(QString::fromLatin1(GetParam().file)));
    // Has to stop the test: a refused file leaves the stations empty, and first(), at(1) and
    // last() below need a list with entries.
    ASSERT_TRUE(course.ok) << course.error.toStdString();
    EXPECT_EQ(course.event.name, QStringLiteral("Example event"));
    EXPECT_EQ(course.event.date, QDate(2011, 7, 30));
    EXPECT_EQ(course.controls, GetParam().controls);
    EXPECT_EQ(CourseDataReader::Summary(course), GetParam().summary);
    const QStringList list = titles(course.stations);
    // Summary does not mention this station. The relay file's 5 controls, 1 start and 1 finish
    // make 7, and the Clearing entry brings the list to 8.
    EXPECT_EQ(list.first(), QStringLiteral("Clearing "));
    EXPECT_EQ(list.at(1), QStringLiteral("Start S"));
    EXPECT_EQ(list.last(), QStringLiteral("Finish F"));
    EXPECT_TRUE(list.contains(QStringLiteral("Control 100")));
}

// No name generator is given, so gtest numbers the cases from 0 in this order, and an entry put in
// between renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Examples, StandardExample,
    ::testing::Values(Example{"CourseData_Individual_Step2.xml", 6,
                              QStringLiteral("6 controls, 1 start, 1 finish from Example event, 2 courses")},
                      Example{"CourseData_Individual_Step4.xml", 6,
                              QStringLiteral("6 controls, 1 start, 1 finish from Example event, 2 courses")},
                      Example{"CourseData_Relay_Step2.xml", 5,
                              QStringLiteral("5 controls, 1 start, 1 finish from Example event, 3 courses")}));

// Codes that no station takes do not get the file refused: course.ok stays true and the problem is
// noted on the station concerned.
TEST(CourseData, RolesUnitsAndCodesNoStationTakes) {
    const Course course = CourseDataReader::ReadFile(EventDataFile(QStringLiteral("units-and-codes.xml")));
    ASSERT_TRUE(course.ok) << course.error.toStdString();
    EXPECT_EQ(course.event.name, QStringLiteral("Nachtlauf Süd & Nord"));
    EXPECT_EQ(course.event.date, QDate(2026, 5, 9));
    // The order is by role: Clearing, starts, controls, finishes. Within the controls it is not by
    // number, as 31 comes after 46. A control with two punching units gives two entries, and the
    // unusable ones keep their place in the list.
    EXPECT_EQ(titles(course.stations),
              (QStringList{"Clearing ", "Start STA", "Start S2", "Control 0 !", "Control 45", "Control 46",
                           "Control 31/131", "Control 31/231", "Control 241 !", "Control 242 !", "Control 300 !",
                           "Control K9 !", "Finish ZIEL", "Finish F1/1", "Finish F1/2"}));
    // Counts stations rather than Ids: control 31 counts twice for its two units, and the five
    // unusable controls count too, which makes 9. With 2 starts, 3 finishes and the Clearing
    // station that is the list of 15 above.
    EXPECT_EQ(CourseDataReader::Summary(course), "9 controls, 2 starts, 3 finishes from Nachtlauf Süd & Nord, 1 course");
    // Gives the problem of the first station with this Id. The text for an unknown Id makes a
    // missing station fail with a readable message, where an empty string would look like a
    // station without a problem.
    const auto problemOf = [&](const QString &id) {
        for (const EventStation &s : course.stations)
            if (s.controlId == id)
                return s.problem;
        return QStringLiteral("no such station");
    };
    EXPECT_EQ(problemOf("300"), "code 300 does not fit: stations take codes up to 255");
    EXPECT_EQ(problemOf("241"), "code 241 is the Start station's role code");
    EXPECT_EQ(problemOf("242"), "code 242 is the mark that number writing leaves on a card");
    EXPECT_EQ(problemOf("0"), "code 0 marks an empty punch record: its punches would never be read");
    EXPECT_EQ(problemOf("K9"), "K9 is not a number");
    // A control split into units takes its number from the unit, so 31/131 is programmed as 131
    // and not as 31. The loop would pass if no control 31 were there; the list compared above
    // makes sure that both are.
    for (const EventStation &s : course.stations) {
        if (s.role == StationRole::Control && s.controlId == QLatin1String("31")) {
            EXPECT_EQ(s.number, s.unitId.toInt());
        }
    }
}

// Reduces a course to its control labels in running order, repeats included, so that it can be
// compared with a plain list.
QStringList labels(const EventCourse &course) {
    QStringList list;
    for (const CourseControl &c : course.controls)
        list << c.label;
    return list;
}

TEST(CourseData, CoursesKeepTheirControlsInOrderAndTheirAssignments) {
    const Course step4 = CourseDataReader::ReadFile(IofExample(QStringLiteral("CourseData_Individual_Step4.xml")));
    ASSERT_TRUE(step4.ok) << step4.error.toStdString();
    ASSERT_EQ(step4.courses.size(), 2u);
    EXPECT_EQ(step4.courses[0].name, QStringLiteral("A"));
    EXPECT_EQ(labels(step4.courses[0]), (QStringList{"31", "32", "33", "31", "34", "35", "31", "100"}))
        << "a butterfly: the centre three times; start and finish left out";
    // A control without punching units of its own is matched by just its own number.
    EXPECT_EQ(step4.courses[0].controls[0].codes, std::vector<int>{31});
    ASSERT_EQ(step4.assignments.size(), 2u);
    // The fields are compared by position: class Id and class name come first and the course name
    // last, as the XML in the next test shows. This file assigns course B by the third field and
    // names no class.
    EXPECT_EQ(step4.assignments[1], (CourseAssignment{{}, {}, "102", {}, "B"}));

    // The Step2 file assigns its courses by class name, where Step4 left both class fields empty.
    // Its four assignments go with two courses, so assignments and courses do not pair up by
    // index.
    const Course step2 = CourseDataReader::ReadFile(IofExample(QStringLiteral("CourseData_Individual_Step2.xml")));
    ASSERT_TRUE(step2.ok);
    ASSERT_EQ(step2.assignments.size(), 4u);
    EXPECT_EQ(step2.assignments[0], (CourseAssignment{{}, "Men Open", {}, {}, "A"}));

    const Course units = CourseDataReader::ReadFile(EventDataFile(QStringLiteral("units-and-codes.xml")));
    ASSERT_EQ(units.courses.size(), 1u);
    // The one course visits control 45 alone, yet the same file gives 15 stations: a control needs
    // no course to be listed for programming.
    EXPECT_EQ(labels(units.courses[0]), QStringList{"45"});
}

// Two ways for one place on a course to accept several codes: a control with extra punching units,
// and a CourseControl that names more than one control.
TEST(CourseData, AControlsUnitsAndAlternativesAllPunchIt) {
    // No Control here carries a type, so S1 and F1 can be told as start and finish by their Ids
    // alone.
    const Course course = CourseDataReader::Read(
        "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\"><RaceCourseData>"
        "<Control><Id>S1</Id></Control><Control><Id>31</Id><PunchingUnitId>131</PunchingUnitId>"
        "<PunchingUnitId>231</PunchingUnitId></Control><Control><Id>32</Id></Control><Control><Id>33</Id></Control>"
        "<Control><Id>F1</Id></Control>"
        "<Course><Name>Long</Name><CourseControl><Control>S1</Control></CourseControl>"
        "<CourseControl><Control>31</Control></CourseControl>"
        "<CourseControl><Control>32</Control><Control>33</Control></CourseControl>"
        "<CourseControl><Control>F1</Control></CourseControl></Course>"
        "<ClassCourseAssignment><ClassId>4</ClassId><ClassName>H21</ClassName><CourseName>Long</CourseName>"
        "</ClassCourseAssignment></RaceCourseData></CourseData>");
    ASSERT_TRUE(course.ok) << course.error.toStdString();
    ASSERT_EQ(course.courses.size(), 1u);
    // The course has four CourseControl elements; S1 and F1 drop out, which leaves 31 and the pair
    // 32 and 33. The assert guards the two index accesses below.
    ASSERT_EQ(course.courses[0].controls.size(), 2u) << "S1 and F1 are told by their Ids";
    // The control's own number stays valid beside its units and comes first: 31, then 131 and 231.
    EXPECT_EQ(course.courses[0].controls[0], (CourseControl{"31", {31, 131, 231}}));
    // Alternatives become one entry, with the labels joined by a slash and the codes of both, so a
    // punch at 32 or at 33 counts for the same place.
    EXPECT_EQ(course.courses[0].controls[1], (CourseControl{"32/33", {32, 33}}));
    EXPECT_EQ(course.assignments, (std::vector<CourseAssignment>{{"4", "H21", {}, {}, "Long"}}));
}

// Builds course data in which nothing but the number of courses can be at fault. The single
// Control is needed because a file without controls is refused for that reason instead.
QByteArray manyCourses(int count) {
    QByteArray xml = "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">"
                     "<RaceCourseData><Control><Id>31</Id></Control>";
    for (int i = 0; i < count; ++i)
        xml += "<Course><Name>C</Name></Course>";
    return xml + "</RaceCourseData></CourseData>";
}

// One input to be refused. With xml empty, name is the file to read; otherwise name merely labels
// the test. An entry that is meant to test empty input would therefore be taken for a file name.
struct Refusal {
    const char *name;
    QByteArray xml; // empty: the file of that name in tests/data/event
    QString reason;
};

class RefusedFile : public ::testing::TestWithParam<Refusal> {};

// The reason is compared as a beginning, since some messages go on with details that the table
// leaves out, such as the text after "not XML: ".
TEST_P(RefusedFile, SaysWhy) {
    const Refusal &r = GetParam();
    const Course course = r.xml.isEmpty() ? CourseDataReader::ReadFile(EventDataFile(QString::fromLatin1(r.name)))
                                          : CourseDataReader::Read(r.xml);
    EXPECT_FALSE(course.ok);
    // A refusal hands over no partial list. In the nested input, for example, control 31 stands
    // before the elements that break the limit, and it must not come through.
    EXPECT_TRUE(course.stations.empty());
    EXPECT_TRUE(course.error.startsWith(r.reason)) << course.error.toStdString();
}

// Well-formed course data with depth elements inside each other. They sit within CourseData,
// RaceCourseData and Extensions, so the innermost one is at level depth + 3. Opening and closing
// tags are balanced, which leaves the depth as the one possible reason for a refusal.
QByteArray nested(int depth) {
    QByteArray xml = "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">"
                     "<Event><Name>Deep</Name></Event><RaceCourseData><Control><Id>31</Id></Control>"
                     "<Extensions>";
    for (int i = 0; i < depth; ++i)
        xml += "<x:e xmlns:x=\"urn:x\">";
    for (int i = 0; i < depth; ++i)
        xml += "</x:e>";
    return xml + "</Extensions></RaceCourseData></CourseData>";
}

// The Ids run from 31 to 230 and start over, since i % 200 is at most 199. They stay below 241,
// the lowest of the reserved codes tested above. With one more than MaxControls the file still has
// just 200 different Ids, so a refusal shows that the limit counts Control elements.
QByteArray manyControls(int count) {
    QByteArray xml = "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">"
                     "<Event><Name>Many</Name></Event><RaceCourseData>";
    for (int i = 0; i < count; ++i)
        xml += "<Control><Id>" + QByteArray::number(31 + i % 200) + "</Id></Control>";
    return xml + "</RaceCourseData></CourseData>";
}

// The generated inputs go one past a limit or break one thing. For "cut-short", the text before
// the first control takes 130 characters and each control 30, so 200 characters end inside the
// third one: two whole controls have been read when the XML breaks off.
INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedFile,
    ::testing::Values(
        Refusal{"not-xml.xml", {}, "not XML: "},
        Refusal{"wrong-namespace.xml", {}, "not IOF XML 3.0: the root element CourseData is in the namespace "
                                           "http://www.orienteering.org/datastandard/2.0"},
        Refusal{"iof-2.xml", {}, "not IOF XML 3.0: the root element CourseData has no namespace"},
        Refusal{"entity-expansion.xml", {}, "the file has a document type declaration"},
        Refusal{"external-entity.xml", {}, "the file has a document type declaration"},
        Refusal{"no-controls.xml", {}, "the course data lists no controls"},
        Refusal{"missing.xml", {}, "the file cannot be read"},
        Refusal{"result-list", QByteArray("<ResultList xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
                                          "iofVersion=\"3.0\"><Event><Name>R</Name></Event></ResultList>"),
                "not course data: the file is an IOF ResultList"},
        Refusal{"version", QByteArray("<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
                                      "iofVersion=\"3.1\"/>"),
                "not IOF XML 3.0: iofVersion is \"3.1\""},
        Refusal{"cut-short", manyControls(3).left(200), "not XML: "},
        Refusal{"deeply-nested", nested(10000), "the file nests elements deeper than 64 levels"},
        Refusal{"too-many-controls", manyControls(CourseDataReader::MaxControls + 1),
                "the file lists more than 20000 controls"},
        Refusal{"too-many-courses", manyCourses(CourseDataReader::MaxCourses + 1),
                "the file lists more than 5000 courses"}),
    [](const ::testing::TestParamInfo<Refusal> &info) {
        // Test names may hold letters, digits and underscores, so "not-xml.xml" becomes
        // "not_xml_xml". Names must still differ after this: "a-b" and "a.b" would collide and
        // gtest would reject the suite.
        std::string name = info.param.name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can have.
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The counterpart of the "deeply-nested" refusal: 50 elements inside three others reach level 53,
// under the limit of 64.
TEST(CourseData, NestingWithinTheLimitIsRead) {
    EXPECT_TRUE(CourseDataReader::Read(nested(50)).ok);
}

// The file is kept well-formed and has a control, so that its size is the one thing to refuse it
// for.
TEST(CourseData, AFileLargerThanTheLimitIsNotRead) {
    QTemporaryDir dir;
    QFile huge(dir.filePath(QStringLiteral("huge.xml")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    const QByteArray head = manyControls(1);
    // Everything up to the closing tags, so that the padding goes inside RaceCourseData and the
    // tags can be added at the end.
    huge.write(head.left(head.indexOf("</RaceCourseData>")));
    const QByteArray comment = "<!--" + QByteArray(1024 * 1024, 'x') + "-->";
    // Comments of 1 MiB fill the file without adding elements, which keeps it clear of the control
    // and nesting limits. The loop ends with the first comment that passes the limit, so it
    // overshoots by no more than one.
    while (huge.size() <= CourseDataReader::MaxFileBytes)
        huge.write(comment);
    huge.write("</RaceCourseData></CourseData>");
    // Writes out what is still buffered before ReadFile opens the file by its name.
    huge.close();
    const Course course = CourseDataReader::ReadFile(huge.fileName());
    EXPECT_FALSE(course.ok);
    EXPECT_EQ(course.error, QStringLiteral("the file is larger than 32 MB"));
}

// The command line on a data folder of the test's own.
class CourseCommandLine : public ::testing::Test {
protected:
    // Points the data folder to the temporary one before a Database is opened. gtest makes a new
    // fixture for each test, so a test starts without a database, which the last one here depends
    // on.
    void SetUp() override {
        ASSERT_TRUE(dataDir.isValid());
        qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    }

    // Runs the program's event options in this process and returns the exit code. out and err are
    // cleared first, so they hold the text of the latest run alone and have to be checked before
    // the next one.
    int run(const QStringList &arguments) {
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // The list starts with the program's name, as a real argument list does, and the options
        // follow it.
        const CommandLine commandLine(Program::Manager,
                                      QStringList{QStringLiteral("tovra-k7-manager")} + arguments);
        return EventCommandLine::Run(commandLine, outStream, errStream);
    }

    QTemporaryDir dataDir;
    QString out;
    QString err;
};

TEST_F(CourseCommandLine, ImportKeepsTheListAcrossRunsAndAnotherFileReplacesIt) {
    ASSERT_EQ(run({EventCommandLine::ImportCourseOption, EventDataFile(QStringLiteral("units-and-codes.xml"))}),
              EventCommandLine::Done)
        << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("9 controls, 2 starts, 3 finishes from Nachtlauf Süd & Nord, 1 course\n"));
    {
        // The block closes this Database before the next import: while another copy holds it open,
        // an import ends with DatabaseUnusable.
        Database database; // a later run of the program
        EventStations kept(database);
        EXPECT_EQ(kept.stations().size(), 15u);
        EXPECT_EQ(kept.event(), (EventInfo{QStringLiteral("Nachtlauf Süd & Nord"), QDate(2026, 5, 9)}));
        EXPECT_TRUE(kept.importedAt().isValid());
        // Index 11 follows from the order Clearing, 2 starts, then the controls from index 3 on,
        // where K9 is the ninth. A station that cannot be programmed is stored together with its
        // reason.
        EXPECT_EQ(kept.stations().at(11).controlId, QStringLiteral("K9"));
        EXPECT_EQ(kept.stations().at(11).problem, QStringLiteral("K9 is not a number"));
        EventCourses courses(database);
        ASSERT_EQ(courses.courses().size(), 1u);
        EXPECT_EQ(courses.courses()[0].controls, (std::vector<CourseControl>{{"45", {45}}}));
    }
    ASSERT_EQ(run({EventCommandLine::ImportCourseOption, IofExample(QStringLiteral("CourseData_Relay_Step2.xml"))}),
              EventCommandLine::Done);
    EXPECT_EQ(out, QStringLiteral("5 controls, 1 start, 1 finish from Example event, 3 courses\n"));
    // Opened after the second import for the same reason, as it stays open to the end of the test.
    Database database;
    EventStations kept(database);
    // The whole list is compared, so a station left over from the first file's 15 would show.
    EXPECT_EQ(titles(kept.stations()), (QStringList{"Clearing ", "Start S", "Control 31", "Control 32", "Control 33",
                                                    "Control 34", "Control 100", "Finish F"}));
}

TEST_F(CourseCommandLine, AFileItCannotUseLeavesTheListAsItWas) {
    ASSERT_EQ(run({EventCommandLine::ImportCourseOption, IofExample(QStringLiteral("CourseData_Relay_Step2.xml"))}),
              EventCommandLine::Done);
    // The files fail at different stages: parsing, the namespace, the content and the document
    // type declaration. None of them may touch the stored list.
    for (const char *file : {"not-xml.xml", "wrong-namespace.xml", "no-controls.xml", "entity-expansion.xml"}) {
        const QString path = EventDataFile(QString::fromLatin1(file));
        EXPECT_EQ(run({EventCommandLine::ImportCourseOption, path}), EventCommandLine::FileUnusable) << file;
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": "))) << err.toStdString();
    }
    Database database;
    // The 8 stations of the first import: 5 controls, start, finish and Clearing.
    EXPECT_EQ(EventStations(database).stations().size(), 8u);
}

TEST_F(CourseCommandLine, StationsExportListsEveryStationWithItsState) {
    ASSERT_EQ(run({EventCommandLine::ImportCourseOption, EventDataFile(QStringLiteral("units-and-codes.xml"))}),
              EventCommandLine::Done);
    const QString path = dataDir.filePath(QStringLiteral("stations.csv"));
    ASSERT_EQ(run({EventCommandLine::ExportStationsOption, path}), EventCommandLine::Done) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("0 of 15 programmed, 0 failed\n"));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    // The header, 15 stations and the empty string that split gives after the last line end make
    // 17.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Role,Number,State,Time,Target,Reason,PC clock synchronized,PC clock error ms,"
                                       "Set before PC clock moved"));
    // Line n holds station n - 1, so this is index 6, control 31 with unit 131. The Number column
    // shows the unit's number, the one to be programmed.
    EXPECT_EQ(lines[7], QStringLiteral("Control,131,Not programmed,,,,,,"));
    // An unusable station gets no state of its own in the file: it reads "Not programmed" and the
    // Reason column tells why.
    EXPECT_EQ(lines[11], QStringLiteral("Control,300,Not programmed,,,code 300 does not fit: stations take codes up to 255,,,"));
    // The folders on this path do not exist, and the export is expected to report that rather than
    // create them.
    EXPECT_EQ(run({EventCommandLine::ExportStationsOption, dataDir.filePath(QStringLiteral("no/such/dir/s.csv"))}),
              EventCommandLine::FileUnusable);
}

// The bytes of the database's files: what a reader must leave as they are.
QByteArray databaseFilesHash() {
    // SQLite's write-ahead log holds changes that have not reached the main file yet, so hashing
    // the main file alone could miss a write. The "-shm" file is left out because readers change
    // it as well.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(Database::defaultFilePath() + suffix);
        // A file that is missing adds nothing, so a log that turns up later with content changes
        // the hash.
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    return hash.result();
}

// The order counts: the import needs the database to itself and comes before the running copy
// opens it, and the hash is taken after that copy's own write.
TEST_F(CourseCommandLine, TheExportsReadBesideARunningCopyWhichAloneWrites) {
    ASSERT_EQ(run({EventCommandLine::ImportCourseOption, EventDataFile(QStringLiteral("units-and-codes.xml"))}),
              EventCommandLine::Done);
    Database running; // the window of a running copy holds it and goes on writing
    ASSERT_TRUE(running.isOpen());
    // Written while the database stays open, so the exports must find a result that may still be
    // in the log.
    ResultsJournal(running).add(QDateTime::currentDateTime(), QString(), QStringLiteral("17"), {{"Start", "10:00:00"}},
                                QString(), QString());
    const QByteArray before = databaseFilesHash();

    struct Case {
        const QString &option;
        const char *file;
        const char *line; // how the output begins
    };
    const Case exports[] = {
        {EventCommandLine::ExportResultsOption, "results.csv", "Results written to "},
        {EventCommandLine::ExportStationsOption, "stations.csv", "0 of 15 programmed"},
    };
    for (const Case &c : exports) {
        const QString path = dataDir.filePath(QString::fromLatin1(c.file));
        EXPECT_EQ(run({c.option, path}), EventCommandLine::Done) << c.file << ": " << err.toStdString();
        EXPECT_TRUE(out.startsWith(QLatin1String(c.line))) << out.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << c.file;
    }
    QFile results(dataDir.filePath(QStringLiteral("results.csv")));
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    // The line break before 17 ties the match to the start of a row, so a 17 inside a time or
    // another field does not count.
    EXPECT_TRUE(results.readAll().contains("\n17,")) << "the running copy's newest result is read";
    EXPECT_EQ(databaseFilesHash(), before) << "the exports changed the database";

    // Only one copy writes: an import waits for the window to close.
    EXPECT_EQ(run({EventCommandLine::ImportCourseOption, EventDataFile(QStringLiteral("units-and-codes.xml"))}),
              EventCommandLine::DatabaseUnusable);
    EXPECT_TRUE(err.contains(QStringLiteral("in use by another running copy"))) << err.toStdString();
    // Writing again after the exports and the refused import shows that neither left a lock that
    // blocks the running copy.
    EXPECT_TRUE(ResultsJournal(running).add(QDateTime::currentDateTime(), QString(), QStringLiteral("18"), {},
                                            QString(), QString()) > 0)
        << "the running copy still writes";
}

// No import has run in this test's new folder. An import creates the database when there is none,
// but an export must report its absence and leave the folder without one.
TEST_F(CourseCommandLine, AnExportWithNoDatabaseSaysSoAndMakesNone) {
    EXPECT_EQ(run({EventCommandLine::ExportResultsOption, dataDir.filePath(QStringLiteral("r.csv"))}),
              EventCommandLine::DatabaseUnusable);
    EXPECT_TRUE(err.contains(QStringLiteral("there is no database at"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(Database::defaultFilePath()));
}

} // namespace
