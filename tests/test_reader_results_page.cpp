// What the operator sees of the kept results on the reader page: the results line, the results list
// with "Send again" and "Export", the settings kept between runs, and a database that cannot be used.
#include "support/ReaderFixture.h"
#include "support/Tap.h"
#include "support/TypeCharacters.h"

#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"
#include "reader/ResultOutbox.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QColor>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

namespace {

// Each test starts with no database, an empty password given and the timer stopped. Cards go
// through runCycle() to the test server, and the tests read the outcome from the results line, the
// list and the journal. Server and station live on through restart(), which makes a new window on
// the same database.
class ReaderResults : public ReaderCycleFixture {
protected:
    void SetUp() override {
        // Each test starts without a database, also when the tests of this file share a process.
        removeDatabase();
        // Comes after the removal, since the window opens the database as it starts.
        ReaderCycleFixture::SetUp();
        givePassword();
    }

    // "Hide" takes the (empty) password, which lets results be sent again; the tests run the cycles
    // themselves.
    void givePassword() {
        startReader();
        form->ERtimer->stop();
    }

    // Types `text` into a field of the settings and closes them again; the reader is stopped after.
    void typeSetting(QLineEdit *field, const QString &text) {
        editSettings([&] { EXPECT_TRUE(typeInto(field, text)); });
        // Closing the settings starts the reader and its timer again.
        form->ERtimer->stop();
    }

    // The log and shared-memory files belong to the database and must go with it, or an old log
    // would lie beside a new file. Removing a file that is not there does no harm.
    static void removeDatabase() {
        for (const char *suffix : {"", "-wal", "-shm", ".lock"})
            QFile::remove(Database::defaultFilePath() + QLatin1String(suffix));
    }

    // Closes the program and starts it again on the same database, on the reader page.
    void restart() {
        // Calls the window's own steps and not this class's SetUp(), which would remove the
        // database. No password is given afterwards, so results wait until a test starts the
        // reader.
        WindowFixture::TearDown();
        WindowFixture::SetUp();
        openReaderPage();
    }

    // Reads card `number` (its only punch: Start 10:00:00) and confirms it.
    void readCard(int number) {
        // Works for numbers 1 to 9: one digit completes the eight of the card id and reads the
        // same in hex. The record end 05 is the cell of the single punch.
        master->layCard(CompetitorCard("0014000" + std::to_string(number),
                                       "0" + std::to_string(number) + "000000", "05000000", {"F1100000"}));
        EXPECT_TRUE(form->ERnumFC->isChecked()) << "the number is read from the card";
        runCycle();
    }

    // Asks for the bar on every try and waits for the whole text, so a passing state does not
    // satisfy it.
    bool waitForLine(const QString &text) {
        return QTest::qWaitFor([&] { return bar()->secondLine() == text; }, 10000);
    }

    // Fetched from the window on each call, because restart() replaces it.
    ResultsBar *bar() const { return form->ERresultsBar; }
    ResultsListPage *list() const { return form->ERresultsList; }
};

// Three cards meet three fates: an HTTP 403 counts as rejected, a refused connection as unsent,
// and a 200 as neither.
TEST_F(ReaderResults, TheResultsLineCountsAndTellsTheNewestCardsOutcome) {
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->firstLine(), QStringLiteral("Unsent: 0    Rejected: 0"));
    EXPECT_EQ(bar()->secondLine(), QString());

    server.setAnswer(403, "Forbidden", "<p>wrong login</p>");
    readCard(1);
    ASSERT_TRUE(waitForLine(QStringLiteral("No. 1: rejected (The host answered HTTP 403 Forbidden.)")));
    EXPECT_EQ(bar()->firstLine(), QStringLiteral("Unsent: 0    Rejected: 1"));

    // Nothing listens on this port, so the connection is refused and the result stays due for
    // another try.
    typeSetting(form->ERhost, QStringLiteral("http://127.0.0.1:%1/result").arg(ReaderHttpServer::closedPort()));
    readCard(2);
    ASSERT_TRUE(waitForLine(QStringLiteral("No. 2: waiting to resend (The host refused the connection.)")));
    // The time of the next try differs from run to run, so the comparison stops before it.
    EXPECT_TRUE(bar()->firstLine().startsWith(QStringLiteral("Unsent: 1    Rejected: 1    Next try ")))
        << bar()->firstLine().toStdString();

    // A new host in the settings does not move No. 2: it keeps the address it was stored with and
    // still waits when the list is opened below.
    typeSetting(form->ERhost, server.url());
    server.setAnswer(200, "OK", "<p>Result stored</p>");
    readCard(3);
    ASSERT_TRUE(waitForLine(QStringLiteral("No. 3: sent")));

    // The list tells when the result that waits goes again.
    openResultsList();
    const ResultsTableModel &rows = *list()->rows;
    ASSERT_EQ(rows.index(1, ResultsTableModel::Number).data().toString(), QStringLiteral("2"));
    EXPECT_TRUE(rows.index(1, ResultsTableModel::State)
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("Waiting to resend, next try ")));
    ASSERT_TRUE(tap(list()->returnButton));

    ASSERT_TRUE(tap(form->ERreturn));
    EXPECT_FALSE(bar()->isVisible()); // Hardware Setup tells the unsent count in its outcome area
}

TEST_F(ReaderResults, TheResultsLineCoversNoControlOfThePage) {
    ASSERT_TRUE(tap(form->ERshow));
    for (QWidget *control : form->ExternalReaderPage->findChildren<QWidget *>()) {
        // The list is passed over with all it contains, as it is laid over the whole page when
        // open. It may not exist yet, hence the null check.
        if (!control->isVisible() || (list() && (control == list() || list()->isAncestorOf(control))))
            continue;
        const QRect where(control->mapTo(form.get(), QPoint(0, 0)), control->size());
        // The mask is the part of the bar that shows and takes taps; its full rectangle may reach
        // over controls. Bar and controls are both mapped to the window, because they can be
        // nested at different depths.
        const QRegion covered = bar()->mask().translated(bar()->mapTo(form.get(), QPoint(0, 0)));
        EXPECT_FALSE(covered.intersects(where)) << qPrintable(control->objectName());
    }
    const QRect tabCaption = form->PageControl1->tabBar()->tabRect(form->PageControl1->currentIndex());
    const int captionWidth =
        form->PageControl1->tabBar()->fontMetrics().horizontalAdvance(QStringLiteral("External reader mode"));
    // The caption and not the whole tab must stay free: a strip as wide as the text, centred in
    // the tab. With a tab 200 wide from x 0, the centre is 99 and a caption of 120 starts at 39.
    const QRect caption(tabCaption.center().x() - captionWidth / 2, tabCaption.top(), captionWidth,
                        tabCaption.height());
    EXPECT_FALSE(bar()
                     ->mask()
                     .translated(bar()->pos())
                     .intersects(caption.translated(form->PageControl1->tabBar()->pos())));
}

// Follows one result through two runs: refused in the first, held back in the second until the
// reader starts, refused again at its old address, then sent to the present host on request.
TEST_F(ReaderResults, UnsentResultsWaitForTheNextRunWhichSaysSoAndSendsThemOnceAsked) {
    const QString downHost = QStringLiteral("http://127.0.0.1:%1/result").arg(ReaderHttpServer::closedPort());
    typeSetting(form->ERhost, downHost);
    readCard(4);
    ASSERT_TRUE(waitForLine(QStringLiteral("No. 4: waiting to resend (The host refused the connection.)")));
    form->close(); // as the window system closes it: with a result unsent, the program asks first
    // close() returns while the question still stands, so the test can check and answer it.
    ASSERT_TRUE(form->Question->isAsking());
    ASSERT_TRUE(tap(form->Question->yesButton())); // "Exit anyway"
    EXPECT_TRUE(form->IsClosing());
    restart();

    // restart() has not started the reader, so no password is given and the kept result is counted
    // but not sent.
    EXPECT_EQ(bar()->firstLine(), QStringLiteral("Unsent: 1    Rejected: 0"));
    EXPECT_EQ(bar()->secondLine(), PasswordNeededText(1));
    // Once the reader runs, the result is sent again to the address it was kept with.
    const KeptResult kept = form->services().resultsJournal().newest(1).front();
    EXPECT_EQ(kept.host, downHost);
    // Short pauses, set before the reader starts, so that several tries fit into the wait below.
    form->services().outbox().setPauses(20, 40);
    startReader();
    // Looks the row up afresh each time, as kept is a copy from before these tries.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form->services().resultsJournal().result(kept.id)->attempts >= 3; }, 10000));

    // The operator sends it again to the host of now.
    typeSetting(form->ERhost, server.url());
    openResultsList();
    ASSERT_TRUE(list()->isVisible());
    ASSERT_TRUE(tap(list()->sendAllButton));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar()->firstLine() == UnsentCountsText(0, 0); }, 10000));
    // Exactly one: the repeated tries went to the closed port, so none of them reached this
    // server.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(
        server.requests().front().body.startsWith("Login=club&Password=&Number=4&Start=10:00:00&MD5="));
}

TEST_F(ReaderResults, TheListShowsNewestFirstSendsAChosenResultAgainAndExports) {
    server.setAnswer(403, "Forbidden", "<p>wrong login</p>");
    readCard(5);
    readCard(6);
    ASSERT_TRUE(waitForLine(QStringLiteral("No. 6: rejected (The host answered HTTP 403 Forbidden.)")));
    // The line about No. 6 does not show that No. 5 has been counted too, so the test waits for
    // both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar()->firstLine() == UnsentCountsText(0, 2); }, 10000));

    openResultsList();
    ASSERT_TRUE(list()->isVisible());
    // The list covers the page, which is why the test must leave it to reach the settings further
    // down.
    EXPECT_EQ(list()->geometry(), form->ExternalReaderPage->rect());
    const ResultsTableModel &rows = *list()->rows;
    // Reads the model at each call, so it can also be used in a wait.
    const auto cell = [&](int row, int column) { return rows.index(row, column).data().toString(); };
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(cell(0, ResultsTableModel::Number), QStringLiteral("6"));
    EXPECT_EQ(cell(1, ResultsTableModel::Number), QStringLiteral("5"));
    EXPECT_EQ(cell(1, ResultsTableModel::Punches), QStringLiteral("Start 10:00:00"));
    EXPECT_EQ(cell(1, ResultsTableModel::State), QStringLiteral("Rejected"));
    EXPECT_EQ(cell(1, ResultsTableModel::LastError), QStringLiteral("The host answered HTTP 403 Forbidden."));
    EXPECT_EQ(rows.index(1, ResultsTableModel::State).data(Qt::ForegroundRole).value<QColor>(), QColor(192, 0, 0));

    ASSERT_TRUE(tap(list()->sendAgainButton)); // nothing chosen: nothing sent
    // The login is fixed in the settings, under the list.
    ASSERT_TRUE(tap(list()->returnButton));
    typeSetting(form->ERlogin, QStringLiteral("fixed"));
    openResultsList();
    server.setAnswer(200, "OK", "<p>Result stored</p>");
    // Row 1 is number 5, the older one. Row 0 has to stay rejected, which shows that the choice
    // alone was sent.
    chooseResult(1);
    ASSERT_TRUE(tap(list()->sendAgainButton));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return cell(1, ResultsTableModel::State) == QStringLiteral("Sent"); }, 10000));
    EXPECT_EQ(cell(0, ResultsTableModel::State), QStringLiteral("Rejected"));
    // No colour of its own any more: the red goes with the rejection.
    EXPECT_FALSE(rows.index(1, ResultsTableModel::State).data(Qt::ForegroundRole).isValid());
    // Two cards read and one sent again make three, so the tap with nothing chosen sent nothing.
    ASSERT_EQ(server.requests().size(), 3u);
    // The body is made again with the login of now, not the one used when the card was read.
    EXPECT_TRUE(server.requests()[2].body.startsWith("Login=fixed&Password=&Number=5&"));

    // The process id keeps test processes running side by side from writing the same file.
    const QString path =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("k7-results-%1.csv").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(tap(list()->exportButton));
    QFileDialog *dialog = list()->exportDialog;
    ASSERT_NE(dialog, nullptr);
    // The tap returns with the dialog still open. Typing needs the keyboard focus, so the dialog
    // must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), path));
    ASSERT_TRUE(tap(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Lines end in CR LF, so splitting at LF leaves a CR on each, as the expected texts show. An
    // ending after the last line adds an empty piece, hence at least 3.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    csv.remove();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Time,Number,Punches,State,Attempts,Last error,HTTP status,Host,Login,Number as read\r");
    EXPECT_TRUE(lines[1].contains(",6,Start 10:00:00,Rejected,1,The host answered HTTP 403 Forbidden.,403,"))
        << lines[1].constData();
    // Sending again renewed the row: two attempts, no error left, status 200, and the host and
    // login of the second post. The number as read is still 5.
    EXPECT_TRUE(lines[2].endsWith(",5,Start 10:00:00,Sent,2,,200," + server.url().toUtf8() + ",fixed,5\r"))
        << lines[2].constData();
    EXPECT_TRUE(list()->message->text().startsWith(QStringLiteral("2 results exported to ")));

    ASSERT_TRUE(tap(list()->returnButton));
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(ReaderResults, ReaderSettingsAreKeptButNeverThePassword) {
    editSettings([&] { // "Hide" keeps the host and login as they are
        EXPECT_TRUE(typeInto(form->ERhost, QStringLiteral("http://results.example/k7")));
        // The umlaut also shows that text outside ASCII comes back from the database unchanged.
        EXPECT_TRUE(typeCharactersInto(form->ERlogin, QStringLiteral("Läufer")));
        EXPECT_TRUE(typeInto(form->ERpassword, QStringLiteral("s3cret-pw")));
        tick(form->ERnumFC, false);
    });
    form->ERtimer->stop();
    restart();
    EXPECT_EQ(form->ERhost->text(), QStringLiteral("http://results.example/k7"));
    EXPECT_EQ(form->ERlogin->text(), QStringLiteral("Läufer"));
    EXPECT_EQ(form->ERpassword->text(), QString());
    EXPECT_FALSE(form->ERnumFC->isChecked());
    // Closes the database, so that what was written is in its files before they are searched.
    WindowFixture::TearDown();
    for (const char *suffix : {"", "-wal"}) {
        QFile file(Database::defaultFilePath() + QLatin1String(suffix));
        // SQLite normally removes the log on a clean close, so a file that cannot be opened is
        // passed over.
        if (file.open(QIODevice::ReadOnly)) {
            // Searches the raw bytes, which would find the password in any table. SQLite stores
            // text as it is, so it would be readable there.
            EXPECT_FALSE(file.readAll().contains("s3cret-pw")) << suffix;
        }
    }
    // The fixture's TearDown still runs after the test and gets a window to close.
    WindowFixture::SetUp();
}

// For each obstacle the results line and the page must name the reason, while a card is still
// read, posted and reported.
TEST_F(ReaderResults, ADatabaseThatCannotBeUsedIsShownAndPostingGoesOn) {
    struct Case {
        const char *what;
        std::function<std::unique_ptr<Database>()> block; // holds what keeps the database from the program
        const char *reasonPart;
    };
    const Case cases[] = {
        {"in use by another copy", [] { return std::make_unique<Database>(); },
         "in use by another running copy"},
        {"a folder in its place",
         [] {
             QDir().mkpath(Database::defaultFilePath());
             return std::unique_ptr<Database>();
         },
         "cannot be"},
    };
    for (const Case &c : cases) {
        // The program must let go of the database before it is removed and blocked. restart()
        // tears down once more, so TearDown has to bear being called twice.
        WindowFixture::TearDown();
        removeDatabase();
        const std::unique_ptr<Database> holder = c.block();
        restart();

        EXPECT_TRUE(bar()->firstLine().startsWith(QStringLiteral("Results are not being kept: "))) << c.what;
        EXPECT_TRUE(bar()->firstLine().contains(QLatin1String(c.reasonPart))) << c.what;
        // With no results kept there is no list to open.
        EXPECT_FALSE(bar()->openButton()->isVisible()) << c.what;
        EXPECT_TRUE(page().contains(bar()->firstLine())) << c.what;

        // No settings can be read from a blocked database, so the address is typed in each case.
        editSettings([&] {
            EXPECT_TRUE(typeInto(form->ERhost, server.url())) << c.what;
            EXPECT_TRUE(typeInto(form->ERlogin, QStringLiteral("club"))) << c.what;
        });
        form->ERtimer->stop(); // the test runs the cycles itself

        const std::size_t before = server.requests().size();
        readCard(7);
        ASSERT_TRUE(waitForRequests(before + 1)) << c.what;
        EXPECT_TRUE(waitForLine(QStringLiteral("No. 7: sent"))) << c.what;
        // Takes away the folder of the second case; a path that is no directory is left alone.
        QDir(Database::defaultFilePath()).removeRecursively();
    }
}

} // namespace
