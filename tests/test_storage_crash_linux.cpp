// Linux only (fork of a child program, SIGKILL, the immutable file attribute): a result committed
// before its post survives the program being killed mid-post and is sent exactly once by the next run;
// a database file that cannot be written is refused with a reason.
#include "support/OutboxFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Set in the child program: "<database path>\n<host address>".
constexpr char ChildVariable[] = "K7_TEST_KILLED_CHILD";

// The child's part: keeps and posts one result, then waits to be killed.
void runChild(const QByteArray &task) {
    const QList<QByteArray> parts = task.split('\n');
    Database database(QString::fromUtf8(parts.value(0)));
    ResultsJournal journal(database);
    QTextBrowser view;
    ResultPoster poster(PageDisplayOf(view));
    const ReaderAddress address{QString::fromUtf8(parts.value(1)), QStringLiteral("club"),
                                QStringLiteral("pw")};
    ResultOutbox outbox(journal, poster, [&] { return address; });
    outbox.submit(QDateTime::currentDateTime(), QString(), QStringLiteral("1207"), {{"Start", "10:00:00"}});
    QEventLoop().exec();
}

using StorageCrash = OutboxFixture;

TEST_F(StorageCrash, AResultKilledMidPostIsSentOnceByTheNextRun) {
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild(qgetenv(ChildVariable));

    closeProgram(); // the child program has the database to itself
    server.setMode(ReaderHttpServer::Mode::Hold);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ChildVariable), databasePath() + QLatin1Char('\n') + server.url());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StorageCrash.AResultKilledMidPostIsSentOnceByTheNextRun")});
    ASSERT_TRUE(child.waitForStarted());
    // The post is held by the host: the child is killed in the middle of it.
    ASSERT_TRUE(waitForRequests(1, 60000));
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    server.setMode(ReaderHttpServer::Mode::Answer);
    address.password = QStringLiteral("pw"); // as the child had it: the two posts are the same bytes
    startProgram(); // the lock of the killed program is taken over
    ASSERT_TRUE(journal->isReady()) << qPrintable(journal->error());
    const auto kept = journal->newest(-1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().state, ResultState::Pending);
    EXPECT_EQ(kept.front().attempts, 0); // the post never ended

    outbox->setResending(true);
    ASSERT_TRUE(waitForState(kept.front().id, ResultState::Sent));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].body, server.requests()[0].body);
    EXPECT_EQ(journal->newest(-1).size(), 1u);
    EXPECT_EQ(journal->result(kept.front().id)->attempts, 1);
    QTest::qWait(200);
    EXPECT_EQ(server.requests().size(), 2u); // sent once: nothing goes again
}

// Makes the file unwritable even for root (the immutable attribute), or by its mode for anyone else.
// False when neither is possible here.
bool makeUnwritable(const QString &path, bool &immutable) {
    immutable = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    if (!immutable)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

void clearImmutable(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        ::close(fd);
}

TEST_F(StorageCrash, AReadOnlyDatabaseFileIsRefusedWithAReasonAndLeftAsItWas) {
    submit(QStringLiteral("1"));
    closeProgram();
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    bool immutable = false;
    if (!makeUnwritable(databasePath(), immutable))
        GTEST_SKIP() << "the file cannot be made unwritable here";

    const Database database(databasePath());
    clearImmutable(databasePath());
    EXPECT_FALSE(database.isOpen());
    EXPECT_TRUE(database.error().contains(QStringLiteral("readonly"))) << qPrintable(database.error());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace
