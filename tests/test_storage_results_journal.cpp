// The results journal and the kept settings on a real SQLite file in a temporary folder.
#include "storage/Database.h"
#include "storage/KeptSettings.h"
#include "storage/ResultsJournal.h"

#include "support/QStringPrinter.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes results and settings through ResultsJournal and KeptSettings and reads them back, in
// several tests through a new connection to the same file. Both work on a Database that the caller
// owns and that keeps other connections off its file, so one has to be closed before the next can
// open it. Results are followed from being added through outcomes, corrections and new addresses,
// and a sent one is expected to stay as it was sent. Tables of older layouts, a database that
// could not be opened and a setting written twice are covered as well.
const QDateTime ReadAt(QDate(2026, 5, 17), QTime(10, 42, 7, 250), Qt::UTC);
const std::vector<ResultPunch> Punches = {{"Start", "10:00:00"}, {"31", "10:12:40"}, {"Finish", "10:42:05"}};
const QString Card = QStringLiteral("0014A2C1");

// Gives each test a journal on a fresh file. The order of the members matters: the folder must
// exist before path() is used to open the database, and on destruction the journal goes first,
// then the database, then the folder with the file in it.
class StorageResultsJournal : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("results.sqlite")); }
    // Stands for a restart of the program: what is read afterwards can only come from the file.
    // The journal goes before the database it works on, and the old database must be gone before
    // the new one is made. Assigning make_unique directly would construct the second while the
    // first still held the file, and it would be refused as in use.
    void reopen() {
        journal.reset();
        database.reset();
        database = std::make_unique<Database>(path());
        journal = std::make_unique<ResultsJournal>(*database);
    }
    // Keeps a result that differs from the others only in its number and starts as Pending.
    // Returns its id, by which the tests find it again.
    qint64 add(const QString &number) {
        return journal->add(ReadAt, Card, number, Punches, QStringLiteral("http://127.0.0.1/r"),
                            QStringLiteral("club"));
    }

    QTemporaryDir dir;
    std::unique_ptr<Database> database = std::make_unique<Database>(path());
    std::unique_ptr<ResultsJournal> journal = std::make_unique<ResultsJournal>(*database);
};

TEST_F(StorageResultsJournal, KeepsAResultAsPendingWithEveryFieldAcrossAReopen) {
    ASSERT_TRUE(journal->isReady()) << qPrintable(journal->error());
    // Host and login hold letters outside ASCII, and ReadAt has milliseconds and is in UTC, so a
    // loss in the text encoding or in the time format shows up after the reopen.
    const qint64 id = journal->add(ReadAt, Card, QStringLiteral("1207"), Punches,
                                   QStringLiteral("http://host/ü"), QStringLiteral("Läufer"));
    ASSERT_GT(id, 0);
    reopen();
    const auto kept = journal->result(id);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->readAt, ReadAt);
    EXPECT_EQ(kept->card, Card);
    EXPECT_EQ(kept->number, QStringLiteral("1207"));
    ASSERT_EQ(kept->punches.size(), Punches.size());
    for (std::size_t i = 0; i < Punches.size(); ++i) {
        EXPECT_EQ(kept->punches[i].station, Punches[i].station);
        EXPECT_EQ(kept->punches[i].time, Punches[i].time);
    }
    EXPECT_EQ(kept->host, QStringLiteral("http://host/ü"));
    EXPECT_EQ(kept->login, QStringLiteral("Läufer"));
    EXPECT_EQ(kept->state, ResultState::Pending);
    EXPECT_EQ(kept->attempts, 0);
    EXPECT_EQ(kept->lastError, QString());
    EXPECT_EQ(kept->httpStatus, 0);
}

TEST_F(StorageResultsJournal, RecordsAttemptsAndOutcomesAndCountsByState) {
    const qint64 first = add(QStringLiteral("1"));
    const qint64 second = add(QStringLiteral("2"));
    const qint64 third = add(QStringLiteral("3"));
    // An attempt that failed but may be repeated: the result stays Pending, with the error kept
    // and 0 as the status because no HTTP answer came.
    ASSERT_TRUE(journal->setOutcome(first, ResultState::Pending, QStringLiteral("refused"), 0))
        << qPrintable(journal->error());
    ASSERT_TRUE(journal->setOutcome(first, ResultState::Sent, QString(), 200));
    ASSERT_TRUE(
        journal->setOutcome(second, ResultState::Rejected, QStringLiteral("HTTP 403 Forbidden"), 403));

    // Each setOutcome counts as one attempt, whatever the outcome: Pending and then Sent make 2.
    EXPECT_EQ(journal->result(first)->attempts, 2);
    EXPECT_EQ(journal->result(first)->httpStatus, 200);
    EXPECT_EQ(journal->result(second)->lastError, QStringLiteral("HTTP 403 Forbidden"));
    EXPECT_EQ(journal->count(ResultState::Pending), 1);
    EXPECT_EQ(journal->count(ResultState::Sent), 1);
    EXPECT_EQ(journal->count(ResultState::Rejected), 1);
    // The first two have left Pending, as Sent and Rejected, so the youngest of the three is now
    // the oldest still waiting.
    EXPECT_EQ(journal->oldestPending()->id, third);
    ASSERT_EQ(journal->withState(ResultState::Rejected).size(), 1u);
    EXPECT_EQ(journal->withState(ResultState::Rejected).front().id, second);
}

TEST_F(StorageResultsJournal, GivesTheOldestPendingNotSkippedAndTheNewestFirst) {
    const qint64 first = add(QStringLiteral("1"));
    const qint64 second = add(QStringLiteral("2"));
    const qint64 third = add(QStringLiteral("3"));
    EXPECT_EQ(journal->oldestPending()->id, first);
    // The ids passed in are left out of the search without any change to their rows. With all
    // three left out there is no result, rather than a return to the first.
    EXPECT_EQ(journal->oldestPending({first})->id, second);
    EXPECT_FALSE(journal->oldestPending({first, second, third}).has_value());

    const auto newest = journal->newest(2);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].id, third);
    EXPECT_EQ(newest[1].id, second);
}

TEST_F(StorageResultsJournal, ReaddressesAnUnsentResultButNeverASentOne) {
    const qint64 rejected = add(QStringLiteral("1"));
    const qint64 sent = add(QStringLiteral("2"));
    journal->setOutcome(rejected, ResultState::Rejected, QStringLiteral("HTTP 403"), 403);
    journal->setOutcome(sent, ResultState::Sent, QString(), 200);

    ASSERT_TRUE(journal->readdress(rejected, QStringLiteral("http://new/"), QStringLiteral("fixed")));
    // Returns true for the sent result too, although its row stays as it is. True therefore does
    // not tell that the address was changed; the state and login read below do.
    ASSERT_TRUE(journal->readdress(sent, QStringLiteral("http://new/"), QStringLiteral("fixed")));
    // A new address also puts a rejected result back to Pending, which makes it due for sending
    // again.
    EXPECT_EQ(journal->result(rejected)->state, ResultState::Pending);
    EXPECT_EQ(journal->result(rejected)->login, QStringLiteral("fixed"));
    EXPECT_EQ(journal->result(sent)->state, ResultState::Sent);
    EXPECT_EQ(journal->result(sent)->login, QStringLiteral("club"));
}

TEST_F(StorageResultsJournal, KeepsTheNumberAsReadBesideItsCorrectionAndSkippedResultsApart) {
    // A result without number, host or login. Its state is given here, as add() otherwise makes it
    // Pending.
    const qint64 skipped = journal->add(ReadAt, Card, QString(), Punches, QString(), QString(),
                                         ResultState::Skipped);
    const qint64 sent = add(QStringLiteral("12"));
    ASSERT_TRUE(journal->setOutcome(sent, ResultState::Sent, QString(), 200));
    EXPECT_EQ(journal->count(ResultState::Skipped), 1);
    EXPECT_FALSE(journal->oldestPending().has_value()) << "a skipped result is not sent by itself";

    ASSERT_TRUE(journal->correctNumber(skipped, QStringLiteral("55")));
    // The return value is left unchecked, since what counts is the number read back after the
    // reopen.
    journal->correctNumber(sent, QStringLiteral("13"));
    reopen();
    EXPECT_EQ(journal->result(skipped)->number, QStringLiteral("55"));
    // The correction is kept beside the number as read, which was empty here and stays so: number
    // gives 55, numberAsRead gives an empty text. The state does not change either, so correcting
    // a skipped result does not queue it.
    EXPECT_EQ(journal->result(skipped)->numberAsRead, QString());
    EXPECT_EQ(journal->result(skipped)->state, ResultState::Skipped);
    EXPECT_EQ(journal->result(sent)->number, QStringLiteral("12")) << "a sent result keeps what it was sent with";
}

// Builds a file for each older layout by hand, opens it with the present journal and checks that
// the old row is still there and the newer fields work. Version 1 has neither the corrected number
// nor the card, version 2 lacks only the card, and both must end at version 3.
TEST_F(StorageResultsJournal, BringsATableOfAnOlderLayoutToThePresentOne) {
    struct Case {
        int version;
        const char *columnsAdded; // to the first layout
    };
    const Case cases[] = {{1, ""}, {2, ", corrected_number TEXT NOT NULL DEFAULT ''"}};
    journal.reset();
    database.reset();
    for (const Case &c : cases) {
        const QString old = dir.filePath(QStringLiteral("version%1.sqlite").arg(c.version));
        {
            // Lives only in this block: the query and then the database are destroyed at its end,
            // which frees the file for the journal opened on it below.
            Database first(old);
            QSqlQuery query(first.connection());
            // The %1 after the last column takes the columns a later layout added, with their
            // leading comma; for version 1 it is replaced by nothing.
            ASSERT_TRUE(query.exec(
                QStringLiteral("CREATE TABLE results (id INTEGER PRIMARY KEY AUTOINCREMENT, read_at TEXT NOT "
                               "NULL, number TEXT NOT NULL, punches TEXT NOT NULL, host TEXT NOT NULL, login "
                               "TEXT NOT NULL, state INTEGER NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, "
                               "last_error TEXT NOT NULL DEFAULT '', http_status INTEGER NOT NULL DEFAULT 0%1)")
                    .arg(QLatin1String(c.columnsAdded))));
            ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO results (read_at, number, punches, host, login, "
                                                  "state) VALUES ('2026-05-17T10:42:07.250Z', '1207', '[]', "
                                                  "'http://h/', 'club', 0)")));
            // Notes the version under the family name of the results tables, so that the file says
            // which layout it holds.
            ASSERT_TRUE(Database::keepSchemaVersion(query, QStringLiteral("results"), c.version));
        }
        Database reopened(old);
        ResultsJournal upgraded(reopened);
        ASSERT_TRUE(upgraded.isReady()) << c.version << qPrintable(upgraded.error());
        const KeptResult kept = upgraded.newest(1).front();
        EXPECT_EQ(kept.number, QStringLiteral("1207")) << c.version;
        // The old row has no card to carry over, so the new field reads as empty.
        EXPECT_EQ(kept.card, QString()) << c.version;
        // Needs the column for corrected numbers, which a version 1 table gets only through the
        // upgrade.
        ASSERT_TRUE(upgraded.correctNumber(kept.id, QStringLiteral("1208"))) << c.version;
        EXPECT_EQ(upgraded.result(kept.id)->number, QStringLiteral("1208")) << c.version;
        EXPECT_EQ(upgraded.result(kept.id)->numberAsRead, QStringLiteral("1207")) << c.version;
        // A row added after the upgrade shows that the card can be written as well as read.
        const qint64 added = upgraded.add(ReadAt, Card, QStringLiteral("3"), Punches, QString(), QString());
        EXPECT_EQ(upgraded.result(added)->card, Card) << c.version;
        QSqlQuery version(reopened.connection());
        // The file must now say 3, or the next start would take it for the old layout again.
        ASSERT_TRUE(version.exec(QStringLiteral("SELECT version FROM schema_versions WHERE family = 'results'")));
        ASSERT_TRUE(version.next());
        EXPECT_EQ(version.value(0).toInt(), 3) << c.version;
    }
}

TEST_F(StorageResultsJournal, OnADatabaseThatIsNotOpenKeepsNothingAndSaysWhy) {
    QTemporaryDir other;
    const QString blocked = other.filePath(QStringLiteral("results.sqlite"));
    // Must be opened first and stay alive to the end of the test. The file is refused to a second
    // Database even within one process.
    const Database holder(blocked);
    Database unusable(blocked); // in use by the holder
    ResultsJournal unready(unusable);
    KeptSettings settings(unusable);
    EXPECT_FALSE(unready.isReady());
    EXPECT_TRUE(unready.error().contains(QStringLiteral("in use"))) << qPrintable(unready.error());
    // 0 is the answer for a result that was not kept; a kept one has an id above 0.
    EXPECT_EQ(unready.add(ReadAt, Card, QStringLiteral("1"), Punches, QString(), QString()), 0);
    EXPECT_EQ(unready.count(ResultState::Pending), 0);
    EXPECT_FALSE(settings.setValue(QStringLiteral("host"), QStringLiteral("http://x/")));
    // With nothing to read from, the caller gets back the default it passed in, so a settings page
    // still has a value to show.
    EXPECT_EQ(settings.value(QStringLiteral("host"), QStringLiteral("http://")), QStringLiteral("http://"));
}

TEST_F(StorageResultsJournal, KeepsSettingsAcrossAReopen) {
    {
        // The block ends the use of these settings before reopen() destroys the database they work
        // on.
        KeptSettings settings(*database);
        ASSERT_TRUE(settings.isReady());
        EXPECT_EQ(settings.value(QStringLiteral("reader/host"), QStringLiteral("http://")),
                  QStringLiteral("http://"));
        ASSERT_TRUE(settings.setValue(QStringLiteral("reader/host"), QStringLiteral("http://first/")));
        // The same key again replaces the value, so after the reopen the second host is found and
        // not the first.
        ASSERT_TRUE(settings.setValue(QStringLiteral("reader/host"), QStringLiteral("http://second/")));
    }
    reopen();
    const KeptSettings settings(*database);
    EXPECT_EQ(settings.value(QStringLiteral("reader/host")), QStringLiteral("http://second/"));
}

} // namespace
