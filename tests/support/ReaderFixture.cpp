/*
 * Drives the reader through the main window, in three layers. The first aims the settings at the
 * local server, the second opens the reader page and runs cycles by taps and timer calls, and the
 * third adds a finish event and a clock of its own. Each SetUp calls the one below it first,
 * except that the clock is set before the window exists. A failed ASSERT in a helper leaves only
 * that helper, so the test's own lines still run.
 */
#include "support/ReaderFixture.h"

#include "support/FinishEvent.h"
#include "support/Tap.h"

#include "app/ResultsListPage.h"
#include "model/TimeSource.h"
#include "app/ResultsStatus.h"
#include "storage/KeptSettings.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "widgets/TouchQuestion.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

void ReaderFixture::SetUp() {
    SimFixture::SetUp();
    ASSERT_TRUE(server.listening());
    // Kept from an earlier run: the window starts with them in its fields and the reader posts to them.
    form->services().keptSettings().setValue(QStringLiteral("reader/host"), server.url());
    form->services().keptSettings().setValue(QStringLiteral("reader/login"), QStringLiteral("club"));
    // The running window was built before these settings were written; only a new one starts with
    // them.
    restartMainWindow();
    ASSERT_EQ(form->ERhost->text(), server.url());
}

bool ReaderFixture::waitForRequests(std::size_t count, int timeoutMs) {
    return QTest::qWaitFor([&] { return server.requests().size() >= count; }, timeoutMs);
}

bool ReaderFixture::waitForPage(const QString &text, int timeoutMs) {
    return QTest::qWaitFor([&] { return page().contains(text); }, timeoutMs);
}

QString ReaderFixture::page() const {
    return form->CppWebBrowser1->toPlainText();
}

bool ReaderFixture::digestMatches(const QByteArray &body) {
    return DigestMatches(body);
}

void ReaderCycleFixture::SetUp() {
    ReaderFixture::SetUp();
    openReaderPage();
}

void ReaderCycleFixture::openReaderPage() {
    showAndLayOut();
    form->activateWindow();
    // Taps and typing follow only once the window is active, so that the keyboard focus is in it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(tap(form->SUadvanc));
    ASSERT_TRUE(tap(form->ERopen));
}

void ReaderCycleFixture::editSettings(const std::function<void()> &edit) {
    ASSERT_TRUE(tap(form->ERshow));
    if (edit)
        edit();
    ASSERT_TRUE(tap(form->ERhide));
}

void ReaderCycleFixture::startReader(const QString &password) {
    editSettings([&] {
        // An empty password leaves the field as it is; the settings are still opened and hidden,
        // which starts the reader.
        if (!password.isEmpty()) {
            EXPECT_TRUE(typeInto(form->ERpassword, password));
        }
    });
}

void ReaderCycleFixture::tick(QCheckBox *box, bool ticked) {
    if (box->isChecked() != ticked) {
        EXPECT_TRUE(tap(box));
    }
    // Also catches a tap that landed but did not change the box.
    EXPECT_EQ(box->isChecked(), ticked) << Describe(box).toStdString();
}

ResultsListPage &ReaderCycleFixture::openResultsList() {
    EXPECT_TRUE(tap(form->ERresultsBar->openButton()));
    EXPECT_NE(form->ERresultsList, nullptr);
    return *form->ERresultsList;
}

// The results list must be open already, for its table is used without a check.
void ReaderCycleFixture::chooseResult(int row) {
    QTableView *table = form->ERresultsList->table;
    // visualRect() is in the viewport's coordinates, so the tap goes to the viewport and not to
    // the table.
    ASSERT_TRUE(tapAt(table->viewport(), table->visualRect(table->model()->index(row, 0)).center()));
    ASSERT_EQ(form->ERresultsList->chosenId(), form->ERresultsList->rows->idAt(row));
}

void ReaderCycleFixture::runCycle() {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Closing the window is what ends a stuck cycle. It may first ask about unsent results, and
    // without the answer the window would stay open.
    QObject::connect(&watchdog, &QTimer::timeout, form.get(), [this] {
        form->close();
        if (form->Question->isAsking()) // "Exit anyway", when results are unsent
            tap(form->Question->yesButton());
    });
    // Started before the cycle, and shorter than the 15 s wait below, so a stuck cycle is ended
    // while that wait still runs.
    watchdog.start(10000);
    form->ERtimerTimer(form->ERtimer);
    // The cycle waits for the number with the window's events running, and ends on its own.
    (void)QTest::qWaitFor([this] { return !form->ReaderCycleRunning(); }, 15000);
    // Only the watchdog closes the window here, unless a step of the test does, so a closing
    // window stands for a cycle that timed out.
    ASSERT_FALSE(form->IsClosing()) << "the cycle waited for a confirmation that never came";
}

// Call it before runCycle(), which returns only after the wait is over. The timer belongs to the
// window and goes with it if the status never comes.
void ReaderCycleFixture::whenWaiting(std::function<void()> step) {
    // Polls from the event loop that the cycle's wait runs.
    auto *poll = new QTimer(form.get());
    QObject::connect(poll, &QTimer::timeout, form.get(), [this, poll, step] {
        if (form->ERstatus->Caption() != QCoreApplication::translate("TForm1", "Input number"))
            return;
        // Stopped before the step, which may run the event loop itself and would otherwise be
        // started again by the next timeout.
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start(10);
}

QByteArray ReaderCycleFixture::lastBody() const {
    return server.requests().empty() ? QByteArray() : server.requests().back().body;
}

// The first two digits are the record's code and the other six its time: 1F100512 is control 31
// (hexadecimal 1F) at 10:05:12. F1 marks the start and F0 the finish.
const std::vector<std::string> FinishReaderFixture::ShortCourseRun = {"F1100000", "1F100512", "20100800",
                                                                      "21101500", "F0102000"};

void FinishReaderFixture::SetUp() {
    // The runs punch from 10:00 to 10:30: a readout at 10:10 would take its later punches for the day
    // before. The clock runs from 11:00 today, at the pace of real time, as the outbox's pauses need.
    const QDateTime startedAt(QDate::currentDate(), QTime(11, 0));
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The lambda keeps a copy of the running timer, so the clock stays right after SetUp returns:
    // 1500 ms later it reads 11:00:01.500.
    TimeSource::Set([startedAt, sinceStart] { return startedAt.addMSecs(sinceStart.elapsed()); });
    ReaderCycleFixture::SetUp();
    form->services().outbox().setPauses(50, 200);
    ASSERT_TRUE(KeepFinishEvent(form->services().database()));
}

void FinishReaderFixture::TearDown() {
    // No further tick may start a cycle while the fixture is taken down.
    form->ERtimer->stop();
    ReaderCycleFixture::TearDown();
    // Last, so that the teardown above still runs on the test's clock.
    TimeSource::UseSystemClock();
}

void FinishReaderFixture::readCard(const std::string &writeTime, const std::string &number,
                                   const std::vector<std::string> &punches) {
    // Five punches, as in ShortCourseRun, fill cells 5 to 9; the end index is the same for every
    // card, however many punches are given.
    master->layCard(CompetitorCard(writeTime, number, "09000000", punches));
    runCycle();
}
