#include "app/EventCommandLine.h"
#include "model/TimeSource.h"

#include "app/Application.h"
#include "event/CourseDataReader.h"
#include "event/ResultExport.h"
#include "event/StationChecklist.h"
#include "storage/Database.h"
#include "storage/EventStations.h"
#include "storage/OperationJournal.h"
#include "storage/ResultsJournal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace EventCommandLine {

namespace {

const QStringList Options = {ImportCourseOption, ExportStationsOption, ExportResultsOption};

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
    out << CourseDataReader::Summary(course) << Qt::endl;
    return Done;
}

int exportStations(const QString &path, Database &database, QTextStream &out, QTextStream &err) {
    EventStations stations(database);
    OperationJournal journal(database);
    if (!stations.isReady() || !journal.isReady()) {
        err << (stations.isReady() ? journal.error() : stations.error()) << Qt::endl;
        return DatabaseUnusable;
    }
    const QDateTime since = stations.importedAt();
    const std::vector<ChecklistRow> rows =
        StationChecklist(stations.stations(), ProgrammingSince(journal, since), since);
    QSaveFile file(path);
    const QByteArray csv = ChecklistCsv(rows);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        err << QDir::toNativeSeparators(path) << " cannot be written (" << file.errorString() << ")" << Qt::endl;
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
    const QString error = ExportResults(path, journal, stations.event());
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return FileUnusable;
    }
    out << "Results written to " << QDir::toNativeSeparators(path) << Qt::endl;
    return Done;
}

} // namespace

bool IsEventCommand(const QStringList &arguments) {
    for (const QString &argument : arguments)
        if (Options.contains(argument))
            return true;
    return false;
}

int Run(const QStringList &arguments, Database &database, QTextStream &out, QTextStream &err) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (!Options.contains(option))
            continue;
        if (i + 1 >= arguments.size()) {
            err << option << " needs a file name" << Qt::endl;
            return FileUnusable;
        }
        if (!database.isOpen()) {
            err << "The local database cannot be used: " << database.error() << Qt::endl;
            return DatabaseUnusable;
        }
        const QString &path = arguments.at(i + 1);
        if (option == ImportCourseOption)
            return importCourse(path, database, out, err);
        if (option == ExportStationsOption)
            return exportStations(path, database, out, err);
        return exportResults(path, database, out, err);
    }
    return FileUnusable;
}

std::optional<int> RunFromMain(int &argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!IsEventCommand(arguments))
        return std::nullopt;
#ifdef Q_OS_WIN
    // A window program has no console of its own: the lines go to the console it was started from.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    QCoreApplication app(argc, argv);
    app.setApplicationName(Application::ManagerName);
    app.setOrganizationName(Application::OrganizationName);
    QTextStream out(stdout);
    QTextStream err(stderr);
    Database database;
    return Run(app.arguments(), database, out, err);
}

} // namespace EventCommandLine
