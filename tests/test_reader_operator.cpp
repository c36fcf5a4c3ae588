// What an operator's ordinary actions do to results: leaving the reader page, opening the settings, an
// empty Enter, "Skip card" and corrections. The real window offscreen, the simulated station and a real
// HTTP server on 127.0.0.1.
#include "support/ReaderFixture.h"
#include "support/Tap.h"

#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"
#include "app/NumberCorrectionPanel.h"
#include "reader/ResultOutbox.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "storage/ResultsJournal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

// Each word is a code byte and a time in digits: F1 is the start at 10:00:00, and 1F, hexadecimal
// for 31, is control 31 at 10:05:12. The posted bodies below show both as Start=10:00:00 and
// 31=10:05:12.
const std::vector<std::string> TwoPunches = {"F1100000", "1F100512"};

// Drives the real window through taps and typing, then judges the outcome from three places: the
// newest journal entry, the requests the server recorded and the texts the operator sees. The
// helpers that lay a card also run the cycle, so a test sets up the server and the settings before
// calling them.
class ReaderOperator : public ReaderCycleFixture {
protected:
    void SetUp() override {
        ReaderCycleFixture::SetUp();
        form->services().outbox().setPauses(50, 200); // the same growth, in less time
    }

    void TearDown() override {
        form->ERtimer->stop(); // the reader stops before the window goes
        ReaderCycleFixture::TearDown();
    }

    // Starts the reader as the operator does, with this password and the number not read from the card.
    void startReaderTypingNumbers(const QString &password) {
        // Unticking the box makes the cycle wait for a typed number. An empty password leaves its
        // field untouched, so a test that does not look at the password can pass an empty string.
        editSettings([&] {
            tick(form->ERnumFC, false);
            if (!password.isEmpty()) {
                EXPECT_TRUE(typeInto(form->ERpassword, password));
            }
        });
    }

    // Lays a card whose number the reader takes from it, and runs the cycle that posts it.
    void readCardWithNumber(const std::string &writeTime) {
        // The write time tells one laid card from the next; the second cell is the number in
        // hexadecimal, 2A being 42.
        master->layCard(CompetitorCard(writeTime, "2A000000", "06000000", TwoPunches)); // No. 42
        runCycle();
    }

    // Lays a card without a number and runs a cycle; `step` runs while it waits for one.
    void readCardWaiting(const std::string &writeTime, std::function<void()> step) {
        // An all-zero number cell is a card without a number. The step is registered before the
        // cycle runs, because it has to act during the wait inside that cycle; it must end the
        // wait itself, by a number or by a skip.
        master->layCard(CompetitorCard(writeTime, "00000000", "06000000", TwoPunches));
        whenWaiting(std::move(step));
        runCycle();
    }

    // An empty journal yields a default result, whose id of 0 waitForNewestState takes as nothing
    // there yet.
    KeptResult newestResult() const {
        const auto newest = form->services().resultsJournal().newest(1);
        return newest.empty() ? KeptResult{} : newest.front();
    }

    bool waitForNewestState(ResultState state) {
        return QTest::qWaitFor(
            [&] {
                // The journal is read afresh at each poll. The state alone is not enough: a result
                // can carry the awaited state while a post of it is still under way, so the wait
                // also lasts until the outbox has let go of it. A test that then changes the
                // server or the number does not race with that post.
                const KeptResult result = newestResult();
                return result.id != 0 && result.state == state && !form->services().outbox().inFlight(result.id);
            },
            10000);
    }

    // Opens the results list with the newest result chosen.
    ResultsListPage &listWithNewestChosen() {
        ResultsListPage &list = openResultsList();
        chooseResult(0);
        return list;
    }

    // "Correct number", the keys on the panel's keypad (the number it opens with is selected, so the
    // first key replaces it), "Save".
    void correctChosenNumber(ResultsListPage &list, const QStringList &keys) {
        // A failed ASSERT here leaves only this helper, and the test goes on. Whether the panel
        // closes after Save is left to the caller, since a refused number keeps it open.
        ASSERT_TRUE(tap(list.correctButton));
        ASSERT_TRUE(list.correction->isVisible());
        EXPECT_TRUE(tapKeys(list.correction->keypad, keys));
        EXPECT_TRUE(tap(list.correction->saveButton));
    }
};

TEST_F(ReaderOperator, PendingResultsFlowOnTheMainPageOnceTheHostIsBack) {
    startReader(QStringLiteral("pw"));
    server.stopListening();
    readCardWithNumber("00100000");
    // The failed attempt has to be over before the page is left, so that what follows is a later
    // try made from the main page.
    ASSERT_TRUE(waitForNewestState(ResultState::Pending));

    ASSERT_TRUE(tap(form->ERreturn));
    ASSERT_EQ(form->PageControl1->currentWidget(), form->HardwareSetupPage);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // Only the beginning is compared, as the time of the next try varies.
            return form->OPunsent->isVisible() &&
                   form->OPunsent->text().startsWith(QStringLiteral("Unsent: 1, next try "));
        },
        2000))
        << form->OPunsent->text().toStdString();

    // Nothing is tapped from here on: the outbox has to send by itself. The attempts made while
    // the server was not listening left no request, so exactly one is recorded.
    ASSERT_TRUE(server.listenAgain());
    ASSERT_TRUE(waitForNewestState(ResultState::Sent));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests().front().body.startsWith("Login=club&Password=pw&Number=42&"));
    EXPECT_FALSE(form->OPunsent->isVisible());
}

TEST_F(ReaderOperator, WithTheSettingsOpenResendSignsWithThePasswordOfTheLastHide) {
    startReader(QStringLiteral("right"));
    server.stopListening();
    readCardWithNumber("00100000");
    ASSERT_TRUE(waitForNewestState(ResultState::Pending));

    ASSERT_TRUE(tap(form->ERshow));
    // The settings stay open with this text in the field. Had the resend taken the password from
    // the field, the body would carry half-typ instead of right.
    EXPECT_TRUE(typeInto(form->ERpassword, QStringLiteral("half-typ")));
    ASSERT_TRUE(server.listenAgain());
    ASSERT_TRUE(waitForNewestState(ResultState::Sent));
    EXPECT_TRUE(server.requests().back().body.contains("&Password=right&"));
    EXPECT_TRUE(digestMatches(server.requests().back().body));
}

TEST_F(ReaderOperator, AfterARestartPendingResultsWaitForThePassword) {
    // The entry goes straight into the journal, so it outlives the restart without any password
    // having been typed for it.
    form->services().resultsJournal().add(QDateTime::currentDateTime(), QString(), QStringLiteral("17"), {{"31", "10:05:12"}},
                               server.url(), QStringLiteral("club"));
    restartMainWindow();
    openReaderPage();

    EXPECT_EQ(form->ERresultsBar->secondLine(), PasswordNeededText(1));
    EXPECT_EQ(form->OPunsent->text(), QStringLiteral("Unsent: 1"));
    // The reader page is in front, so a label on the main page cannot be visible; isHidden asks
    // only whether the label itself was hidden.
    EXPECT_FALSE(form->OPunsent->isHidden());
    ResultsListPage &list = openResultsList();
    chooseResult(0);
    ASSERT_TRUE(tap(list.sendAgainButton));
    EXPECT_EQ(list.message->text(), PasswordNeededText(1));
    ASSERT_TRUE(tap(list.returnButton));
    EXPECT_TRUE(server.requests().empty());

    // The short pauses from SetUp were given before the restart, so they are set again.
    form->services().outbox().setPauses(50, 200);
    startReader(QStringLiteral("pw"));
    ASSERT_TRUE(waitForNewestState(ResultState::Sent));
    EXPECT_TRUE(server.requests().front().body.startsWith("Login=club&Password=pw&Number=17&31=10:05:12&"));
}

TEST_F(ReaderOperator, TheReaderPageSaysWhetherTheReaderRunsAndWhetherAStationIsThere) {
    EXPECT_TRUE(form->ERreaderState->text().startsWith(QStringLiteral("Reader stopped:")));
    ASSERT_TRUE(tap(form->ERshow));
    EXPECT_TRUE(form->ERreaderState->text().startsWith(QStringLiteral("Reader stopped while the settings")));
    ASSERT_TRUE(tap(form->ERhide));
    EXPECT_TRUE(form->ERreaderState->text().startsWith(QStringLiteral("Reader running")));
    EXPECT_EQ(form->ERstatus->FontColor(), QColor(0, 128, 0));

    ASSERT_TRUE(QTest::qWaitFor([this] { return form->ERstation->present() == true; }, 5000));
    bus().detach(*master);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->ERstation->present() == false; }, 5000));
    EXPECT_EQ(form->ERstation->text(), QStringLiteral("No station"));
    EXPECT_TRUE(form->ERstation->isVisible());
    EXPECT_NE(form->ERstatus->FontColor(), QColor(0, 128, 0)) << "a green status would say all is well";
    bus().reattach(*master);
}

TEST_F(ReaderOperator, EnterWithoutANumberKeepsWaitingAndSaysSo) {
    startReaderTypingNumbers(QString());
    // Three ways of giving no number: nothing typed, 0 and 00.
    for (const QStringList &keys : {QStringList{"Enter"}, QStringList{"0", "Enter"}, QStringList{"0", "0", "Enter"}}) {
        SCOPED_TRACE(keys.join(QLatin1Char(' ')).toStdString());
        QString stateWhileRefused;
        // Starts as true so that the check after the cycle also fails if the step never ran.
        bool confirmedWhileRefused = true;
        // The key counts 1, 2 and 3 give the write times 00100001 to 00100003, so each round lays
        // a different card and the reader does not take it for the one already read.
        const std::string card = "0010000" + std::to_string(keys.size());
        readCardWaiting(card, [&] {
            EXPECT_TRUE(tapKeys(form->TouchKeyboard2, keys));
            QTest::qWait(50);
            confirmedWhileRefused = form->ERnumY->text() == QLatin1String("1");
            stateWhileRefused = form->ERreaderState->text();
            // A valid number ends the wait; without it the cycle would go on waiting for one.
            EXPECT_TRUE(typeInto(form->ERnumber, QStringLiteral("7")));
            EXPECT_TRUE(tapKeys(form->TouchKeyboard2, {"Enter"}));
        });
        EXPECT_FALSE(confirmedWhileRefused);
        EXPECT_EQ(stateWhileRefused, QStringLiteral("A number is needed: type it, then Enter"));
    }
    // One request for each of the three cards: the refused Enters posted nothing.
    ASSERT_TRUE(waitForRequests(3));
    for (const RecordedRequest &request : server.requests())
        EXPECT_TRUE(request.body.contains("&Number=7&")) << request.body.toStdString();
}

TEST_F(ReaderOperator, SkipCardKeepsTheReadoutToBeGivenANumberAndSentLater) {
    startReaderTypingNumbers(QStringLiteral("pw"));
    bool skipShown = false;
    readCardWaiting("00100000", [&] {
        skipShown = form->ERskip->isVisible();
        EXPECT_TRUE(tap(form->ERskip));
    });
    EXPECT_TRUE(skipShown);
    EXPECT_FALSE(form->ERskip->isVisible());
    EXPECT_EQ(form->ERstatus->Caption(), QStringLiteral("Waiting for card"));
    KeptResult skipped = newestResult();
    EXPECT_EQ(skipped.state, ResultState::Skipped);
    EXPECT_EQ(skipped.number, QString());
    EXPECT_EQ(skipped.punches.size(), 2u);
    EXPECT_EQ(form->ERresultsBar->secondLine(),
              NewestOutcomeText(QString(), ResultOutbox::Outcome::Skipped, QString()));
    runCycle(); // the card still lies there: it was read out, it is not read again
    QTest::qWait(100);
    EXPECT_TRUE(server.requests().empty());

    ResultsListPage &list = listWithNewestChosen();
    EXPECT_EQ(list.rows->index(0, ResultsTableModel::State).data().toString(), QStringLiteral("Skipped"));
    // Sending is tried before a number is given, to show that the list refuses and says why.
    ASSERT_TRUE(tap(list.sendAgainButton));
    EXPECT_EQ(list.message->text(), QStringLiteral("A competitor number is needed first: \"Correct number\""));
    correctChosenNumber(list, {"5", "5"});
    EXPECT_FALSE(list.correction->isVisible());
    EXPECT_EQ(list.rows->index(0, ResultsTableModel::Number).data().toString(), QStringLiteral("55 (read none)"));
    chooseResult(0);
    ASSERT_TRUE(tap(list.sendAgainButton));

    ASSERT_TRUE(waitForNewestState(ResultState::Sent));
    EXPECT_TRUE(server.requests().front().body.startsWith("Login=club&Password=pw&Number=55&Start=10:00:00&"));
    skipped = newestResult();
    EXPECT_EQ(skipped.number, QStringLiteral("55"));
    // The correction fills in the number but leaves the number as read empty, which the list shows
    // as "read none".
    EXPECT_EQ(skipped.numberAsRead, QString());
}

TEST_F(ReaderOperator, ARejectedResultIsSentAgainWithItsCorrectedNumber) {
    startReader(QStringLiteral("pw"));
    server.setAnswer(403, "Forbidden", "<p>unknown competitor</p>");
    readCardWithNumber("00100000");
    ASSERT_TRUE(waitForNewestState(ResultState::Rejected));

    ResultsListPage &list = listWithNewestChosen();
    // The left arrow is the label of the keypad's backspace key. The panel opens with its number
    // selected, so one press empties it.
    const QString backspace(QChar(0x2190));
    for (const QStringList &refused : {QStringList{backspace}, QStringList{"0"}}) { // none, and 0
        correctChosenNumber(list, refused);
        EXPECT_TRUE(list.correction->isVisible()) << "a number nobody can be given is not taken";
        // Cancel closes the panel, so that the next round can open it afresh.
        EXPECT_TRUE(tap(list.correction->cancelButton));
    }
    correctChosenNumber(list, {"4", "3"});
    EXPECT_EQ(newestResult().number, QStringLiteral("43"));
    EXPECT_EQ(newestResult().numberAsRead, QStringLiteral("42"));
    EXPECT_EQ(newestResult().state, ResultState::Rejected) << "a correction sends nothing by itself";

    server.setAnswer(200, "OK", "<p>stored</p>");
    chooseResult(0);
    ASSERT_TRUE(tap(list.sendAgainButton));
    ASSERT_TRUE(waitForNewestState(ResultState::Sent));
    EXPECT_TRUE(server.requests().back().body.contains("&Number=43&"));
    chooseResult(0);
    // The button still takes the tap on a sent result, but a message answers instead of the panel,
    // and the number stays 43 as it was posted.
    ASSERT_TRUE(tap(list.correctButton));
    EXPECT_FALSE(list.correction->isVisible());
    EXPECT_EQ(list.message->text(), QStringLiteral("That result was sent already"));
    EXPECT_EQ(newestResult().number, QStringLiteral("43"));
}

} // namespace
