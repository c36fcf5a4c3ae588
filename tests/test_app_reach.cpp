// Every page and state of the window at every size it is used at, in every language it speaks: each control that takes input lies
// wholly inside the window and is what the window shows at its centre, panels, buttons and keys are big
// enough for a finger, and no text is cut. Each state is reached by tapping, as the operator does.
#include "support/EventFiles.h"
#include "support/LoopbackPrinter.h"
#include "support/ReaderFixture.h"
#include "support/ScreenCheck.h"
#include "support/Tap.h"

#include "app/Language.h"
#include "app/LanguagePage.h"
#include "app/NumberCorrectionPanel.h"
#include "app/OperationLogPage.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "app/StationsChecklistPage.h"
#include "storage/Database.h"
#include "widgets/ElidedLine.h"
#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

struct Size {
    const char *name;
    QSize size;
};

const Size Sizes[] = {
    {"Design994x572", {994, 572}},
    {"FullScreen1024x600", {1024, 600}},
    {"FullScreen1280x800", {1280, 800}},
    {"FullScreen1920x1080", {1920, 1080}},
};

const std::vector<std::string> TwoPunches = {"F1100000", "1F100512"};

class Sweep;

void PrintTo(const Size &size, std::ostream *out) {
    *out << size.name;
}

struct State {
    const char *page;
    const char *state;
    // Brings the window into the state by tapping, then calls `check` (inside a wait, when the state is one).
    std::function<void(Sweep &, const std::function<void()> &check)> reach;
};

class Sweep : public ReaderCycleFixture, public ::testing::WithParamInterface<std::tuple<State, Size, QString>> {
public:
    // The window is made in the language, as a run that speaks it makes it.
    Sweep() { Language::use(std::get<2>(GetParam())); }
    ~Sweep() override { Language::use(QStringLiteral("en")); }

    TForm1 &window() { return *form; }
    using ReaderCycleFixture::master;
    using ReaderCycleFixture::runCycle;
    using ReaderCycleFixture::whenWaiting;

    void toHardwareSetup() { ASSERT_EQ(form->PageControl1->currentWidget(), form->HardwareSetupPage); }

    void toAdvanced() { ASSERT_TRUE(tap(form->SUadvanc)); }

    void toReaderPage() {
        toAdvanced();
        ASSERT_TRUE(tap(form->ERopen));
        ASSERT_EQ(form->PageControl1->currentWidget(), form->ExternalReaderPage);
    }

    void startReader() {
        ASSERT_TRUE(tap(form->ERshow));
        ASSERT_TRUE(tap(form->ERhide));
    }

    // A readout kept and not sent: the host refuses it for now.
    void keepAWaitingResult() {
        server.setAnswer(503, "Service Unavailable", "<html><body><p>Busy</p></body></html>");
        toReaderPage();
        startReader();
        master->layCard(CompetitorCard("11111111", "2A000000", "06000000", TwoPunches));
        runCycle();
        ASSERT_TRUE(waitForRequests(1));
    }

    // A card read and waiting for its number, typed on the keypad; `check` runs during the wait, then
    // "Skip card" ends it.
    void waitForANumber(bool settingsOpen, const std::function<void()> &check) {
        toReaderPage();
        ASSERT_TRUE(tap(form->ERshow));
        ASSERT_TRUE(tap(form->ERnumFC)); // the number is typed, not read from the card
        ASSERT_TRUE(tap(form->ERhide));
        if (settingsOpen) {
            ASSERT_TRUE(tap(form->ERshow));
        }
        whenWaiting([this, check] {
            check();
            tap(form->ERskip);
        });
        runCycle();
    }

    void toResultsList() {
        keepAWaitingResult();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->ERresultsBar->openButton()->isVisible(); }, 5000));
        ASSERT_TRUE(tap(form->ERresultsBar->openButton()));
    }

    // The settings panel cannot keep what is typed: a folder stands where the database goes.
    void withSettingsNotKept() {
        form.reset();
        Form1 = nullptr;
        services.reset(); // its database closed: Windows removes no open file
        QDir(QFileInfo(Database::defaultFilePath()).absolutePath()).removeRecursively();
        QDir().mkpath(Database::defaultFilePath());
        restartMainWindow();
        showAtSize();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void showAtSize() {
        if (!form->isVisible())
            showAndLayOut();
        resizeTo(std::get<1>(GetParam()).size);
    }

    // As the window system resizes it, and laid out by the window's resize timer.
    void resizeTo(QSize size) {
        if (form->size() == size)
            return;
        // As maximizing or full screen does on Windows, where the window's size is fixed until then; the
        // design size stays the least, as on Linux.
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form->resize(size);
        // Laid out at the new size: the resize timer has run and the tab strip spans the window.
        const bool laidOut = QTest::qWaitFor(
            [this, size] {
                return form->size() == size && !form->Timer1->isActive() &&
                       form->PageControl1->TabWidth() == form->PageControl1->width() - 5;
            },
            5000);
        ASSERT_TRUE(laidOut) << "the window is " << form->width() << "x" << form->height();
    }

    void expectNoFaults() {
        const auto &[state, size, language] = GetParam();
        // The technician's simple commands are speed buttons 33 high, three rows in their 140-high panel.
        const QStringList faults = ScreenFaults(form.get(), {form->SimpleRead, form->SimpleWrite, form->SpeedButton24});
        EXPECT_TRUE(faults.isEmpty()) << state.page << ", " << state.state << ", " << size.name << ", "
                                      << language.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        // A question or a dialog of the window's own shows over it: the same rules hold there.
    }
};

void PrintTo(const State &state, std::ostream *out) {
    *out << state.page << ", " << state.state;
}

void Direct(Sweep &, const std::function<void()> &check) {
    check();
}

const State States[] = {
    {"Hardware Setup", "as started", Direct},
    {"Hardware Setup", "Advanced open, a cell read", [](Sweep &s, const std::function<void()> &check) {
         s.toAdvanced();
         ASSERT_TRUE(typeInto(s.window().CellToRead, QStringLiteral("07")));
         ASSERT_TRUE(tap(s.window().SimpleRead));
         ASSERT_EQ(s.window().ValueRead->text().size(), 8);
         check();
     }},
    {"Hardware Setup", "back from the reader page, resized there", [](Sweep &s, const std::function<void()> &check) {
         s.toReaderPage();
         const QSize size = s.window().size();
         s.resizeTo(QSize(1920, 1080) == size ? QSize(994, 572) : QSize(1920, 1080)); // maximized and restored
         s.resizeTo(size);
         ASSERT_TRUE(tap(s.window().ERreturn));
         check();
         ASSERT_TRUE(tap(s.window().SUadvClose));
         check();
     }},
    {"Language", "opened", [](Sweep &s, const std::function<void()> &check) {
         s.toAdvanced();
         ASSERT_TRUE(tap(s.window().SUlanguage));
         ASSERT_TRUE(s.window().LGpage->isVisible());
         check();
     }},
    {"Operation log", "opened", [](Sweep &s, const std::function<void()> &check) {
         ASSERT_TRUE(tap(s.window().OPlog));
         check();
     }},
    {"Reader", "settings closed", [](Sweep &s, const std::function<void()> &check) {
         s.toReaderPage();
         check();
     }},
    {"Reader", "settings open", [](Sweep &s, const std::function<void()> &check) {
         s.toReaderPage();
         ASSERT_TRUE(tap(s.window().ERshow));
         check();
     }},
    {"Reader", "settings open, not kept", [](Sweep &s, const std::function<void()> &check) {
         s.withSettingsNotKept();
         s.toReaderPage();
         ASSERT_TRUE(tap(s.window().ERshow));
         ASSERT_TRUE(s.window().ERsettingsNotKept->isVisible());
         check();
     }},
    {"Reader", "waiting for a number, settings open", [](Sweep &s, const std::function<void()> &check) {
         s.waitForANumber(true, check);
     }},
    {"Reader", "waiting for a number", [](Sweep &s, const std::function<void()> &check) {
         s.waitForANumber(false, check);
     }},
    {"Receipts", "opened", [](Sweep &s, const std::function<void()> &check) {
         s.toReaderPage();
         ASSERT_TRUE(tap(s.window().ERshow));
         ASSERT_TRUE(tap(s.window().ERreceipts));
         check();
     }},
    {"Receipts", "a slip waiting, the printer off", [](Sweep &s, const std::function<void()> &check) {
         s.toReaderPage();
         ASSERT_TRUE(tap(s.window().ERshow));
         ASSERT_TRUE(tap(s.window().ERreceipts));
         ReceiptsPage &page = *s.window().ERreceiptsPage;
         ASSERT_TRUE(typeInto(page.destination, QStringLiteral("tcp://127.0.0.1:%1").arg(ClosedLoopbackPort())));
         ASSERT_TRUE(tap(page.testButton));
         const QString notPrinted = QCoreApplication::translate("ReceiptsPage", ": receipt not printed: ");
         ASSERT_TRUE(QTest::qWaitFor([&] { return page.waitingLine->wholeText().contains(notPrinted); }, 5000));
         check();
     }},
    {"Results list", "a result waiting", [](Sweep &s, const std::function<void()> &check) {
         s.toResultsList();
         check();
     }},
    {"Results list", "number correction", [](Sweep &s, const std::function<void()> &check) {
         s.toResultsList();
         ASSERT_NE(s.window().ERresultsList, nullptr);
         ResultsListPage &list = *s.window().ERresultsList;
         const QRect row = list.table->visualRect(list.table->model()->index(0, 0));
         ASSERT_TRUE(tapAt(list.table->viewport(), row.center()));
         ASSERT_TRUE(tap(list.correctButton));
         ASSERT_TRUE(list.correction->isVisible());
         check();
     }},
    {"Stations checklist", "a course imported", [](Sweep &s, const std::function<void()> &check) {
         ASSERT_TRUE(tap(s.window().EVopen));
         s.window().EVchecklist->importCourse(IofExample(QStringLiteral("CourseData_Relay_Step2.xml")));
         check();
     }},
    {"Question", "replace the imported course?", [](Sweep &s, const std::function<void()> &check) {
         ASSERT_TRUE(tap(s.window().EVopen));
         s.window().EVchecklist->importCourse(IofExample(QStringLiteral("CourseData_Relay_Step2.xml")));
         s.window().EVchecklist->importCourse(EventDataFile(QStringLiteral("units-and-codes.xml")));
         ASSERT_TRUE(s.window().Question->isAsking());
         check();
         ASSERT_TRUE(tap(s.window().Question->noButton()));
     }},
    {"Question", "exit with a result unsent", [](Sweep &s, const std::function<void()> &check) {
         s.keepAWaitingResult();
         ASSERT_TRUE(tap(s.window().ERreturn));
         ASSERT_TRUE(tap(s.window().HWreturn));
         ASSERT_TRUE(s.window().Question->isAsking());
         check();
         ASSERT_TRUE(tap(s.window().Question->noButton()));
     }},
    {"Question", "overwrite punches not read out?", [](Sweep &s, const std::function<void()> &check) {
         s.master->layCard(CompetitorCard("22222222", "6E000000", "06000000", TwoPunches));
         ASSERT_TRUE(tap(s.window().NumberWrite));
         ASSERT_TRUE(QTest::qWaitFor([&s] { return s.window().OPquestion->isAsking(); }, 5000));
         check();
         ASSERT_TRUE(tap(s.window().OPquestion->noButton()));
     }},
};

TEST_P(Sweep, EveryControlCanBeReachedAndReadAtEverySize) {
    showAtSize();
    // The fixture opens the reader page; each state starts from the main page, as the program does.
    ASSERT_TRUE(tap(form->ERreturn));
    if (form->SUpanel->maximumWidth() == 1) { // the fixture went through Advanced Settings
        ASSERT_TRUE(tap(form->SUadvClose));
    }
    const State &state = std::get<0>(GetParam());
    state.reach(*this, [this] { expectNoFaults(); });
    if (form->ReaderCycleRunning())
        ADD_FAILURE() << "a reader cycle was left waiting";
    form->ERtimer->stop(); // no reader cycle starts while the window goes
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<State, Size, QString>> &info) {
    std::string name = std::string(std::get<0>(info.param).page) + "_" + std::get<0>(info.param).state + "_" +
                       std::get<1>(info.param).name + "_" + std::get<2>(info.param).toStdString();
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

const QString Languages[] = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("sv"), QStringLiteral("nb"),
                             QStringLiteral("cs"), QStringLiteral("fr"), QStringLiteral("ru")};

INSTANTIATE_TEST_SUITE_P(PagesSizesAndLanguages, Sweep,
                         ::testing::Combine(::testing::ValuesIn(States), ::testing::ValuesIn(Sizes),
                                            ::testing::ValuesIn(Languages)),
                         CaseName);

} // namespace
