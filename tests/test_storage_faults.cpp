// A database in trouble costs no result and floods no host: each fault (read-only, deleted, full, locked by
// another copy) with the host up or down, with or without a restart once the fault has passed. Every card
// reaches the host at least once and at most twice, the outbox tells while results are held in memory only,
// and the journal keeps each card once the fault has passed.
//
// Running as root, a file's mode does not stop writes: a read-only database is made so by its mode and by
// the write version in its header (above 2 SQLite opens it read-only, whoever runs it). A deleted file has
// a folder put in its place, so that the program cannot simply write it anew.
#include "support/OutboxFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <tuple>

namespace {

enum class Fault { ReadOnly, Deleted, Full, Locked };

std::string nameOf(Fault fault) {
    switch (fault) {
    case Fault::ReadOnly:
        return "ReadOnly";
    case Fault::Deleted:
        return "Deleted";
    case Fault::Full:
        return "Full";
    case Fault::Locked:
        return "Locked";
    }
    return {};
}

// A word of the reason the outbox gives for the fault.
QString wordOf(Fault fault) {
    switch (fault) {
    case Fault::ReadOnly:
        return QStringLiteral("read");
    case Fault::Deleted:
        return QStringLiteral("deleted");
    case Fault::Full:
        return QStringLiteral("full");
    case Fault::Locked:
        return QStringLiteral("in use");
    }
    return {};
}

using Case = std::tuple<Fault, bool /*host up*/, bool /*restart*/>;

class StorageFaults : public OutboxFixture, public ::testing::WithParamInterface<Case> {
protected:
    Fault fault() const { return std::get<0>(GetParam()); }
    bool hostUp() const { return std::get<1>(GetParam()); }
    bool restart() const { return std::get<2>(GetParam()); }

    void submitCard(const QString &number) {
        outbox->submit(QDateTime::currentDateTime(), QStringLiteral("card-") + number, number,
                       {{"Start", "10:00:00"}, {"31", "10:12:40"}});
    }
    int postsOf(const QString &number) const { return static_cast<int>(requestedNumbers().count(number)); }
    int keptOf(const QString &number) const {
        int kept = 0;
        for (const KeptResult &result : journal->newest(-1))
            kept += result.number == number;
        return kept;
    }

    void breakDatabase() {
        switch (fault()) {
        case Fault::ReadOnly:
            closeProgram();
            setReadOnly(true);
            startProgram();
            break;
        case Fault::Deleted:
            for (const char *suffix : {"", "-wal", "-shm", ".lock"})
                ASSERT_TRUE(QFile::remove(databasePath() + QLatin1String(suffix)) || *suffix) << suffix;
            ASSERT_TRUE(QDir().mkpath(databasePath()));
            break;
        case Fault::Full:
            fillDatabase();
            break;
        case Fault::Locked:
            closeProgram();
            otherCopy = std::make_unique<Database>(databasePath());
            ASSERT_TRUE(otherCopy->isOpen());
            startProgram();
            break;
        }
        outbox->setResending(true);
    }

    void mendDatabase() {
        switch (fault()) {
        case Fault::ReadOnly:
            setReadOnly(false);
            break;
        case Fault::Deleted:
            ASSERT_TRUE(QDir(databasePath()).removeRecursively());
            break;
        case Fault::Full:
            ASSERT_TRUE(QSqlQuery(database->connection()).exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
            break;
        case Fault::Locked:
            otherCopy.reset();
            break;
        }
    }

    // The file's mode, and SQLite's write version in its header: 3 opens it read-only, 2 is WAL.
    void setReadOnly(bool readOnly) {
        QFile file(databasePath());
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(18));
        ASSERT_EQ(file.write(readOnly ? "\x03" : "\x02", 1), 1);
        file.close();
        if (readOnly) {
            ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
        }
    }

    // The database may not grow by a page, and the results table's last page is filled with skipped
    // readouts smaller than a result with punches.
    void fillDatabase() {
        ASSERT_TRUE(QSqlQuery(database->connection()).exec(QStringLiteral("PRAGMA max_page_count = 1")));
        const Database::UnsyncedCommits quick(*database);
        for (int row = 0; row < 1000 && journal->add(QDateTime::currentDateTime(), QString(), QStringLiteral("f"),
                                                      {}, QString(), QString(), ResultState::Skipped) != 0;
             ++row)
            ;
        ASSERT_TRUE(journal->error().contains(QStringLiteral("full"))) << qPrintable(journal->error());
    }

    std::unique_ptr<Database> otherCopy;
};

TEST_P(StorageFaults, EveryCardReachesTheHostOnceOrTwiceAndIsKeptOnceTheFaultPasses) {
    submitCard(QStringLiteral("1")); // kept and sent before the fault
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->count(ResultState::Sent) == 1; }, 10000));

    breakDatabase();
    if (!hostUp())
        server.stopListening();
    submitCard(QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->heldCount() > 0; }, 5000))
        << "held in memory only: the journal took it";
    EXPECT_TRUE(outbox->heldReason().contains(wordOf(fault()), Qt::CaseInsensitive))
        << qPrintable(outbox->heldReason());
    if (hostUp()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->unsentCount() == 0; }, 10000));
    }
    QTest::qWait(300); // time for a flood of posts, were there one
    EXPECT_EQ(postsOf(QStringLiteral("2")), hostUp() ? 1 : 0);
    EXPECT_EQ(outbox->unsentCount(), hostUp() ? 0 : 1);
    EXPECT_GT(outbox->heldCount(), 0);

    mendDatabase();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->heldCount() == 0; }, 3 * ResultOutbox::KeepRetryMs))
        << qPrintable(outbox->heldReason());
    if (restart()) {
        closeProgram();
        startProgram();
        outbox->setResending(true);
    }
    if (!hostUp()) {
        ASSERT_TRUE(server.listenAgain());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->count(ResultState::Sent) == 2; }, 10000));
    EXPECT_EQ(keptOf(QStringLiteral("1")), 1);
    EXPECT_EQ(keptOf(QStringLiteral("2")), 1);
    EXPECT_EQ(postsOf(QStringLiteral("1")), 1);
    EXPECT_GE(postsOf(QStringLiteral("2")), 1);
    EXPECT_LE(postsOf(QStringLiteral("2")), 2);
    EXPECT_EQ(outbox->unsentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StorageFaults,
                         ::testing::Combine(::testing::Values(Fault::ReadOnly, Fault::Deleted, Fault::Full,
                                                              Fault::Locked),
                                            ::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return nameOf(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_HostUp" : "_HostDown") +
                                    (std::get<2>(info.param) ? "_Restart" : "_NoRestart");
                         });

// A result kept while the host was down, sent once the host is back while its outcome cannot be
// recorded: sent once, not again and again, and recorded as sent once the journal takes it.
TEST_F(OutboxFixture, AnOutcomeThatCannotBeRecordedIsNotSentAgainInALoop) {
    server.stopListening();
    outbox->setResending(true);
    outbox->submit(QDateTime::currentDateTime(), QString(), QStringLiteral("5"), {{"31", "10:12:40"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->newest(1).front().attempts == 1; }, 10000));
    const qint64 id = journal->newest(1).front().id;
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(databasePath() + QLatin1String(suffix));
    ASSERT_TRUE(QDir().mkpath(databasePath()));

    ASSERT_TRUE(server.listenAgain());
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->unsentCount() == 0 && !outbox->inFlight(id); }, 10000));
    QTest::qWait(500);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(outbox->heldCount(), 1);
    EXPECT_TRUE(outbox->heldReason().contains(QStringLiteral("deleted"))) << qPrintable(outbox->heldReason());

    ASSERT_TRUE(QDir(databasePath()).removeRecursively());
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->heldCount() == 0; }, 3 * ResultOutbox::KeepRetryMs));
    const KeptResult kept = *journal->result(id);
    EXPECT_EQ(kept.state, ResultState::Sent);
    EXPECT_GE(kept.attempts, 2);
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
