// Restarts and a database in trouble cost no result and post none twice: the reader settings are kept
// when their editing ends and used in the run even when they cannot be kept; a card whose result was
// kept is not read again at the next start while it lies on the station; the results list changes one
// row at a time.
#include "support/ReaderFixture.h"
#include "support/Tap.h"

#include "app/NumberCorrectionPanel.h"
#include "widgets/NumPad.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "reader/ResultOutbox.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

// GoogleTest shows a QRect in a failure message as its place and size.
inline void PrintTo(const QRect &rect, std::ostream *out) {
    *out << "(" << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height() << ")";
}

namespace {

// Eight hex digits, as every card word here. The journal's card field is checked against this id,
// a slash and the number word, so it must read 0014A2C1/07000000 in the last test.
const std::string CardId = "0014A2C1";
// The first byte of a punch word is the control in hex and the rest is the time digit by digit:
// 1F100512 is control 31 at 10:05:12, while F1 marks the start, here 10:00:00.
const std::vector<std::string> TwoPunches = {"F1100000", "1F100512"};

// The card CardId, number 7, with `punches` from cell 05 on.
sim::Card cardWith(const std::vector<std::string> &punches) {
    // The record end is the last cell used, as two hex digits: two punches fill cells 05 and 06,
    // so 4 + 2 gives 06000000, and a third punch gives 07000000. The padding keeps the word eight
    // digits long.
    const QString recordEnd =
        QStringLiteral("%1").arg(4 + punches.size(), 2, 16, QLatin1Char('0')).toUpper() +
        QStringLiteral("000000");
    return CompetitorCard(CardId, "07000000", recordEnd.toStdString(), punches);
}

// Each test begins with the reader started and its timer stopped, so a cycle runs when the test
// calls runCycle(). The server and the station outlive restart(): requests go on being counted,
// and a card stays where it was laid.
class ReaderRestarts : public ReaderCycleFixture {
protected:
    void SetUp() override {
        ReaderCycleFixture::SetUp();
        startReaderForCycles();
    }

    // "Show settings", then "Hide": the reader may sign posts; the tests run the cycles themselves.
    void startReaderForCycles() {
        startReader();
        // With the timer running, a cycle could come between two steps of a test and read the card
        // or its removal too early.
        form->ERtimer->stop();
    }

    // A new run of the program on the same data folder, on the reader page, the reader started.
    void restart() {
        // The window is replaced here, so anything taken from form before has to be fetched again
        // afterwards.
        restartMainWindow();
        openReaderPage();
        startReaderForCycles();
    }

    // Counts results in whatever state they are, while the journal's count() asks for one state.
    int keptResults() { return static_cast<int>(form->services().resultsJournal().newest(-1).size()); }

    // The setting as the window's database holds it; empty when none is kept.
    QString keptSetting(const QString &name) {
        // Goes through the window's own connection, because a second Database on the same file
        // would find it in use.
        QSqlQuery query(form->services().database().connection());
        query.prepare(QStringLiteral("SELECT value FROM settings WHERE name = ?"));
        query.addBindValue(name);
        // A failed query and a missing row both give a null string, which compares equal to an
        // empty one.
        return query.exec() && query.next() ? query.value(0).toString() : QString();
    }

    // In write-ahead logging a commit is appended to this file, so growth betrays a write even
    // where no setting's value changed. A missing file has size 0, and the new QFileInfo on each
    // call avoids a remembered size.
    qint64 walSize() const { return QFileInfo(Database::defaultFilePath() + QStringLiteral("-wal")).size(); }
};

TEST_F(ReaderRestarts, HostAndLoginAreKeptWhenTheirEditingEndsNotAtEachKeystroke) {
    ASSERT_TRUE(tap(form->ERshow));
    ASSERT_TRUE(typeInto(form->ERlogin, QStringLiteral("first")));
    ASSERT_TRUE(tap(form->ERhost)); // editing the login ends
    ASSERT_EQ(keptSetting(QStringLiteral("reader/login")), QStringLiteral("first"));
    // Both baselines are taken after the login was written, so that write cannot be mistaken for
    // one caused by typing the host.
    const QString keptHost = keptSetting(QStringLiteral("reader/host"));
    const qint64 walBefore = walSize();

    ASSERT_TRUE(typeInto(form->ERhost, QStringLiteral("http://results.example/k7")));
    EXPECT_EQ(keptSetting(QStringLiteral("reader/host")), keptHost) << "kept while typing";
    EXPECT_EQ(walSize(), walBefore) << "the database was written while typing";
    ASSERT_TRUE(tap(form->ERlogin));
    EXPECT_EQ(keptSetting(QStringLiteral("reader/host")), QStringLiteral("http://results.example/k7"));

    ASSERT_TRUE(typeInto(form->ERlogin, QStringLiteral("club-b")));
    EXPECT_EQ(keptSetting(QStringLiteral("reader/login")), QStringLiteral("first"));
    // Here the editing ends without a tap on another field: "Hide" itself has to keep the login
    // that is still being typed.
    ASSERT_TRUE(tap(form->ERhide));
    EXPECT_EQ(keptSetting(QStringLiteral("reader/login")), QStringLiteral("club-b"));
    EXPECT_FALSE(form->ERsettingsNotKept->isVisible());

    restart();
    EXPECT_EQ(form->ERhost->text(), QStringLiteral("http://results.example/k7"));
    EXPECT_EQ(form->ERlogin->text(), QStringLiteral("club-b"));
}

// Notes where the controls stand while the database works, then starts the program anew on an
// emptied folder with the database blocked in two ways, and posts a card with settings that exist
// in memory alone.
TEST_F(ReaderRestarts, SettingsThatCannotBeKeptAreUsedInTheRunAndThePanelSaysSo) {
    struct Case {
        const char *what;
        // The returned object must live as long as the case, since its destruction frees the
        // database. Null is fine where the obstacle is on the disk.
        std::function<std::unique_ptr<Database>()> block; // holds what keeps the database from the program
    };
    const Case cases[] = {
        {"in use by another copy", [] { return std::make_unique<Database>(); }},
        {"a folder in its place",
         [] {
             // mkpath also makes the parent folders, which were removed just before, and leaves a
             // directory where SQLite needs a file.
             QDir().mkpath(Database::defaultFilePath());
             return std::unique_ptr<Database>();
         }},
    };
    // Where the settings' controls stand while the settings are kept.
    const auto controls = [this] {
        // A function and not a list, because each restart makes new widgets; the order must stay
        // the same for the comparison by index with the places noted first.
        return QList<QWidget *>{form->ERnumFC, form->Label2, form->ERhost,     form->Label4,
                                form->ERlogin, form->Label3, form->ERpassword, form->ERhide};
    };
    ASSERT_TRUE(tap(form->ERshow));
    std::vector<QRect> placed;
    for (QWidget *control : controls())
        placed.push_back(control->geometry());
    EXPECT_FALSE(form->ERsettingsNotKept->isVisible());

    for (const Case &c : cases) {
        // The window uses the services, so it goes first. Both must be gone before the folder is
        // removed and the blocker takes the database.
        form.reset();
        services.reset(); // the program ends: its database lets go of the folder
        const QString folder = QFileInfo(Database::defaultFilePath()).absolutePath();
        QDir(folder).removeRecursively();
        // Taken before the restart, so that the new run finds the database already blocked, and
        // held to the end of this pass.
        const std::unique_ptr<Database> holder = c.block();
        restart();
        ASSERT_TRUE(tap(form->ERshow)) << c.what;
        EXPECT_TRUE(form->ERsettingsNotKept->isVisible()) << c.what;
        EXPECT_FALSE(form->ERsettingsNotKept->text().isEmpty()) << c.what;
        const QList<QWidget *> now = controls();
        for (qsizetype i = 0; i < now.size(); ++i) {
            // The message must have room of its own: it may neither push a control from its place
            // nor lie over one.
            EXPECT_EQ(now[i]->geometry(), placed[static_cast<std::size_t>(i)])
                << c.what << ": " << qPrintable(now[i]->objectName());
            EXPECT_FALSE(now[i]->geometry().intersects(form->ERsettingsNotKept->geometry()))
                << c.what << ": " << qPrintable(now[i]->objectName());
        }

        EXPECT_TRUE(typeInto(form->ERhost, server.url())) << c.what;
        EXPECT_TRUE(typeInto(form->ERlogin, QStringLiteral("typed-login"))) << c.what;
        ASSERT_TRUE(tap(form->ERhide)) << c.what;
        // "Hide" sets the reader going again, and its timer with it.
        form->ERtimer->stop();

        // The server serves both cases, so requests are counted from here: the second case starts
        // with one already recorded.
        const std::size_t before = server.requests().size();
        // The same card can serve both cases: its result was not kept, so the next run has nothing
        // that marks it as read.
        master->layCard(cardWith(TwoPunches));
        runCycle();
        ASSERT_TRUE(waitForRequests(before + 1)) << c.what;
        EXPECT_TRUE(lastBody().startsWith("Login=typed-login&Password=&Number=7&")) << c.what;
        ASSERT_TRUE(tap(form->ERshow)) << c.what;
        EXPECT_TRUE(form->ERsettingsNotKept->isVisible()) << c.what;
        // Clears away the folder of the second case. In the first case the path is no directory
        // and the call does nothing.
        QDir(Database::defaultFilePath()).removeRecursively();
    }
}

TEST_F(ReaderRestarts, ACardLeftOnTheStationIsNotPostedAgainAfterRestarts) {
    master->layCard(cardWith(TwoPunches));
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    // The request reaches the server before the program has its answer. A restart in between would
    // leave the result unsent and due to go again, so the test waits until it is kept as sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->services().resultsJournal().count(ResultState::Sent) == 1; }, 10000));
    for (int run = 1; run <= 3; ++run) {
        restart();
        runCycle();
        runCycle();
        // Posts travel through the event loop; this gives a wrong second one time to arrive before
        // the requests are counted.
        QTest::qWait(50);
        EXPECT_EQ(server.requests().size(), 1u) << "after restart " << run;
        EXPECT_EQ(keptResults(), 1) << "after restart " << run;
        EXPECT_EQ(form->ERsg->Cells(0, 2), QStringLiteral("31")) << "the card's punches are shown";
    }
}

TEST_F(ReaderRestarts, ACardChangedOrPutBackIsReadAgainAfterARestart) {
    struct Case {
        const char *what;
        std::function<void(sim::Station &)> meanwhile; // what happens to the card around the restart
        // Chooses the side of restart() on which meanwhile runs. Before it, no cycle follows in
        // the old run, so the change is first seen by the new one.
        bool beforeRestart;                            // before the restart rather than after it
    };
    const Case cases[] = {
        {"punched again while the program was closed",
         [](sim::Station &station) {
             // Card id and number stay the same and just a punch is added, 32 at 10:10:01, so the
             // program has to compare the punches too.
             station.layCard(cardWith({"F1100000", "1F100512", "20101001"}));
         },
         true},
        {"taken away and put back after the restart", [](sim::Station &station) { station.removeCard(); },
         false},
    };
    // Running total over both cases, two posts each: the first case waits for requests 1 and 2,
    // the second for 3 and 4.
    std::size_t posted = 0;
    for (const Case &c : cases) {
        master->layCard(cardWith(TwoPunches));
        runCycle();
        ASSERT_TRUE(waitForRequests(++posted)) << c.what;
        const int keptBefore = keptResults();
        if (c.beforeRestart)
            c.meanwhile(*master);
        restart();
        if (!c.beforeRestart) {
            c.meanwhile(*master);
            // A cycle must see the station empty. Without it, the same card laid again would look
            // as if it had never left.
            runCycle();
            master->layCard(cardWith(TwoPunches));
        }
        runCycle();
        ASSERT_TRUE(waitForRequests(++posted)) << c.what;
        EXPECT_EQ(keptResults(), keptBefore + 1) << c.what;
        // The removal is seen by a cycle as well, so that the next case's card counts as newly
        // laid.
        master->removeCard();
        runCycle();
    }
}

TEST_F(ReaderRestarts, AChangeOfOneResultUpdatesItsRowAlone) {
    ResultsJournal &journal = form->services().resultsJournal();
    // Written straight to the journal before the list opens. Newest comes first, so the rows hold
    // 3, 2 and 1, and row 1 is number 2.
    for (int number = 1; number <= 3; ++number)
        journal.add(QDateTime::currentDateTime(), QString(), QString::number(number), {{"31", "10:05:12"}},
                    server.url(), QStringLiteral("club"), ResultState::Rejected);
    ResultsListPage &list = openResultsList();
    ASSERT_TRUE(list.isVisible());
    const ResultsTableModel &rows = *list.rows;
    ASSERT_EQ(rows.rowCount(), 3);
    // The spies start after the list has loaded, so its first filling is not counted.
    QSignalSpy changedRows(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);

    // "Correct number" on the middle one: 22 on the panel's keypad, "Save".
    const qint64 middle = rows.idAt(1);
    chooseResult(1);
    ASSERT_TRUE(tap(list.correctButton));
    ASSERT_TRUE(tapKeys(list.correction->keypad, {"2", "2"}));
    ASSERT_TRUE(tap(list.correction->saveButton));
    ASSERT_FALSE(list.correction->isVisible()) << list.message->text().toStdString(); // closed once taken
    // dataChanged carries the first and the last cell changed; both in row 1 means no neighbour
    // was touched.
    ASSERT_EQ(changedRows.size(), 1);
    EXPECT_EQ(changedRows[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changedRows[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(rows.index(1, ResultsTableModel::Number).data().toString(), QStringLiteral("22 (read 2)"));

    // A new result comes in at the top; the chosen result stays chosen.
    master->layCard(cardWith(TwoPunches));
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    // Row 0 is the new result by now. Its way to "Sent" may take several changes, each checked
    // below to concern a single row.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rows.index(0, ResultsTableModel::State).data().toString() == QStringLiteral("Sent"); },
        10000));
    ASSERT_EQ(inserted.size(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row: both 0 is one row at the
    // top.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 0);
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(list.chosenId(), middle);
    for (const QList<QVariant> &change : changedRows)
        EXPECT_EQ(change[0].toModelIndex().row(), change[1].toModelIndex().row()) << "one row per change";
    EXPECT_EQ(reset.size(), 0);
}

TEST_F(ReaderRestarts, TheListLoadsPageByPage) {
    ResultsJournal &journal = form->services().resultsJournal();
    {
        // Makes these many commits quick. It needs a name: an unnamed object would be destroyed at
        // once, before the loop.
        const Database::UnsyncedCommits quick(form->services().database());
        for (int number = 1; number <= ResultsTableModel::PageSize + 5; ++number)
            journal.add(QDateTime::currentDateTime(), QString(), QString::number(number), {}, server.url(),
                        QStringLiteral("club"), ResultState::Sent);
    }
    ResultsTableModel &rows = *openResultsList().rows;
    EXPECT_EQ(rows.rowCount(), ResultsTableModel::PageSize);
    EXPECT_EQ(rows.index(0, ResultsTableModel::Number).data().toString(),
              QString::number(ResultsTableModel::PageSize + 5));
    // Asks for more as a view does when it is scrolled to its end. The five rows left over come
    // with the next page.
    while (rows.canFetchMore(QModelIndex()))
        rows.fetchMore(QModelIndex());
    ASSERT_EQ(rows.rowCount(), ResultsTableModel::PageSize + 5);
    // The oldest result is last; with the exact row count this shows that the pages join without a
    // gap or a repeat.
    EXPECT_EQ(rows.index(rows.rowCount() - 1, ResultsTableModel::Number).data().toString(),
              QStringLiteral("1"));
}

TEST_F(ReaderRestarts, AFullDiskIsSaidInRedAndWhatWasHeldIsKeptOnceItHasRoom) {
    ResultsJournal &journal = form->services().resultsJournal();
    // SQLite does not lower this limit below the present size, so 1 means that the file may not
    // grow from here. The limit belongs to the connection, so it is set on the window's own.
    QSqlQuery(form->services().database().connection()).exec(QStringLiteral("PRAGMA max_page_count = 1"));
    {
        const Database::UnsyncedCommits quick(form->services().database());
        // Small rows fill the space left inside the existing pages until add() returns 0, which
        // tells that a row was not kept. They are Skipped, so they do not disturb the counts of
        // Sent; 1000 bounds the loop.
        for (int row = 0; row < 1000 && journal.add(QDateTime::currentDateTime(), QString(), QStringLiteral("f"),
                                                    {}, QString(), QString(), ResultState::Skipped) != 0;
             ++row)
            ;
    }
    master->layCard(cardWith(TwoPunches));
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    const ResultsBar &bar = *form->ERresultsBar;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.secondLine() == QStringLiteral("No. 7: sent"); }, 10000));
    EXPECT_EQ(bar.firstLine(), QStringLiteral("1 result is held in memory only (a result cannot be kept (the disk "
                                              "is full))"));
    EXPECT_EQ(bar.findChild<QLabel *>(QStringLiteral("ERresultsCounts"))->palette().color(QPalette::WindowText),
              QColor(192, 0, 0));
    // Sent but not in the journal: at this point the result is held in memory alone.
    EXPECT_EQ(journal.count(ResultState::Sent), 0);

    QSqlQuery(form->services().database().connection()).exec(QStringLiteral("PRAGMA max_page_count = 1000000"));
    // Nothing prompts the program after the limit is raised; its own retry has to store the
    // result, and three retry periods are allowed for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal.count(ResultState::Sent) == 1; },
                                3 * ResultOutbox::KeepRetryMs));
    EXPECT_FALSE(bar.firstLine().contains(QStringLiteral("memory")));
    // Keeping the result late must not post it a second time.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(journal.newest(1).front().card, QString::fromStdString(CardId) + "/07000000");
}

} // namespace
