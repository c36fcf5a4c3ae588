#pragma once

#include <QString>

#include <optional>

class CommandLine;
class QTextStream;

// The event's data from the command line, without a window:
//   --import-course FILE           the stations of a CourseData file into the local database
//   --import-entries FILE          the entries of a StartList or EntryList into the local database
//   --export-stations FILE.csv     the stations checklist
//   --export-results FILE.xml|.csv the kept results, as an IOF XML result list or a CSV of readouts
//   --clock-status                 whether the PC clock is synchronized (needs no database; exits 0)
// Each prints one line and exits: 0 when done, 2 when the file cannot be used, 1 when the database cannot.
// The exports open the database read-only, so they run beside a running window and never change it.
// The options are read by CommandLine (app/CommandLine.h); the first command given runs.
namespace EventCommandLine {

inline const QString ImportCourseOption = QStringLiteral("--import-course");
inline const QString ImportEntriesOption = QStringLiteral("--import-entries");
inline const QString ExportStationsOption = QStringLiteral("--export-stations");
inline const QString ExportResultsOption = QStringLiteral("--export-results");
inline const QString ClockStatusOption = QStringLiteral("--clock-status");

constexpr int Done = 0;
constexpr int DatabaseUnusable = 1;
constexpr int FileUnusable = 2;

// Runs the command of `commandLine` on the database at `databasePath` (empty: the program's); the line
// goes to `out`, a reason to `err`.
int Run(const CommandLine &commandLine, QTextStream &out, QTextStream &err, const QString &databasePath = {});

// For main, before anything else is made: nothing when the arguments hold no event command; otherwise,
// without a window, it answers --help, --version or a refused command line, or runs the command on the
// program's database (in the folder of --data-dir when given), and gives the exit code.
std::optional<int> RunFromMain(int &argc, char **argv);

} // namespace EventCommandLine
