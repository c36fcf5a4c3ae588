// One copy at a time for each data folder. Each case starts this test program again as child processes
// that run the real start-up: a second start with the same data folder brings the running window forward
// and ends at once with code 0; two starts at once leave one copy running; a killed copy does not stop the
// next start; another data folder, and the trainer's beside the manager's, run side by side. With
// --data-dir the database and the single-instance lock live in the folder given, and a folder that cannot
// be made or written ends the start with code 2 and the reason.
#include "app/Application.h"
#include "app/DataFolderOption.h"
#include "widgets/Panel.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "support/ChildArguments.h"
#include "support/ChildTaps.h"
#include "support/HeadlessEnvironment.h"
#include "support/Tap.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view EndsWhenFlag = "--copy-ends-when="; // a child: ends once this file exists
constexpr std::string_view TrainerFlag = "--trainer-data";     // a child with the trainer's data folder
const QByteArray Shown = QByteArrayLiteral("window shown\n");
const QByteArray Behind = QByteArrayLiteral("window behind another\n"); // from then on it can be raised
constexpr int DeadlineMs = 60000; // a child that shows nothing or does not end by then never will

const char *stateName(const QWidget &window) {
    if (window.isMinimized())
        return "minimized";
    if (window.isFullScreen())
        return "full screen";
    return window.isMaximized() ? "maximized" : "normal";
}

void say(const QByteArray &line) {
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

// Prints "raised: <state>" each time the window becomes the active one.
class ActivationReport : public QObject {
public:
    explicit ActivationReport(QWidget &window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::WindowActivate)
            say(QByteArray("raised: ") + stateName(window_) + '\n');
        return false;
    }

private:
    QWidget &window_;
};

// A child: the program as start-up runs it. It says when its window shows; then the window is minimized
// behind another active window, the child says so and from then on reports each activation of the window.
// Once `endFile` exists it stops reporting, brings its window back as the operator does from the task bar
// and taps Exit; a tap that fails ends it with ChildFailed.
int runCopy(const QString &endFile, Program program, int &argc, char **argv) {
    FailuresEndTheChild();
    return RunProgram(
        argc, argv,
        [endFile](TForm1 &form) {
            say(Shown);
            auto *other = new QWidget(&form, Qt::Window);
            other->setWindowTitle(QStringLiteral("Another window"));
            other->show();
            other->activateWindow();
            form.showMinimized();
            auto *poll = new QTimer(&form);
            QObject::connect(
                poll, &QTimer::timeout, &form,
                [&form, other, endFile, poll, report = static_cast<ActivationReport *>(nullptr)]() mutable {
                    if (!report && form.isMinimized() && QApplication::activeWindow() == other) {
                        report = new ActivationReport(form);
                        say(Behind);
                    }
                    if (QFile::exists(endFile)) {
                        poll->stop();
                        delete report;
                        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
                        WhenLaidOut(form, [&form] { tap(form.HWreturn); });
                    }
                });
            poll->start(10);
        },
        program);
}

// One copy of the program started as a child, with `dataHome` as its XDG_DATA_HOME. A copy still running
// when the test ends is killed.
class Copy {
public:
    explicit Copy(const QString &dataHome, const QStringList &options = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        process_.setProcessEnvironment(environment);
        process_.setProgram(QCoreApplication::applicationFilePath());
        process_.setArguments(QStringList{QString::fromLatin1(EndsWhenFlag.data(), EndsWhenFlag.size()) +
                                          endFile()} +
                              options);
        process_.start();
        EXPECT_TRUE(process_.waitForStarted());
    }

    ~Copy() {
        if (process_.state() != QProcess::NotRunning)
            kill();
    }

    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;

    // True once the copy's output holds `text`; false when it ended or the deadline passed without it.
    bool waitFor(const QByteArray &text) {
        const QDeadlineTimer deadline(DeadlineMs);
        for (;;) {
            takeOutput(); // what an earlier wait has read in already
            if (output_.contains(text))
                return true;
            if (!process_.waitForReadyRead(int(deadline.remainingTime())) &&
                (process_.state() == QProcess::NotRunning || deadline.hasExpired())) {
                takeOutput();
                return output_.contains(text);
            }
        }
    }

    // Takes in what the copy printed, its lines ended by "\n" alone, as Windows ends them "\r\n".
    void takeOutput() { output_ += process_.readAllStandardOutput().replace("\r\n", "\n"); }

    // True when the copy ended by itself, within the deadline, with exit code `code`.
    bool endsWithCode(int code, int deadlineMs = DeadlineMs) {
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(deadlineMs);
        takeOutput();
        errors_ += process_.readAllStandardError();
        return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == code;
    }
    bool endsWithCodeZero(int deadlineMs = DeadlineMs) { return endsWithCode(0, deadlineMs); }

    // Asks the copy to tap Exit; true when it then ends with exit code 0.
    bool exit() {
        QFile file(endFile());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        return endsWithCodeZero();
    }

    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

    // True when the copy has ended, or ends within `ms`.
    bool endsWithin(int ms) {
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(ms);
        return process_.state() == QProcess::NotRunning;
    }
    // What the copy printed so far, and its errors once it ended, for a failure's message.
    std::string said() const { return (output_ + errors_).toStdString(); }
    QByteArray output() const { return output_; }
    // What the copy printed on its standard error; complete once it has ended.
    QByteArray errors() const { return errors_; }

private:
    QString endFile() const { return control_.filePath(QStringLiteral("end")); }

    QTemporaryDir control_;
    QProcess process_;
    QByteArray output_;
    QByteArray errors_;
};

QByteArray raisedAs(const char *state) {
    return QByteArray("raised: ") + state + '\n';
}

struct RaiseCase {
    const char *name;
    QStringList options;
    const char *state; // the window's state once raised
};

void PrintTo(const RaiseCase &raiseCase, std::ostream *out) {
    *out << raiseCase.name;
}

const RaiseCase RaiseCases[] = {
    {"Manager", {}, "normal"},
    {"ManagerFullScreen", {FullScreenOption}, "full screen"},
    {"Trainer", {QString::fromLatin1(TrainerFlag.data(), TrainerFlag.size())}, "normal"},
};

class SecondStart : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(SecondStart, BringsTheRunningWindowForwardAndEnds) {
    const RaiseCase &raiseCase = GetParam();
    QTemporaryDir data;
    Copy first(data.path(), raiseCase.options);
    ASSERT_TRUE(first.waitFor(Behind)) << first.said();

    Copy second(data.path(), raiseCase.options);
    EXPECT_TRUE(second.endsWithCodeZero()) << second.said();
    EXPECT_FALSE(second.output().contains(Shown)) << "the second copy made its window";

    EXPECT_TRUE(first.waitFor(raisedAs(raiseCase.state))) << first.said();
    EXPECT_TRUE(first.exit()) << first.said();
}

INSTANTIATE_TEST_SUITE_P(ManagerAndTrainer, SecondStart, ::testing::ValuesIn(RaiseCases),
                         [](const ::testing::TestParamInfo<RaiseCase> &info) { return info.param.name; });

TEST(TwoStartsAtOnce, LeaveOneCopyRunning) {
    QTemporaryDir data;
    Copy one(data.path());
    Copy other(data.path());
    // The one that ends first is the second start; the other runs on.
    const QDeadlineTimer deadline(DeadlineMs);
    while (!one.endsWithin(10) && !other.endsWithin(10) && !deadline.hasExpired()) {
    }
    const bool oneEnded = one.endsWithin(0);
    Copy &ended = oneEnded ? one : other;
    Copy &runs = oneEnded ? other : one;
    EXPECT_TRUE(ended.endsWithCodeZero(0)) << ended.said();
    EXPECT_FALSE(ended.output().contains(Shown)) << "both copies made their windows";
    ASSERT_TRUE(runs.waitFor(Shown)) << runs.said();
    EXPECT_TRUE(runs.exit()) << runs.said();
}

TEST(KilledCopy, DoesNotStopTheNextStart) {
    QTemporaryDir data;
    {
        Copy killed(data.path());
        ASSERT_TRUE(killed.waitFor(Behind)) << killed.said();
        killed.kill();
    }
    Copy next(data.path());
    ASSERT_TRUE(next.waitFor(Behind)) << next.said();
    // The next copy took the killed one's place: a start after it brings its window forward.
    Copy third(data.path());
    EXPECT_TRUE(third.endsWithCodeZero()) << third.said();
    EXPECT_TRUE(next.waitFor(raisedAs("normal"))) << next.said();
    EXPECT_TRUE(next.exit()) << next.said();
}

// Starts a copy with `firstHome` and `firstOptions`, then one with `secondHome` and `secondOptions`:
// both show their windows, neither is raised, and both end with code 0.
void expectBothRun(const QString &firstHome, const QString &secondHome, const QStringList &secondOptions,
                   const QStringList &firstOptions = {}) {
    Copy first(firstHome, firstOptions);
    ASSERT_TRUE(first.waitFor(Shown)) << first.said();
    Copy second(secondHome, secondOptions);
    ASSERT_TRUE(second.waitFor(Shown)) << second.said();
    EXPECT_TRUE(second.exit()) << second.said();
    EXPECT_TRUE(first.exit()) << first.said();
    EXPECT_FALSE(first.output().contains("raised")) << first.said();
}

TEST(AnotherDataFolder, RunsAlongside) {
    QTemporaryDir data;
    QTemporaryDir otherData;
    expectBothRun(data.path(), otherData.path(), {});
}

TEST(TheTrainer, RunsAlongsideTheManager) {
    QTemporaryDir data;
    expectBothRun(data.path(), data.path(), {QString::fromLatin1(TrainerFlag.data(), TrainerFlag.size())});
}

// --data-dir: the database, the lock and the server's name follow the folder given, not the data home.
QStringList dataDir(const QString &folder) {
    return {DataDirOption, folder};
}

bool isEmptyFolder(const QString &folder) {
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

struct DataDirForm {
    const char *name;
    QStringList (*options)(const QString &folder);
};

void PrintTo(const DataDirForm &form, std::ostream *out) {
    *out << form.name;
}

const DataDirForm DataDirForms[] = {
    {"Separate", dataDir},
    {"Joined", [](const QString &folder) { return QStringList{DataDirOption + QLatin1Char('=') + folder}; }},
};

class DataDir : public ::testing::TestWithParam<DataDirForm> {};

TEST_P(DataDir, KeepsTheDatabaseThereAndNothingInTheDataHome) {
    QTemporaryDir home;
    QTemporaryDir stick;
    const QString folder = stick.filePath(QStringLiteral("events/k7")); // missing: made
    Copy copy(home.path(), GetParam().options(folder));
    ASSERT_TRUE(copy.waitFor(Shown)) << copy.said();
    EXPECT_TRUE(copy.exit()) << copy.said();
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("results.sqlite"))).size() > 0) << copy.said();
    EXPECT_TRUE(isEmptyFolder(home.path())) << QDir(home.path()).entryList().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothForms, DataDir, ::testing::ValuesIn(DataDirForms),
                         [](const ::testing::TestParamInfo<DataDirForm> &info) { return info.param.name; });

TEST(DataDirOption, TwoFoldersRunAlongside) {
    QTemporaryDir home;
    QTemporaryDir one;
    QTemporaryDir other;
    expectBothRun(home.path(), home.path(), dataDir(other.path()), dataDir(one.path()));
}

TEST(DataDirOption, OneFolderIsOneCopyWhateverTheDataHome) {
    QTemporaryDir home;
    QTemporaryDir otherHome;
    QTemporaryDir folder;
    Copy first(home.path(), dataDir(folder.path()));
    ASSERT_TRUE(first.waitFor(Behind)) << first.said();
    Copy second(otherHome.path(), dataDir(folder.path()));
    EXPECT_TRUE(second.endsWithCodeZero()) << second.said();
    EXPECT_FALSE(second.output().contains(Shown)) << "the second copy made its window";
    EXPECT_TRUE(first.waitFor(raisedAs("normal"))) << first.said();
    EXPECT_TRUE(first.exit()) << first.said();
}

struct UnusableFolder {
    const char *name;
    QStringList (*options)(const QTemporaryDir &scratch);
    const char *says;
};

void PrintTo(const UnusableFolder &unusable, std::ostream *out) {
    *out << unusable.name;
}

const UnusableFolder UnusableFolders[] = {
    // A file stands where a folder of the path would be made.
    {"CannotBeCreated",
     [](const QTemporaryDir &scratch) {
         QFile file(scratch.filePath(QStringLiteral("file")));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         return dataDir(scratch.filePath(QStringLiteral("file/k7")));
     },
     "cannot be created"},
#ifdef Q_OS_LINUX
    // A read-only file system, which no user, root included, can write.
    {"CannotBeWritten", [](const QTemporaryDir &) { return dataDir(QStringLiteral("/proc")); },
     "cannot be written"},
#endif
    {"NoFolderGiven", [](const QTemporaryDir &) { return QStringList{DataDirOption}; },
     "Missing value after '--data-dir'"},
    {"EmptyFolderGiven", [](const QTemporaryDir &) { return QStringList{DataDirOption + QLatin1Char('=')}; },
     "Missing value after '--data-dir'"},
};

class DataDirUnusable : public ::testing::TestWithParam<UnusableFolder> {};

TEST_P(DataDirUnusable, EndsWithCodeTwoAndSaysWhy) {
    QTemporaryDir home;
    QTemporaryDir scratch;
    Copy copy(home.path(), GetParam().options(scratch));
    EXPECT_TRUE(copy.endsWithCode(DataDirRefused)) << copy.said();
    EXPECT_FALSE(copy.output().contains(Shown)) << "the window was made";
    EXPECT_TRUE(copy.errors().contains(GetParam().says)) << copy.said();
    EXPECT_TRUE(isEmptyFolder(home.path())) << "the data home was used";
}

INSTANTIATE_TEST_SUITE_P(EveryReason, DataDirUnusable, ::testing::ValuesIn(UnusableFolders),
                         [](const ::testing::TestParamInfo<UnusableFolder> &info) { return info.param.name; });

} // namespace

int main(int argc, char **argv) {
    // A child inherits the test program's offscreen settings and gets its data folder from the test.
    if (const auto endFile = TakeArgument(argc, argv, EndsWhenFlag)) {
        const bool trainer = TakeArgument(argc, argv, TrainerFlag).has_value();
        return runCopy(QString::fromLocal8Bit(*endFile), trainer ? Program::Trainer : Program::Manager, argc,
                       argv);
    }
    HeadlessEnvironment headless;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
