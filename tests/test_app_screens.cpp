// The main window on screens of several sizes. Each case starts this test program again as a child process
// that runs the real start-up on an offscreen screen of the case's size, waits for the layout, prints the
// window's geometry and state, and taps Exit.
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "support/ChildArguments.h"
#include "support/ChildTaps.h"
#include "support/HeadlessEnvironment.h"
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view CaseFlag = "--screen-case=";
constexpr int ChildDeadlineMs = 60000;

struct ScreenCase {
    const char *name;
    QSize screen;
    bool fullScreenOption; // started with --full-screen
    bool maximize;         // maximized once shown, as a window manager's button does
    const char *expected;  // what the child reports once laid out
};

const ScreenCase Cases[] = {
    {"FullScreen1024x600", {1024, 600}, true, false, "0,0 1024x600 full-screen tabs 1009"},
    {"FullScreen1920x1080", {1920, 1080}, true, false, "0,0 1920x1080 full-screen tabs 1905"},
    {"Normal1024x600", {1024, 600}, false, false, "994x572 normal tabs 979"},
    // The offscreen platform draws a 2-pixel frame around a maximized window.
    {"Maximized1280x720", {1280, 720}, false, true, "2,2 1276x716 maximized tabs 1261"},
};

void PrintTo(const ScreenCase &screenCase, std::ostream *out) {
    *out << screenCase.name;
}

const ScreenCase *findCase(std::string_view name) {
    for (const ScreenCase &screenCase : Cases)
        if (name == screenCase.name)
            return &screenCase;
    return nullptr;
}

QString report(const TForm1 &form) {
    const QRect g = form.geometry();
    const QString state = form.isFullScreen() ? QStringLiteral("full-screen")
                          : form.isMaximized() ? QStringLiteral("maximized")
                                               : QStringLiteral("normal");
    // A normal window's place is the window system's choice.
    const QString place = state == QLatin1String("normal") ? QString()
                                                           : QStringLiteral("%1,%2 ").arg(g.x()).arg(g.y());
    return QStringLiteral("%1%2x%3 %4 tabs %5").arg(place).arg(g.width()).arg(g.height()).arg(state).arg(
        form.PageControl1->TabWidth());
}

// The child: start-up as the program runs it; once laid out at its final size, it reports and taps Exit.
int runCase(const ScreenCase &screenCase, int &argc, char **argv) {
    FailuresEndTheChild();
    return RunProgram(argc, argv, [&screenCase](TForm1 &form) {
        if (screenCase.maximize)
            form.showMaximized();
        WhenLaidOut(form, [&form] {
            std::puts(qPrintable(report(form)));
            std::fflush(stdout);
            tap(form.HWreturn);
        });
    });
}

class MainWindowOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MainWindowOnScreen, FillsItAsAskedAndIsLaidOutAtThatSize) {
    const ScreenCase &screenCase = GetParam();
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "touch", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screenCase.screen.width())
                   .arg(screenCase.screen.height())
                   .toUtf8());
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A path relative to the child's folder: the platform argument is split at colons, as in "C:\".
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=screen.json"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(dir.path());
    child.setProgram(QCoreApplication::applicationFilePath());
    QStringList arguments{QString::fromLatin1(CaseFlag.data(), CaseFlag.size()) +
                          QString::fromLatin1(screenCase.name)};
    if (screenCase.fullScreenOption)
        arguments << FullScreenOption;
    child.setArguments(arguments);
    child.start();
    ASSERT_TRUE(child.waitForStarted());
    const bool ended = child.waitForFinished(ChildDeadlineMs);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().toStdString(),
              screenCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, MainWindowOnScreen, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ScreenCase> &info) { return info.param.name; });

// In the test program's own application: a window shown normally.
class NormalWindow : public WindowFixture {};

TEST_F(NormalWindow, StartsAtTheDesignSizeAndNeverGetsSmaller) {
    showAndLayOut();
    EXPECT_EQ(form->size(), QSize(994, 572));
    form->resize(700, 400);
    EXPECT_EQ(form->size(), QSize(994, 572));
    form->resize(1200, 700);
#ifdef Q_OS_WIN
    EXPECT_EQ(form->size(), QSize(994, 572)) << "a non-sizing border while not maximized";
#else
    EXPECT_EQ(form->size(), QSize(1200, 700)) << "window managers on Linux resize it";
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->PageControl1->TabWidth() == 1185; }, 2000));
#endif
}

} // namespace

int main(int argc, char **argv) {
    HeadlessEnvironment headless;
    if (const auto name = TakeArgument(argc, argv, CaseFlag)) {
        const ScreenCase *screenCase = findCase(*name);
        return screenCase ? runCase(*screenCase, argc, argv) : 2;
    }
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
