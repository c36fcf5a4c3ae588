// Exit ends the program in every state. Each case starts this test program again as a child process that
// runs the real start-up and event loop, brings the program into the state with taps, and taps Exit (or,
// where the page shown has no Exit, closes the window as the window system does): the child must end on
// its own, with exit code 0. With a result unsent, Exit asks first.
#include "widgets/Panel.h"
#include "app/Startup.h"
#include "widgets/TouchQuestion.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "app/StatSet.h"
#include "sim/SimStation.h"
#include "reader/ResultOutbox.h"
#include "storage/ResultsJournal.h"
#include "support/ChildArguments.h"
#include "support/ChildTaps.h"
#include "support/HeadlessEnvironment.h"
#include "support/Tap.h"
#include "support/TapOnPage.h"
#include "trainer/StationSimulatorWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view ScenarioFlag = "--exit-scenario=";
constexpr std::string_view QuestionFlag = "--exit-question=";
constexpr const char *Reached = "state reached";
constexpr int ChildDeadlineMs = 60000; // a child that does not end by then never will

struct Scenario {
    const char *name;
    void (*enter)(TForm1 &form);         // runs once the main window is shown and laid out
    bool (*reached)(const TForm1 &form); // the state in which the program is ended
    void (*end)(TForm1 &form);           // how the operator ends it there
};

void tapExit(TForm1 &form) {
    tap(form.HWreturn);
}

// The reader page has no Exit, and "Return" does nothing while the reader waits for a number: the
// window's own close button (or the window system) ends the program there.
void closeWindow(TForm1 &form) {
    form.windowHandle()->close();
}

sim::Station &stationWithCard(const sim::Card &card = {}) {
    sim::Station &station = sim::Bus::instance().attach();
    station.layCard(card);
    return station;
}

const Scenario Scenarios[] = {
    {"MainWindow", [](TForm1 &) {}, [](const TForm1 &form) { return form.isVisible(); }, tapExit},
    {"CountdownShowing",
     [](TForm1 &form) {
         stationWithCard();
         tap(form.SAcont);
     },
     [](const TForm1 &) { return Form2->isVisible(); }, tapExit},
    {"BeepWaiting",
     [](TForm1 &form) {
         stationWithCard();
         tapOnPage(form, form.SpeedButton24);
     },
     [](const TForm1 &form) { return form.WaitTimer->isActive(); }, tapExit},
    // The reader started from its settings, the number not read from the card.
    {"ReaderWaitingForTheNumber",
     [](TForm1 &form) {
         sim::Card card;
         card.set(1, "00100000");
         card.set(4, "05000000");
         card.set(5, "F1100000");
         stationWithCard(card);
         if (tapOnPage(form, form.ERshow) && setTicked(form.ERnumFC, false))
             tap(form.ERhide);
     },
     [](const TForm1 &form) { return form.ERstatus->Caption() == QLatin1String("Input number"); },
     closeWindow},
    {"TrainerStationWindowShowing",
     [](TForm1 &form) {
         auto *simulator = new StationSimulatorWindow(stationWithCard(), &form);
         simulator->show();
     },
     [](const TForm1 &form) {
         const auto *simulator = form.findChild<StationSimulatorWindow *>();
         return simulator && simulator->isVisible();
     },
     tapExit},
};

void PrintTo(const Scenario &scenario, std::ostream *out) {
    *out << scenario.name;
}

const Scenario *findScenario(std::string_view name) {
    for (const Scenario &scenario : Scenarios)
        if (name == scenario.name)
            return &scenario;
    return nullptr;
}

// The child: the program as start-up runs it; once laid out it enters the state, and once in the state
// it says so and ends the program as the scenario does. A tap that fails ends it with ChildFailed.
int runScenario(const Scenario &scenario, int &argc, char **argv) {
    FailuresEndTheChild();
    return RunProgram(argc, argv, [&scenario](TForm1 &form) {
        WhenLaidOut(form, [&scenario, &form] {
            scenario.enter(form);
            auto *poll = new QTimer(&form);
            QObject::connect(poll, &QTimer::timeout, &form, [&scenario, &form, poll] {
                if (!scenario.reached(form))
                    return;
                poll->stop();
                std::puts(Reached);
                std::fflush(stdout);
                scenario.end(form);
            });
            poll->start(10);
        });
    });
}

// What a run left unfinished: results not yet sent and readouts skipped.
struct Unfinished {
    const char *name;
    int unsent;
    int skipped;
    const char *line;     // the main page's red line once a readout was skipped in this run
    const char *question; // Exit's question
};

const Unfinished UnfinishedCases[] = {
    {"OneUnsent", 1, 0, nullptr, "1 result is not sent yet. Exit anyway?"},
    {"OnlyASkippedReadout", 0, 1, "1 card skipped", "1 card skipped. Exit anyway?"},
    {"UnsentAndSkipped", 2, 2, "Unsent: 2, 2 cards skipped",
     "2 results are not sent yet, 2 cards skipped. Exit anyway?"},
};

// The child with results unfinished: the main page tells them; Exit asks; "Stay" keeps the program
// running; Exit again and "Exit anyway" end it. It prints each step it saw.
int runExitQuestion(const Unfinished &unfinished, int &argc, char **argv) {
    FailuresEndTheChild();
    return RunProgram(argc, argv, [&unfinished](TForm1 &form) {
        // Left by an earlier run: unsent results; and readouts skipped in this one, kept as "Skip card" keeps them.
        for (int i = 0; i < unfinished.unsent; ++i)
            form.services().resultsJournal().add(QDateTime::currentDateTime(), QString(), QStringLiteral("17"), {}, QString(),
                                      QString());
        for (int i = 0; i < unfinished.skipped; ++i)
            form.services().outbox().keepSkipped(QDateTime::currentDateTime(), QStringLiteral("0010000%1").arg(i),
                                            QString(), {{"Start", "10:00:00"}});
        WhenLaidOut(form, [&form] {
            std::printf("line: %s (%s)\n", qPrintable(form.OPunsent->text()),
                        form.OPunsent->isVisible() ? "shown" : "hidden");
            if (!tap(form.HWreturn))
                return;
            std::printf("asked: %s\n", qPrintable(form.Question->text()));
            if (!tap(form.Question->noButton()))
                return;
            QTimer::singleShot(200, &form, [&form] {
                std::printf("after Stay: %s\n", form.isVisible() ? "running" : "closed");
                if (!tap(form.HWreturn))
                    return;
                std::printf("buttons: %s / %s\n", qPrintable(form.Question->yesButton()->Caption()),
                            qPrintable(form.Question->noButton()->Caption()));
                std::fflush(stdout);
                tap(form.Question->yesButton());
            });
        });
    });
}

void PrintTo(const Unfinished &unfinished, std::ostream *out) {
    *out << unfinished.name;
}

const Unfinished *findUnfinished(std::string_view name) {
    for (const Unfinished &unfinished : UnfinishedCases)
        if (name == unfinished.name)
            return &unfinished;
    return nullptr;
}

// Runs this program as a child with `argument`; its output, or an empty text when it did not end by
// itself with code 0 (the test has failed then).
QByteArray runChild(const QString &argument) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({argument});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
    EXPECT_TRUE(child.waitForStarted());
    const bool ended = child.waitForFinished(ChildDeadlineMs);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray out = child.readAllStandardOutput().replace("\r\n", "\n"); // Windows ends lines so
    EXPECT_TRUE(ended) << "the program went on running after Exit: " << out.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    return out;
}

class ExitEndsTheProgram : public ::testing::TestWithParam<Scenario> {};

TEST_P(ExitEndsTheProgram, InThisState) {
    const QByteArray out = runChild(QString::fromLatin1(ScenarioFlag.data(), ScenarioFlag.size()) +
                                    QString::fromLatin1(GetParam().name));
    EXPECT_TRUE(out.contains(Reached)) << "the state was not reached";
}

class ExitWithResultsUnfinished : public ::testing::TestWithParam<Unfinished> {};

TEST_P(ExitWithResultsUnfinished, AsksAndStaysUntilExitAnyway) {
    const Unfinished &unfinished = GetParam();
    const QByteArray out = runChild(QString::fromLatin1(QuestionFlag.data(), QuestionFlag.size()) +
                                    QString::fromLatin1(unfinished.name));
    if (unfinished.line) {
        EXPECT_TRUE(out.contains(QByteArray("line: ") + unfinished.line + " (shown)\n")) << out.toStdString();
    }
    EXPECT_TRUE(out.contains(QByteArray("asked: ") + unfinished.question + "\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("after Stay: running\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("buttons: Exit anyway / Stay\n")) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachKind, ExitWithResultsUnfinished, ::testing::ValuesIn(UnfinishedCases),
                         [](const ::testing::TestParamInfo<Unfinished> &info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryState, ExitEndsTheProgram, ::testing::ValuesIn(Scenarios),
                         [](const ::testing::TestParamInfo<Scenario> &info) { return info.param.name; });

} // namespace

int main(int argc, char **argv) {
    HeadlessEnvironment headless;
    if (const auto name = TakeArgument(argc, argv, ScenarioFlag)) {
        const Scenario *scenario = findScenario(*name);
        return scenario ? runScenario(*scenario, argc, argv) : 2;
    }
    if (const auto name = TakeArgument(argc, argv, QuestionFlag)) {
        const Unfinished *unfinished = findUnfinished(*name);
        return unfinished ? runExitQuestion(*unfinished, argc, argv) : 2;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
