// The command lines of the manager and the trainer. Each case starts this test program again as a child
// that runs the real entry: the manager's main (RunManager) or the start-up (RunProgram) with a window
// that says how it shows and closes. An unknown option, a missing value or a stray argument ends the
// program with code 2, the reason and the usage on the standard error, before anything is made in the
// data folders; --help and --version answer on the standard output with code 0.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/EventCommandLine.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "clock/PcClockState.h"
#include "support/EventFiles.h"
#include "widgets/PageControl.h"
#include "support/ChildArguments.h"
#include "support/HeadlessEnvironment.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view ChildFlag = "--command-line-child=";
constexpr int DeadlineMs = 60000; // a child that has not ended by then never will

enum class Child {
    Manager,       // the manager's main
    ManagerWindow, // the start-up of the manager, whose window closes once shown
    TrainerWindow, // the same for the trainer
};

const char *childName(Child child) {
    switch (child) {
    case Child::Manager:
        return "manager";
    case Child::ManagerWindow:
        return "manager-window";
    case Child::TrainerWindow:
        return "trainer-window";
    }
    return "";
}

// Once the window is laid out at its final size, says how it shows and closes it.
void reportAndClose(TForm1 &form) {
    auto *poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll] {
        if (!form.isVisible() || form.Timer1->isActive() ||
            form.PageControl1->TabWidth() != form.PageControl1->width() - 5)
            return;
        poll->stop();
        std::puts(form.isFullScreen() ? "window shown full screen" : "window shown normal");
        std::fflush(stdout);
        form.close();
    });
    poll->start(10);
}

int runChild(std::string_view name, int &argc, char **argv) {
    if (name == childName(Child::Manager))
        return RunManager(argc, argv);
    const Program program = name == childName(Child::TrainerWindow) ? Program::Trainer : Program::Manager;
    return RunProgram(argc, argv, reportAndClose, program);
}

struct Ran {
    int code = -1; // -1: it crashed or did not end
    QString out;
    QString err;
};

enum class WindowSystem { Offscreen, None };

// Runs the child with `arguments`, its data home in `dataHome`. Without a window system the child's
// platform plugin does not exist: a window application object would end it at once.
Ran run(Child child, const QStringList &arguments, const QString &dataHome,
        WindowSystem windowSystem = WindowSystem::Offscreen) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QTemporaryDir screenDir;
    if (windowSystem == WindowSystem::None) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-display-here"));
    } else if (child != Child::Manager) { // a window shows
        // A screen larger than the window, so that it can be shown full screen on every platform; a path
        // relative to the child's folder, as the platform argument is split at colons ("C:\").
        QFile screen(screenDir.filePath(QStringLiteral("screen.json")));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(R"({"screens": [{"name": "touch", "x": 0, "y": 0, "width": 1280, "height": 800,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.close();
        process.setWorkingDirectory(screenDir.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=screen.json"));
        // The platform's own notes (the offscreen plugin on Windows tells what it cannot do) are not the
        // program's output.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.warning=false"));
    }
    process.setProcessEnvironment(environment);
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QString::fromLatin1(ChildFlag.data(), ChildFlag.size()) +
                                     QString::fromLatin1(childName(child))} +
                         arguments);
    process.start();
    Ran ran;
    if (!process.waitForStarted() || !process.waitForFinished(DeadlineMs)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        ran.code = process.exitCode();
    }
    // Lines end in "\n" alone, as Windows ends them "\r\n".
    ran.out = QString::fromUtf8(process.readAllStandardOutput())
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ran.err = QString::fromUtf8(process.readAllStandardError())
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return ran;
}

// What --help prints for the child's program.
QString usageOf(Child child, const QString &dataHome) {
    // Help needs no window: it is answered before the window system is asked for one.
    const Ran help = run(child, {QStringLiteral("--help")}, dataHome, WindowSystem::None);
    EXPECT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_EQ(help.err, QString());
    return help.out;
}

// Every file and folder under `folder`, by its path in it.
QStringList entriesUnder(const QString &folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    return entries;
}

// The arguments of a case, "{dir}" standing for the case's own folder.
QStringList inFolder(const QStringList &arguments, const QString &dir) {
    QStringList filled;
    for (const QString &argument : arguments)
        filled << QString(argument).replace(QStringLiteral("{dir}"), dir);
    return filled;
}

// What a child prints: "{dir}" begins a path in the case's folder, printed with the system's separators;
// "{version}" is the project's version and "{usage}" what --help prints.
QString expectedText(const char *text, const QString &dir, Child child, const QString &dataHome) {
    QString filled = QString::fromUtf8(text);
    static const QRegularExpression pathInDir(QStringLiteral("\\{dir\\}(\\S*)"));
    for (const QRegularExpressionMatch &path : pathInDir.globalMatch(filled))
        filled.replace(path.captured(), QDir::toNativeSeparators(dir + path.captured(1)));
    filled.replace(QStringLiteral("{version}"), Application::Version);
    if (filled.contains(QStringLiteral("{usage}")))
        filled.replace(QStringLiteral("{usage}"), usageOf(child, dataHome));
    return filled;
}

struct Refusal {
    const char *name;
    Child child;
    QStringList arguments;
    const char *reason;
};

void PrintTo(const Refusal &refusal, std::ostream *out) {
    *out << refusal.name;
}

const QString Stick = QStringLiteral("{dir}/stick");

const Refusal Refusals[] = {
    {"UnknownOption",
     Child::Manager,
     {"--import-entrys", "x.xml", "--data-dir", Stick},
     "Unknown option 'import-entrys'."},
    {"MisspelledOption", Child::Manager, {"--fullscreen"}, "Unknown option 'fullscreen'."},
    {"UnknownOptionWithACommand",
     Child::Manager,
     {"--export-results", "{dir}/r.csv", "--bogus"},
     "Unknown option 'bogus'."},
    {"MissingFile", Child::Manager, {"--import-course"}, "Missing value after '--import-course'."},
    {"MissingFolder", Child::Manager, {"--data-dir"}, "Missing value after '--data-dir'."},
    {"EmptyFolder", Child::Manager, {"--data-dir="}, "Missing value after '--data-dir'."},
    {"AnOptionForTheFolder",
     Child::Manager,
     {"--data-dir", "--full-screen"},
     "Missing value after '--data-dir'."},
    {"ValueToASwitch", Child::Manager, {"--full-screen=yes"}, "Unexpected value after '--full-screen'."},
    {"UnknownLanguage",
     Child::TrainerWindow,
     {"--language", "es", "--data-dir", Stick},
     "'es' is no language of the program: en, de, sv, nb, cs, fr, ru."},
    {"StrayArgument", Child::Manager, {"course.xml"}, "Unexpected argument 'course.xml'."},
    {"StrayArgumentAfterACommand",
     Child::Manager,
     {"--import-course", "a.xml", "b.xml"},
     "Unexpected argument 'b.xml'."},
    {"TrainerTakesNoCommand",
     Child::TrainerWindow,
     {"--import-course", "c.xml", "--data-dir", Stick},
     "Unknown option 'import-course'."},
};

class RefusedCommandLine : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, EndsWithCodeTwoTheReasonAndTheUsageBeforeAnythingIsMade) {
    const Refusal &refusal = GetParam();
    QTemporaryDir dir;
    QTemporaryDir dataHome;
    ASSERT_TRUE(dir.isValid() && dataHome.isValid());
    const Ran ran =
        run(refusal.child, inFolder(refusal.arguments, dir.path()), dataHome.path(), WindowSystem::None);
    EXPECT_EQ(ran.code, CommandLineRefused) << ran.err.toStdString();
    EXPECT_EQ(ran.out, QString());
    EXPECT_EQ(ran.err, QString::fromUtf8(refusal.reason) + QStringLiteral("\n\n") +
                           usageOf(refusal.child, dataHome.path()));
    // No database, no lock, no data folder, no file written.
    EXPECT_EQ(entriesUnder(dir.path()), QStringList());
    EXPECT_EQ(entriesUnder(dataHome.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(ManagerAndTrainer, RefusedCommandLine, ::testing::ValuesIn(Refusals),
                         [](const ::testing::TestParamInfo<Refusal> &info) { return info.param.name; });

struct Accepted {
    const char *name;
    Child child;
    QStringList arguments;
    const char *out;
    QStringList made; // the files made in the case's folder; none: it stays empty
};

void PrintTo(const Accepted &accepted, std::ostream *out) {
    *out << accepted.name;
}

const QString StickDatabase = QStringLiteral("stick/results.sqlite");

const Accepted AcceptedLines[] = {
    {"HelpWithACommand", Child::Manager, {"--export-results", "{dir}/r.csv", "--help"}, "{usage}", {}},
    {"ShortHelp", Child::Manager, {"-h"}, "{usage}", {}},
    {"ManagerVersion", Child::Manager, {"--version"}, "Tovra K7 manager {version}\n", {}},
    {"TrainerVersion", Child::TrainerWindow, {"-v"}, "Tovra K7 trainer {version}\n", {}},
    {"CommandInTheDataFolder",
     Child::Manager,
     {"--data-dir", Stick, "--import-course", EventDataFile(QStringLiteral("units-and-codes.xml"))},
     "9 controls, 2 starts, 3 finishes from Nachtlauf Süd & Nord, 1 course\n",
     {StickDatabase}},
    {"JoinedAndSingleDashForms",
     Child::Manager,
     {"--import-course=" + EventDataFile(QStringLiteral("units-and-codes.xml")), "-data-dir={dir}/stick"},
     "9 controls, 2 starts, 3 finishes from Nachtlauf Süd & Nord, 1 course\n",
     {StickDatabase}},
    {"ManagerWindow",
     Child::ManagerWindow,
     {"--data-dir=" + Stick, "--full-screen"},
     "window shown full screen\n",
     {StickDatabase}},
    {"LanguageOfTheRun",
     Child::ManagerWindow,
     {"--language", "de", "--data-dir", Stick},
     "window shown normal\n",
     {StickDatabase}},
    {"QtOptionsLeftToQt",
     Child::ManagerWindow,
     {"-platform", "offscreen", "-style", "fusion", "-data-dir", Stick},
     "window shown normal\n",
     {StickDatabase}},
    {"TrainerWindow",
     Child::TrainerWindow,
     {"-full-screen", "--data-dir", Stick},
     "window shown full screen\n",
     {StickDatabase}},
};

class AcceptedCommandLine : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLine, RunsAndEndsWithCodeZero) {
    const Accepted &accepted = GetParam();
    QTemporaryDir dir;
    QTemporaryDir dataHome;
    ASSERT_TRUE(dir.isValid() && dataHome.isValid());
    const Ran ran = run(accepted.child, inFolder(accepted.arguments, dir.path()), dataHome.path());
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, expectedText(accepted.out, dir.path(), accepted.child, dataHome.path()));
    EXPECT_EQ(ran.err, QString());
    for (const QString &file : accepted.made)
        EXPECT_TRUE(QFileInfo(dir.filePath(file)).isFile()) << file.toStdString();
    if (accepted.made.isEmpty()) {
        EXPECT_EQ(entriesUnder(dir.path()), QStringList());
    }
    // The database and the lock are in the folder given, or nowhere.
    EXPECT_EQ(entriesUnder(dataHome.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(ManagerAndTrainer, AcceptedCommandLine, ::testing::ValuesIn(AcceptedLines),
                         [](const ::testing::TestParamInfo<Accepted> &info) { return info.param.name; });

// The usage names every option a program takes, each with its value, and no other.
TEST(Usage, ListsTheOptionsEachProgramTakes) {
    QTemporaryDir dataHome;
    const QString manager = usageOf(Child::Manager, dataHome.path());
    const QString trainer = usageOf(Child::TrainerWindow, dataHome.path());
    const QStringList windowOptions = {"-h, --help", "-v, --version", "--data-dir <FOLDER>", "--full-screen",
                                       "--language <CODE>"};
    const QStringList commands = {"--import-course <FILE>", "--export-stations <FILE.csv>",
                                  "--export-results <FILE>", "--clock-status"};
    EXPECT_TRUE(manager.startsWith(QStringLiteral("Usage: "))) << manager.toStdString();
    EXPECT_TRUE(trainer.startsWith(QStringLiteral("Usage: "))) << trainer.toStdString();
    for (const QString &option : windowOptions) {
        EXPECT_TRUE(manager.contains(QStringLiteral("  ") + option + QStringLiteral("  ")))
            << option.toStdString();
        EXPECT_TRUE(trainer.contains(QStringLiteral("  ") + option + QStringLiteral("  ")))
            << option.toStdString();
    }
    for (const QString &command : commands) {
        EXPECT_TRUE(manager.contains(QStringLiteral("  ") + command + QStringLiteral("  ")))
            << command.toStdString();
        EXPECT_FALSE(trainer.contains(command.section(QLatin1Char(' '), 0, 0))) << command.toStdString();
    }
}

// One line for a pre-event check script, from the system's own answer, and code 0 whatever it is; no
// window and no data folder are needed.
TEST(ClockStatus, PrintsThePcClocksStateInOneLine) {
    QTemporaryDir dataHome;
    const Ran ran = run(Child::Manager, {QStringLiteral("--clock-status")}, dataHome.path(), WindowSystem::None);
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.err, QString());
    EXPECT_EQ(ran.out.count(QLatin1Char('\n')), 1) << ran.out.toStdString();
    const PcClockState state = CurrentPcClockState();
    switch (state.sync) {
    case PcClockSync::Synchronized:
        EXPECT_TRUE(ran.out.startsWith(QStringLiteral("PC clock synchronized"))) << ran.out.toStdString();
        break;
    case PcClockSync::NotSynchronized:
        EXPECT_EQ(ran.out, QStringLiteral("PC clock not synchronized\n"));
        break;
    case PcClockSync::Unknown:
        EXPECT_EQ(ran.out, PcClockStatusLine(state) + QLatin1Char('\n'));
        break;
    }
    EXPECT_TRUE(QDir(dataHome.path()).isEmpty()) << "nothing is made in the data folders";
}

TEST(Version, IsTheProjects) {
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(Application::Version).hasMatch())
        << Application::Version.toStdString();
}

// Which command a command line holds decides, before Qt has taken its own options out, whether the
// manager runs without a window.
struct CommandCase {
    const char *name;
    Program program;
    QStringList arguments;
    QString command;
};

void PrintTo(const CommandCase &commandCase, std::ostream *out) {
    *out << commandCase.name;
}

const CommandCase CommandCases[] = {
    {"NoCommand", Program::Manager, {"--full-screen", "--data-dir", "d"}, ""},
    {"OneCommand", Program::Manager, {"--export-results", "r.xml"}, EventCommandLine::ExportResultsOption},
    {"TheFirstOfTwo",
     Program::Manager,
     {"--data-dir", "d", "--import-course", "c.xml", "--export-results", "r.xml"},
     EventCommandLine::ImportCourseOption},
    {"AmongQtOptions",
     Program::Manager,
     {"-platform", "offscreen", "--export-stations=s.csv"},
     EventCommandLine::ExportStationsOption},
    {"WithItsFileMissing", Program::Manager, {"--import-course"}, EventCommandLine::ImportCourseOption},
    {"NoneForTheTrainer", Program::Trainer, {"--import-course", "c.xml"}, ""},
    {"ClockStatus", Program::Manager, {"--clock-status"}, EventCommandLine::ClockStatusOption},
};

class CommandOfALine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandOfALine, IsTheFirstCommandGiven) {
    const CommandCase &commandCase = GetParam();
    const CommandLine commandLine(commandCase.program,
                                  QStringList{QStringLiteral("tovra-k7-manager")} + commandCase.arguments);
    EXPECT_EQ(commandLine.command(), commandCase.command);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandOfALine, ::testing::ValuesIn(CommandCases),
                         [](const ::testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

} // namespace

int main(int argc, char **argv) {
    // A child inherits the test program's offscreen settings and gets its data home from the test.
    if (const auto child = TakeArgument(argc, argv, ChildFlag))
        return runChild(*child, argc, argv);
    HeadlessEnvironment headless;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
