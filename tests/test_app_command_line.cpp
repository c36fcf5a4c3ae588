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
#include "support/ChildArguments.h"
#include "support/HeadlessEnvironment.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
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

// Says how the window shows, then closes it once the event loop runs.
void reportAndClose(TForm1 &form) {
    std::puts(form.isFullScreen() ? "window shown full screen" : "window shown normal");
    std::fflush(stdout);
    QTimer::singleShot(0, &form, [&form] { form.close(); });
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

// Runs the child with `arguments`, its data home in `dataHome`.
Ran run(Child child, const QStringList &arguments, const QString &dataHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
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
    const Ran help = run(child, {QStringLiteral("--help")}, dataHome);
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

struct LineCase {
    const char *name;
    Child child;
    QStringList arguments; // "{dir}" is the case's own folder
    int code;
    // What the child prints: "{dir}" begins a path in the case's folder, written with the system's
    // separators; "{usage}" is what --help prints, "{version}" the project's version.
    const char *out;
    const char *err;
    QStringList made; // files that must exist in the case's folder afterwards; none: it stays empty
};

void PrintTo(const LineCase &lineCase, std::ostream *out) {
    *out << lineCase.name;
}

const QString Stick = QStringLiteral("{dir}/stick");
const QString StickDatabase = QStringLiteral("stick/results.sqlite");

const LineCase LineCases[] = {
    // Refused: nothing is made, the data folder of --data-dir included.
    {"UnknownOption",
     Child::Manager,
     {"--import-entrys", "x.xml", "--data-dir", Stick},
     2,
     "",
     "Unknown option 'import-entrys'.\n\n{usage}",
     {}},
    {"MisspelledOption",
     Child::Manager,
     {"--fullscreen"},
     2,
     "",
     "Unknown option 'fullscreen'.\n\n{usage}",
     {}},
    {"UnknownOptionWithACommand",
     Child::Manager,
     {"--export-results", "{dir}/r.csv", "--bogus"},
     2,
     "",
     "Unknown option 'bogus'.\n\n{usage}",
     {}},
    {"MissingFile",
     Child::Manager,
     {"--import-course"},
     2,
     "",
     "Missing value after '--import-course'.\n\n{usage}",
     {}},
    {"MissingFolder",
     Child::Manager,
     {"--data-dir"},
     2,
     "",
     "Missing value after '--data-dir'.\n\n{usage}",
     {}},
    {"EmptyFolder",
     Child::Manager,
     {"--data-dir="},
     2,
     "",
     "Missing value after '--data-dir'.\n\n{usage}",
     {}},
    {"AnOptionForTheFolder",
     Child::Manager,
     {"--data-dir", "--full-screen"},
     2,
     "",
     "Missing value after '--data-dir'.\n\n{usage}",
     {}},
    {"ValueToASwitch",
     Child::Manager,
     {"--full-screen=yes"},
     2,
     "",
     "Unexpected value after '--full-screen'.\n\n{usage}",
     {}},
    {"StrayArgument",
     Child::Manager,
     {"course.xml"},
     2,
     "",
     "Unexpected argument 'course.xml'.\n\n{usage}",
     {}},
    {"StrayArgumentAfterACommand",
     Child::Manager,
     {"--import-course", "a.xml", "b.xml"},
     2,
     "",
     "Unexpected argument 'b.xml'.\n\n{usage}",
     {}},
    {"TrainerTakesNoCommand",
     Child::TrainerWindow,
     {"--import-course", "c.xml", "--data-dir", Stick},
     2,
     "",
     "Unknown option 'import-course'.\n\n{usage}",
     {}},
    // Answered.
    {"HelpWithACommand", Child::Manager, {"--export-results", "{dir}/r.csv", "--help"}, 0, "{usage}", "", {}},
    {"ShortHelp", Child::Manager, {"-h"}, 0, "{usage}", "", {}},
    {"ManagerVersion", Child::Manager, {"--version"}, 0, "Tovra K7 manager {version}\n", "", {}},
    {"TrainerVersion", Child::TrainerWindow, {"-v"}, 0, "Tovra K7 trainer {version}\n", "", {}},
    // Run.
    {"CommandInTheDataFolder",
     Child::Manager,
     {"--data-dir", Stick, "--export-stations", "{dir}/s.csv"},
     0,
     "0 of 0 programmed, 0 failed\n",
     "",
     {StickDatabase, "s.csv"}},
    {"JoinedAndSingleDashForms",
     Child::Manager,
     {"--export-results={dir}/r.csv", "-data-dir={dir}/stick"},
     0,
     "Results written to {dir}/r.csv\n",
     "",
     {StickDatabase, "r.csv"}},
    {"ManagerWindow",
     Child::ManagerWindow,
     {"--data-dir=" + Stick, "--full-screen"},
     0,
     "window shown full screen\n",
     "",
     {StickDatabase}},
    {"QtOptionsLeftToQt",
     Child::ManagerWindow,
     {"-platform", "offscreen", "-style", "fusion", "-data-dir", Stick},
     0,
     "window shown normal\n",
     "",
     {StickDatabase}},
    {"TrainerWindow",
     Child::TrainerWindow,
     {"-full-screen", "--data-dir", Stick},
     0,
     "window shown full screen\n",
     "",
     {StickDatabase}},
};

class CommandLineRun : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineRun, EndsWithItsCodeAndSaysWhatItShould) {
    const LineCase &lineCase = GetParam();
    QTemporaryDir dir;
    QTemporaryDir dataHome;
    ASSERT_TRUE(dir.isValid() && dataHome.isValid());
    QStringList arguments;
    for (const QString &argument : lineCase.arguments)
        arguments << QString(argument).replace(QStringLiteral("{dir}"), dir.path());
    const Ran ran = run(lineCase.child, arguments, dataHome.path());

    const auto expected = [&](const char *text) {
        QString filled = QString::fromUtf8(text);
        static const QRegularExpression pathInDir(QStringLiteral("\\{dir\\}(\\S*)"));
        for (const QRegularExpressionMatch &path : pathInDir.globalMatch(filled))
            filled.replace(path.captured(), QDir::toNativeSeparators(dir.path() + path.captured(1)));
        filled.replace(QStringLiteral("{version}"), Application::Version);
        if (filled.contains(QStringLiteral("{usage}")))
            filled.replace(QStringLiteral("{usage}"), usageOf(lineCase.child, dataHome.path()));
        return filled;
    };
    EXPECT_EQ(ran.code, lineCase.code) << ran.err.toStdString();
    EXPECT_EQ(ran.out, expected(lineCase.out));
    EXPECT_EQ(ran.err, expected(lineCase.err));
    for (const QString &file : lineCase.made)
        EXPECT_TRUE(QFileInfo(dir.filePath(file)).isFile()) << file.toStdString();
    if (lineCase.made.isEmpty()) {
        EXPECT_EQ(entriesUnder(dir.path()), QStringList());
    }
    // The database and the lock are in the folder given, or nowhere.
    EXPECT_EQ(entriesUnder(dataHome.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(ManagerAndTrainer, CommandLineRun, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase> &info) { return info.param.name; });

// The usage names every option a program takes, each with its value, and no other.
TEST(Usage, ListsTheOptionsEachProgramTakes) {
    QTemporaryDir dataHome;
    const QString manager = usageOf(Child::Manager, dataHome.path());
    const QString trainer = usageOf(Child::TrainerWindow, dataHome.path());
    const QStringList windowOptions = {"-h, --help", "-v, --version", "--data-dir <FOLDER>", "--full-screen"};
    const QStringList commands = {"--import-course <FILE>", "--export-stations <FILE.csv>",
                                  "--export-results <FILE>"};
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
