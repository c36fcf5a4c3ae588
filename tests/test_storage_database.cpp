// The local database: created with its folder, WAL, kept across a reopen, one user at a time, and a
// clear reason instead of a crash when the file cannot be used.
#include "storage/Database.h"

#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString pragma(const Database &database, const QString &name) {
    QSqlQuery query(database.connection());
    if (!query.exec(QStringLiteral("PRAGMA %1").arg(name)) || !query.next())
        return QStringLiteral("<failed>");
    return query.value(0).toString();
}

// Replaces what the file held. It returns void because ASSERT_ macros can only be used in such a
// function; a failure leaves this helper, but the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A path that cannot be opened, such as a folder or a missing file, reads as empty.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StorageDatabase, CreatesTheFileAndItsFolderInWalMode) {
    QTemporaryDir dir;
    // Neither "new" nor "folder" exists yet, so both levels have to be made.
    const QString path = dir.filePath(QStringLiteral("new/folder/results.sqlite"));
    Database database(path);
    ASSERT_TRUE(database.isOpen()) << qPrintable(database.error());
    EXPECT_TRUE(database.error().isEmpty());
    EXPECT_EQ(database.filePath(), path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(pragma(database, QStringLiteral("journal_mode")), QStringLiteral("wal"));
    // This setting belongs to the connection and not to the file, so it can only be checked
    // through the Database's own connection.
    EXPECT_EQ(pragma(database, QStringLiteral("synchronous")), QStringLiteral("2")); // FULL
}

TEST(StorageDatabase, KeepsWhatWasCommittedAcrossAReopen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    {
        // The scope destroys the query first and then the Database, which frees the file for the
        // second opening below. No transaction is begun, so each statement commits by itself.
        Database database(path);
        ASSERT_TRUE(database.isOpen()) << qPrintable(database.error());
        QSqlQuery query(database.connection());
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE kept (value TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO kept VALUES ('first')")));
    }
    Database database(path);
    ASSERT_TRUE(database.isOpen()) << qPrintable(database.error());
    QSqlQuery query(database.connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT value FROM kept")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("first"));
}

TEST(StorageDatabase, KeepsTheFirstLayoutVersionNotedForEachFamily) {
    QTemporaryDir dir;
    Database database(dir.filePath(QStringLiteral("results.sqlite")));
    ASSERT_TRUE(database.isOpen()) << qPrintable(database.error());
    QSqlQuery query(database.connection());
    ASSERT_TRUE(Database::keepSchemaVersion(query, QStringLiteral("results"), 1));
    ASSERT_TRUE(Database::keepSchemaVersion(query, QStringLiteral("operations"), 1));
    ASSERT_TRUE(Database::keepSchemaVersion(query, QStringLiteral("results"), 2)); // a layout not yet moved
    // The sorting fixes the order of the rows: "operations" comes first although "results" was
    // noted before it.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT family, version FROM schema_versions ORDER BY family")));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    EXPECT_EQ(rows, QStringList({QStringLiteral("operations=1"), QStringLiteral("results=1")}));
}

TEST(StorageDatabase, ASecondUserIsToldTheDatabaseIsInUseUntilTheFirstCloses) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    // Held by pointer so that it can be closed in the middle of the test.
    auto first = std::make_unique<Database>(path);
    ASSERT_TRUE(first->isOpen()) << qPrintable(first->error());

    const Database second(path);
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(second.error().contains(QStringLiteral("in use by another running copy")))
        << qPrintable(second.error());
    // The refused attempt must not disturb the one that holds the file.
    EXPECT_TRUE(first->connection().isOpen());

    first.reset();
    // `second` still exists here, so this also shows that a refused Database keeps no hold on the
    // file.
    const Database third(path);
    EXPECT_TRUE(third.isOpen()) << qPrintable(third.error());
}

// `prepare` is a plain function pointer, so its lambdas can capture nothing and get the folder as
// an argument. `name` becomes part of the test's name: keep it unique and to letters and digits.
struct UnusableCase {
    const char *name;
    const char *reasonPart;
    QString (*prepare)(const QTemporaryDir &dir); // returns the database path to open
};

const UnusableCase UnusableCases[] = {
    {"FileThatIsNotADatabase", "file is not a database",
     [](const QTemporaryDir &dir) {
         const QString path = dir.filePath(QStringLiteral("results.sqlite"));
         writeFile(path,
                   QByteArray("This is not a database, only text that fills a page or two. ").repeated(80));
         return path;
     }},
    {"DatabaseWithADamagedHeader", "file is not a database",
     [](const QTemporaryDir &dir) {
         const QString path = dir.filePath(QStringLiteral("damaged.sqlite"));
         {
             Database database(path);
             QSqlQuery(database.connection()).exec(QStringLiteral("CREATE TABLE t (v TEXT)"));
             // Moves the contents of the write-ahead log into the main file and empties the log,
             // so the damage below is done to the complete database.
             QSqlQuery(database.connection()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
         }
         QByteArray bytes = readFile(path);
         // The first 16 bytes are the text by which SQLite knows its files. Replacing them with as
         // many others leaves the size and the rest of the file unchanged.
         bytes.replace(0, 16, QByteArray(16, 'X'));
         writeFile(path, bytes);
         return path;
     }},
    {"FolderThatIsAFile", "cannot be created",
     [](const QTemporaryDir &dir) {
         // A plain file stands where the path needs a folder, so the folder cannot be made.
         writeFile(dir.filePath(QStringLiteral("plain-file")), "text");
         return dir.filePath(QStringLiteral("plain-file/results.sqlite"));
     }},
    {"PathThatIsAFolder", "cannot be",
     [](const QTemporaryDir &dir) {
         QDir(dir.path()).mkdir(QStringLiteral("results.sqlite"));
         return dir.filePath(QStringLiteral("results.sqlite"));
     }},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// UnusableCase; otherwise the case would be printed as raw bytes.
void PrintTo(const UnusableCase &c, std::ostream *out) {
    *out << c.name;
}

class StorageDatabaseUnusable : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(StorageDatabaseUnusable, IsNotOpenSaysWhyAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString path = GetParam().prepare(dir);
    // Read after `prepare` and before the opening, so that a change made by the Database itself
    // shows. In the two folder cases both reads are empty.
    const QByteArray before = readFile(path);

    const Database database(path);
    EXPECT_FALSE(database.isOpen());
    EXPECT_FALSE(database.error().isEmpty());
    EXPECT_TRUE(database.error().contains(QLatin1String(GetParam().reasonPart)))
        << qPrintable(database.error());
    EXPECT_EQ(readFile(path), before);
}

INSTANTIATE_TEST_SUITE_P(Files, StorageDatabaseUnusable, ::testing::ValuesIn(UnusableCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
