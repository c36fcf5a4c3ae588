/*
 * Runs one event command without a window and turns its outcome into an exit code. RunFromMain
 * first decides from the raw arguments whether there is a command at all; if so, it makes a
 * console application, settles the data folder and calls Run. Run picks the command from a table,
 * opens the database with the access that command needs and passes it on. Each import or export
 * writes its one result line to the output stream, or a reason to the error stream, and returns
 * the matching code.
 */
#include "app/EventCommandLine.h"
#include "model/TimeSource.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataFolderOption.h"
#include "clock/PcClockState.h"
#include "event/CourseDataReader.h"
#include "event/EntryListReader.h"
#include "event/FinishJudge.h"
#include "event/ResultExport.h"
#include "event/StationChecklist.h"
#include "storage/Database.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"
#include "storage/EventStations.h"
#include "storage/OperationJournal.h"
#include "storage/ResultsJournal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace EventCommandLine {

namespace {

// The file is read completely before the database is touched, so an unusable file leaves the
// stored stations and courses as they were.
int importCourse(const QString &path, Database &database, QTextStream &out, QTextStream &err) {
    const CourseDataReader::Course course = CourseDataReader::ReadFile(path);
    if (!course.ok) {
        err << QDir::toNativeSeparators(path) << ": " << course.error << Qt::endl;
        return FileUnusable;
    }
    EventStations stations(database);
    if (!stations.replace(course.event, course.stations, TimeSource::Now())) {
        err << stations.error() << Qt::endl;
        return DatabaseUnusable;
    }
    EventCourses courses(database);
    if (!courses.replace(course.courses, course.assignments)) {
        err << courses.error() << Qt::endl;
        return DatabaseUnusable;
    }
    out << CourseDataReader::Summary(course) << Qt::endl;
    return Done;
}

// Follows the order of importCourse: a file that cannot be read returns before the stored entries
// are replaced.
int importEntries(const QString &path, Database &database, QTextStream &out, QTextStream &err) {
    const EntryListReader::EntryList list = EntryListReader::ReadFile(path);
    if (!list.ok) {
        err << QDir::toNativeSeparators(path) << ": " << list.error << Qt::endl;
        return FileUnusable;
    }
    EventEntries entries(database);
    if (!entries.replace(list.eventName, list.entries, TimeSource::Now())) {
        err << entries.error() << Qt::endl;
        return DatabaseUnusable;
    }
    out << EntryListReader::Summary(list) << Qt::endl;
    return Done;
}

int exportStations(const QString &path, Database &database, QTextStream &out, QTextStream &err) {
    EventStations stations(database);
    OperationJournal journal(database);
    // Both tables are needed. When neither is ready, the stations' error is the one told, and the
    // target file has not been touched yet.
    if (!stations.isReady() || !journal.isReady()) {
        err << (stations.isReady() ? journal.error() : stations.error()) << Qt::endl;
        return DatabaseUnusable;
    }
    const QDateTime since = stations.importedAt();
    // The import time goes both to the search of the journal and to the checklist, so the two work
    // from the same moment.
    const std::vector<ChecklistRow> rows =
        StationChecklist(stations.stations(), ProgrammingSince(journal, since), since, LatestClockMoveId(journal));
    // QSaveFile writes to a temporary file and puts it in place of the target only at commit, so a
    // failed export leaves an earlier file intact.
    QSaveFile file(path);
    const QByteArray csv = ChecklistCsv(rows);
    // The steps run left to right and stop at the first failure; a short write counts as one, so
    // commit is reached only with the whole text written.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        err << QDir::toNativeSeparators(path) << " cannot be written (" << file.errorString() << ")"
            << Qt::endl;
        return FileUnusable;
    }
    out << ChecklistCountLine(rows) << Qt::endl;
    return Done;
}

int exportResults(const QString &path, Database &database, QTextStream &out, QTextStream &err) {
    ResultsJournal journal(database);
    EventStations stations(database);
    if (!journal.isReady()) {
        err << journal.error() << Qt::endl;
        return DatabaseUnusable;
    }
    // An empty text means the results were written; anything else is the reason and is shown as it
    // stands.
    const QString error = ExportResults(path, journal, FinishJudge::Load(database), stations.event());
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return FileUnusable;
    }
    out << "Results written to " << QDir::toNativeSeparators(path) << Qt::endl;
    return Done;
}

} // namespace

int Run(const CommandLine &commandLine, QTextStream &out, QTextStream &err, const QString &databasePath) {
    using Command = int (*)(const QString &, Database &, QTextStream &, QTextStream &);
    struct Entry {
        // A reference suffices because the option names are constants that live as long as the
        // program.
        const QString &option;
        Command run;
        Database::Access access; // the exports read beside a running window; an import is its only writer
    };
    const Entry commands[] = {
        {ImportCourseOption, importCourse, Database::Access::ReadWrite},
        {ImportEntriesOption, importEntries, Database::Access::ReadWrite},
        {ExportStationsOption, exportStations, Database::Access::ReadOnly},
        {ExportResultsOption, exportResults, Database::Access::ReadOnly},
    };
    const QString given = commandLine.command();
    // Answered before the table is searched, so this command works even when the database cannot
    // be opened.
    if (given == ClockStatusOption) {
        out << PcClockStatusLine(CurrentPcClockState()) << Qt::endl;
        return Done;
    }
    for (const Entry &command : commands) {
        if (command.option != given)
            continue;
        // Opened only once a command matches, and closed when the command has returned and this
        // scope ends.
        Database database(databasePath, command.access);
        if (!database.isOpen()) {
            err << "The local database cannot be used: " << database.error() << Qt::endl;
            return DatabaseUnusable;
        }
        return command.run(commandLine.value(command.option), database, out, err);
    }
    return FileUnusable; // no command given
}

std::optional<int> RunFromMain(int &argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // This first parse needs no application object. Returning here leaves none behind, so the
    // caller can still make its own; Qt allows only one at a time.
    if (CommandLine(Program::Manager, arguments).command().isEmpty())
        return std::nullopt;
    UseTheStartingConsole();
    QCoreApplication app(argc, argv);
    // Qt builds its standard application-data paths from these two names, so they are set before
    // the data folder and the database come into play.
    app.setApplicationName(Application::ManagerName);
    app.setOrganizationName(Application::OrganizationName);
    // Parsed again from Qt's own list: on Windows it comes from the Unicode command line, so file
    // names outside the local code page survive.
    const CommandLine commandLine(Program::Manager, app.arguments());
    // Comes before the data folder is settled, so a start that is only answered creates no folder.
    if (const auto answered = commandLine.answer())
        return *answered;
    // Zero means the folder was accepted and the run goes on; any other value is itself the exit
    // code.
    if (const int refused = UseDataFolderOption(commandLine))
        return refused;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return Run(commandLine, out, err);
}

} // namespace EventCommandLine
