// Import of a course-setting program's CourseData file with 300 controls (every tenth with two punching
// units) and 60 courses of 25 controls each, as the command line and the checklist page import it: the
// file read and turned into stations, and the list kept in the local database in one transaction.
// Goal: under 100 ms.
#include "event/CourseDataReader.h"
#include "storage/Database.h"
#include "storage/EventStations.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Controls = 300;
constexpr int Courses = 60;
constexpr int ControlsPerCourse = 25;

QByteArray courseFile() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\" "
                     "creator=\"bench\">\n <Event><Name>Bench event</Name><StartTime><Date>2026-05-09</Date>"
                     "</StartTime></Event>\n <RaceCourseData>\n"
                     "  <Control type=\"Start\"><Id>S1</Id><Position lat=\"59.76\" lng=\"17.68\"/></Control>\n"
                     "  <Control type=\"Finish\"><Id>F1</Id><Position lat=\"59.75\" lng=\"17.68\"/></Control>\n";
    for (int i = 0; i < Controls; ++i) {
        // Ids run from 31 to 330, the range the course loop below draws its references from.
        const QByteArray id = QByteArray::number(31 + i);
        xml += "  <Control><Id>" + id + "</Id>";
        // Controls at i = 0, 10 up to 290 list two units, their own id and 1000 + i: i = 10 gives
        // control 41 the units 41 and 1010. The second numbers lie above the highest control id,
        // so no unit number is shared.
        if (i % 10 == 0)
            xml += "<PunchingUnitId>" + id + "</PunchingUnitId><PunchingUnitId>" + QByteArray::number(1000 + i) +
                   "</PunchingUnitId>";
        xml += "<Position lat=\"59.76\" lng=\"17.68\"/><MapPosition unit=\"mm\" x=\"187\" y=\"58\"/></Control>\n";
    }
    for (int c = 0; c < Courses; ++c) {
        xml += "  <Course><Name>Course " + QByteArray::number(c) + "</Name><Length>4650</Length>"
               "<CourseControl type=\"Start\"><Control>S1</Control></CourseControl>\n";
        // The remainder keeps each reference within the listed controls: course 59 begins at 413 %
        // 300 = 113, control 144, and at k = 17 wraps to 600 % 300 = 0, control 31. Steps of 11
        // span 264 over a course, less than 300, so no control comes twice in one.
        for (int k = 0; k < ControlsPerCourse; ++k)
            xml += "   <CourseControl type=\"Control\"><Control>" + QByteArray::number(31 + (c * 7 + k * 11) % Controls) +
                   "</Control><LegLength>410</LegLength></CourseControl>\n";
        xml += "   <CourseControl type=\"Finish\"><Control>F1</Control></CourseControl></Course>\n";
    }
    return xml + " </RaceCourseData>\n</CourseData>\n";
}

void ImportCourse300Controls60Courses(benchmark::State &state) {
    // Declared first so that it is destroyed last: the folder is removed only after the database
    // and file objects are gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("course.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(courseFile());
    // Closing flushes the text before ReadFile opens the same path.
    file.close();
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    Database database;
    EventStations stations(database);
    // Each pass reads the file afresh and, after the first, replaces the list the previous pass
    // stored.
    for (auto _ : state) {
        const CourseDataReader::Course course = CourseDataReader::ReadFile(path);
        if (!course.ok || !stations.replace(course.event, course.stations, QDateTime::currentDateTime()))
            state.SkipWithError("the course was not imported");
    }
    state.counters["stations"] = static_cast<double>(stations.stations().size());
    state.counters["file_kB"] = static_cast<double>(QFile(path).size()) / 1024.0;
}

} // namespace

BENCHMARK(ImportCourse300Controls60Courses)->Unit(benchmark::kMillisecond);
