/*
 * Reads a program's arguments against one table of options and decides whether the run ends with
 * an answer or goes on. The CommandLine constructor does the parsing and keeps the first refusal
 * it meets; the other methods only look at that result. AnswerWithoutAWindow() parses before an
 * application object exists, and only when something is to be told makes a core application and
 * parses again. What is told goes through Tell(), which on Windows relies on
 * UseTheStartingConsole() having been called first to reach the console the program was started
 * from.
 */
#include "app/CommandLine.h"

#include "app/Application.h"
#include "app/DataFolderOption.h"
#include "app/EventCommandLine.h"
#include "app/Language.h"
#include "app/Startup.h"

#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

enum class Use {
    Window,  // the manager and the trainer: how the program and its window run
    Command, // the manager only: a command of its own, run without a window, and the program ends
};

// A null valueName marks a switch: fromUtf8() turns it into an empty string, with which
// QCommandLineOption takes no value.
struct Option {
    const QString &name; // as typed, with its two dashes
    const char *valueName;
    const char *description;
    Use use;
};

// Every option of the two programs.
const Option Options[] = {
    {DataDirOption, "FOLDER",
     "Keep the local database and the lock of the running copy in FOLDER (made when missing) instead of the "
     "application-data folder.",
     Use::Window},
    {FullScreenOption, nullptr, "Show the main window full screen.", Use::Window},
    {LanguageOption, "CODE",
     "Speak this language in this run (en, de, sv, nb, cs, fr, ru) instead of the one chosen on the Advanced "
     "Settings column or, without a choice, the system's.",
     Use::Window},
    {ReceiptPrinterOption, "DEST",
     "Print the receipts of this run at DEST: tcp://host:port, a printer's device file, a folder for PDF "
     "files, a printer's name (raw:NAME: raw through the Windows spooler), or off.",
     Use::Window},
    {EventCommandLine::ImportCourseOption, "FILE",
     "Read the stations of an IOF XML CourseData file into the local database, and exit.", Use::Command},
    {EventCommandLine::ImportEntriesOption, "FILE",
     "Read the entries of an IOF XML start list or entry list into the local database, replacing those "
     "imported before, and exit.",
     Use::Command},
    {EventCommandLine::ExportStationsOption, "FILE.csv", "Write the stations checklist, and exit.",
     Use::Command},
    {EventCommandLine::ExportResultsOption, "FILE",
     "Write the kept results as an IOF XML result list or a CSV of readouts, and exit.", Use::Command},
    {EventCommandLine::ClockStatusOption, nullptr,
     "Print in one line whether the PC clock, which the stations take their time from, is synchronized, and "
     "exit.",
     Use::Command},
};

// The options the window system's application object takes out of the arguments itself. Accepted and
// left out of the usage, so that a command line read before that object exists is read the same.
const char *const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                          "qwindowtitle", "title", "session", "display", "name",
                                          "style", "stylesheet", "qmljsdebugger"};
const char *const QtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");

// The parser's name of an option typed "--name".
QString parserName(const QString &option) {
    // The table and the callers use the typed form, the parser the bare one: "--data-dir" becomes
    // "data-dir".
    return option.mid(2);
}

bool takes(Program program, const Option &option) {
    return program == Program::Manager || option.use == Use::Window;
}

const char *description(Program program) {
    return program == Program::Manager
               ? "Programs the stations and cards of a Tovra K7 punching system, and reads cards."
               : "The Tovra K7 manager on a simulated master station, for practice.";
}

#ifdef Q_OS_WIN
// Whether the program was handed its standard streams (redirected to a file, or pipes of the program that
// started it).
bool streamsHandedOver() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    return startup.dwFlags & STARTF_USESTDHANDLES;
}

// A window program started from the desktop has no console and no standard streams to read.
bool needsABox() {
    // Once UseTheStartingConsole() has attached a console, GetConsoleWindow() finds it and no box
    // is shown.
    return !GetConsoleWindow() && !streamsHandedOver();
}
#endif

} // namespace

QString ProgramName(Program program) {
    return program == Program::Manager ? Application::ManagerName : Application::TrainerName;
}

CommandLine::CommandLine(Program program, const QStringList &arguments) : program_(program) {
    // Has a single-dash word read whole: -style is one option name, not a row of one-letter
    // options.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(QString::fromUtf8(description(program)));
    parser_.addOption(
        QCommandLineOption({QStringLiteral("h"), HelpName}, QStringLiteral("Show these options, and exit.")));
    parser_.addOption(QCommandLineOption({QStringLiteral("v"), VersionName},
                                         QStringLiteral("Show the program's name and version, and exit.")));
    for (const Option &option : Options)
        if (takes(program, option))
            parser_.addOption(QCommandLineOption(parserName(option.name),
                                                 QString::fromUtf8(option.description),
                                                 QString::fromUtf8(option.valueName)));
    const auto addQtOption = [this](const char *name, const QString &valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    };
    for (const char *name : QtOptionsWithValue)
        addQtOption(name, QStringLiteral("VALUE"));
    for (const char *name : QtSwitches)
        addQtOption(name, QString());

    // parse() only records an error, where process() would print it and end the program here;
    // answer() tells it later.
    if (!parser_.parse(arguments)) {
        refusal_ = parser_.errorText();
        return;
    }
    if (const QStringList stray = parser_.positionalArguments(); !stray.isEmpty()) {
        refusal_ = QStringLiteral("Unexpected argument '%1'.").arg(stray.first());
        return;
    }
    for (const Option &option : Options) {
        if (!option.valueName || !takes(program, option))
            continue;
        // The parser takes whatever follows as the value, so in "--data-dir --help" it takes
        // --help for the folder and reports no error. Each use is looked at, not only the last, so
        // an empty value is refused even when a good one follows.
        for (const QString &value : parser_.values(parserName(option.name)))
            if (value.isEmpty() || value.startsWith(QLatin1String("--"))) {
                refusal_ = QStringLiteral("Missing value after '%1'.").arg(option.name);
                return;
            }
    }
    // An empty value here means that the option was not given, as the loop above has already
    // refused an empty one that was typed.
    if (const QString language = value(LanguageOption); !language.isEmpty() && !Language::isKnown(language)) {
        QStringList codes;
        for (const Language::Choice &choice : Language::choices())
            codes << choice.code;
        refusal_ = QStringLiteral("'%1' is no language of the program: %2.").arg(language, codes.join(QStringLiteral(", ")));
    }
}

std::optional<int> CommandLine::answer() const {
    // A refusal goes before help: with --help and an unknown option together, the reason is told
    // first and the exit code is 2.
    if (!refusal_.isEmpty()) {
        Tell(refusal_ + QStringLiteral("\n\n") + parser_.helpText(), Told::Refusal);
        return CommandLineRefused;
    }
    if (parser_.isSet(HelpName)) {
        Tell(parser_.helpText(), Told::Answer);
        return 0;
    }
    if (parser_.isSet(VersionName)) {
        Tell(ProgramName(program_) + QLatin1Char(' ') + Application::Version, Told::Answer);
        return 0;
    }
    return std::nullopt;
}

// Has to test the same three conditions as answer(), or AnswerWithoutAWindow() would pass over an
// answer that is due.
bool CommandLine::answers() const {
    return !refusal_.isEmpty() || parser_.isSet(HelpName) || parser_.isSet(VersionName);
}

// The first parse works on plain strings, so when the program goes on, no application object has
// been made or has taken anything out of argc and argv. The second runs under a core application
// that is gone again on return.
std::optional<int> AnswerWithoutAWindow(Program program, int &argc, char **argv) {
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (!CommandLine(program, raw).answers())
        return std::nullopt;
    UseTheStartingConsole();
    // The arguments as the system gave them (on Windows, as wide text).
    QCoreApplication core(argc, argv);
    // Set before answer(), because Tell() uses the name as the title of its message box.
    core.setApplicationName(ProgramName(program));
    return CommandLine(program, core.arguments()).answer();
}

bool CommandLine::isSet(const QString &option) const {
    return parser_.isSet(parserName(option));
}

QString CommandLine::value(const QString &option) const {
    return parser_.value(parserName(option));
}

QString CommandLine::command() const {
    // optionNames() keeps the order typed, so of two commands the first on the command line wins,
    // not the first in the table. The trainer takes no commands, so for it the result is always
    // empty.
    for (const QString &given : parser_.optionNames())
        for (const Option &option : Options)
            if (option.use == Use::Command && takes(program_, option) && parserName(option.name) == given)
                return option.name;
    return {};
}

void UseTheStartingConsole() {
#ifdef Q_OS_WIN
    // Streams that were handed over are left as they are. AttachConsole() fails when the starting
    // program has no console, and then nothing is reopened. Otherwise both streams are opened anew
    // on CONOUT$, since attaching alone does not point the C streams at the console.
    if (!streamsHandedOver() && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

void Tell(const QString &text, Told told) {
    // The usage text brings its own final newline; only a text without one gets it here.
    const QByteArray line =
        text.endsWith(QLatin1Char('\n')) ? text.toUtf8() : (text + QLatin1Char('\n')).toUtf8();
    FILE *stream = told == Told::Answer ? stdout : stderr;
    std::fputs(line.constData(), stream);
    // Flushed here so that the text is out before the message box holds the program up.
    std::fflush(stream);
#ifdef Q_OS_WIN
    if (needsABox())
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                    reinterpret_cast<const wchar_t *>(QCoreApplication::applicationName().utf16()),
                    MB_OK | (told == Told::Answer ? MB_ICONINFORMATION : MB_ICONERROR));
#endif
}
