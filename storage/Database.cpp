/*
 * Opens one SQLite file through Qt, guards it with a lock file when it may be written, and brings
 * it back after its file was deleted. The constructor and reopen() choose between open() and
 * openReadOnly(), and both register the connection under a name that belongs to this object alone.
 * A step that goes wrong ends in fail(), which keeps the reason and gives up connection and lock,
 * so the object lives on as not open. The static helpers work on a caller's query and look after
 * table versions and late columns.
 */
#include "storage/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>

namespace {

// Qt keeps connections in one table for the whole process, and adding a name again replaces the
// earlier connection. The counter keeps two Database objects apart: k7-database-0, then
// k7-database-1.
QString uniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("k7-database-%1").arg(next++);
}

// Runs one statement; on failure returns SQLite's words for it.
QString execute(QSqlDatabase &db, const QString &statement, QString *firstValue = nullptr) {
    QSqlQuery query(db);
    if (!query.exec(statement))
        return query.lastError().text();
    // An empty return means success, also when the statement gave no row; firstValue then keeps
    // what it held.
    if (firstValue && query.next())
        *firstValue = query.value(0).toString();
    return QString();
}

} // namespace

Database::Database(const QString &filePath, Access access)
    : filePath_(filePath.isEmpty() ? defaultFilePath() : filePath), access_(access),
      connectionName_(uniqueConnectionName()) {
    open_ = isReadOnly() ? openReadOnly() : open();
}

Database::~Database() {
    close();
}

void Database::close() {
    if (QSqlDatabase::contains(connectionName_)) {
        // The temporary QSqlDatabase is gone by the end of this statement; Qt wants no copy in use
        // when the name is removed on the next one.
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    // Released after the connection is closed, so another copy cannot take the lock while this one
    // still has the file open.
    lock_.reset();
    open_ = false;
}

bool Database::isGone() const {
    // Looks at the path only: another file put in the same place counts as present.
    return open_ && !QFileInfo(filePath_).isFile();
}

bool Database::writeBack() {
    // The folder may have been deleted together with the file.
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath()))
        return false;
    QSqlQuery query(connection());
    // VACUUM INTO copies the content of the open database into a new file. SQLite refuses a target
    // that already exists with content, so a file that has come back meanwhile is not overwritten.
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(filePath_);
    return query.exec();
}

bool Database::reopen() {
    // A read-only database counts as fine even when its file is gone: there is nothing of its own
    // to write back, and it goes on reading the open file.
    if (open_ && (!isGone() || isReadOnly()))
        return true;
    if (isReadOnly()) {
        close();
        error_.clear();
        return open_ = openReadOnly();
    }
    // A database that was not open has no rows to save and goes straight to a fresh try.
    if (open_ && !writeBack()) {
        // Nothing to write back to: the open file stays in use until its place can be written.
        error_ = QCoreApplication::translate("Storage", "the database file %1 was deleted")
                     .arg(QDir::toNativeSeparators(filePath_));
        return false;
    }
    // Frees the connection name and the lock, both of which open() takes anew. This must follow
    // writeBack(), which needs the old connection.
    close();
    error_.clear();
    open_ = open();
    return open_;
}

// An error without a numeric code becomes 0 here and is told in its own text.
QString Database::reasonOf(const QSqlError &error) {
    // SQLite's primary result codes (the low byte of an extended one).
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 13: // SQLITE_FULL
        return QCoreApplication::translate("Storage", "the disk is full");
    // Extended codes arrive here as well: 1032 is 4 * 256 + 8, and its low byte is 8.
    case 8: // SQLITE_READONLY
        return QCoreApplication::translate("Storage", "the database is read-only");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QCoreApplication::translate("Storage", "the database is locked by another program");
    case 14: // SQLITE_CANTOPEN
        return QCoreApplication::translate("Storage", "the database file cannot be opened");
    default:
        return error.text();
    }
}

// SQLite refuses to change this setting inside a transaction, so the guard must be made before one
// begins and end after it. It holds a copy of the connection and therefore has to end before the
// Database closes.
Database::UnsyncedCommits::UnsyncedCommits(const Database &database) : connection_(database.connection()) {
    QSqlQuery(connection_).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

Database::UnsyncedCommits::~UnsyncedCommits() {
    // Goes back to the level that open() sets, not to a remembered one: of two overlapping guards,
    // the first to end restores full syncs for both.
    QSqlQuery(connection_).exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

bool Database::keepSchemaVersion(QSqlQuery &query, const QString &family, int version) {
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versions ("
                                   "family TEXT PRIMARY KEY, version INTEGER NOT NULL)")))
        return false;
    // The family is the primary key, so a version already noted makes this insert do nothing.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO schema_versions VALUES (?, ?)"));
    query.addBindValue(family);
    query.addBindValue(version);
    return query.exec();
}

bool Database::raiseSchemaVersion(QSqlQuery &query, const QString &family, int version) {
    if (!keepSchemaVersion(query, family, version))
        return false;
    // With 1 noted and 2 given the row becomes 2; with 3 noted it stays 3. A family inserted just
    // above already has the version and is not touched.
    query.prepare(QStringLiteral("UPDATE schema_versions SET version = ? WHERE family = ? AND version < ?"));
    query.addBindValue(version);
    query.addBindValue(family);
    query.addBindValue(version);
    return query.exec();
}

std::optional<bool> Database::hasColumn(QSqlQuery &query, const QString &table, const QString &column) {
    // A table that does not exist has no columns here, so the answer is false and not the empty
    // value kept for failed queries.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?"));
    query.addBindValue(table);
    query.addBindValue(column);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const bool present = query.value(0).toInt() > 0;
    // Ends the SELECT, so that it is not still open when the caller goes on to alter the table.
    query.finish();
    return present;
}

bool Database::addColumnIfMissing(QSqlQuery &query, const QString &table, const QString &column,
                                  const QString &definition) {
    // An unknown answer counts as failure, and no ALTER TABLE is tried. Names cannot be bound as
    // values, so the three texts enter the statement as they stand and must be valid SQL.
    const std::optional<bool> present = hasColumn(query, table, column);
    return present && (*present || query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                                  .arg(table, column, definition)));
}

QSqlDatabase Database::connection() const {
    // The false keeps Qt from opening a closed connection by itself, which would bypass the lock
    // and the settings made in open().
    return QSqlDatabase::database(connectionName_, false);
}

namespace {
QString &dataFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString Database::defaultFilePath() {
    const QString folder = dataFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : dataFolder();
    return QDir(folder).filePath(QStringLiteral("results.sqlite"));
}

void Database::setDataFolder(const QString &folder) {
    // Databases that exist already keep their path, since it is settled in the constructor.
    dataFolder() = folder;
}

bool Database::fail(const QString &reason) {
    error_ = reason;
    // Failures before addDatabase() have no connection to close. The name stays registered because
    // the caller may still hold its QSqlDatabase; close() removes it later.
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::database(connectionName_, false).close();
    lock_.reset();
    return false;
}

bool Database::openReadOnly() {
    const QString where = QDir::toNativeSeparators(filePath_);
    if (!QFileInfo(filePath_).isFile())
        return fail(QCoreApplication::translate("Storage", "there is no database at %1").arg(where));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(QCoreApplication::translate(
            "Storage", "the SQLite driver of Qt (libqt6sql6-sqlite) is not installed"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return fail(QCoreApplication::translate("Storage", "%1 cannot be opened (%2)")
                        .arg(where, db.lastError().text()));
    QString problem = execute(db, QStringLiteral("PRAGMA query_only = 1"));
    // SQLite reads little or nothing on opening, so this first real read is what finds a file that
    // is not a database.
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema"));
    if (!problem.isEmpty())
        return fail(QCoreApplication::translate("Storage", "%1 cannot be read (%2)").arg(where, problem));
    return true;
}

bool Database::open() {
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QCoreApplication::translate("Storage", "the folder %1 cannot be created")
                        .arg(QDir::toNativeSeparators(folder)));

    // A lock left by a program that died is taken over; a live holder is another running copy.
    lock_ = std::make_unique<QLockFile>(filePath_ + QStringLiteral(".lock"));
    // Zero turns off expiry by age, so a copy that has run for hours keeps its lock.
    lock_->setStaleLockTime(0);
    // Does not wait: the lock is either free now or the opening fails with a reason.
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError)
            return fail(QCoreApplication::translate(
                            "Storage", "the database %1 is in use by another running copy of the program")
                            .arg(QDir::toNativeSeparators(filePath_)));
        return fail(QCoreApplication::translate("Storage", "the lock beside %1 cannot be written")
                        .arg(QDir::toNativeSeparators(filePath_)));
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(QCoreApplication::translate(
            "Storage", "the SQLite driver of Qt (libqt6sql6-sqlite) is not installed"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    const QString where = QDir::toNativeSeparators(filePath_);
    if (!db.open())
        return fail(QCoreApplication::translate("Storage", "%1 cannot be opened (%2)")
                        .arg(where, db.lastError().text()));

    // The first statements read the file's header and schema: a file that is not a database, or whose
    // header is damaged, fails here. No check of every page: its time would grow with the journals' history
    // and delay the window; damage further in is told by the statement that meets it.
    QString mode;
    // SQLite answers with the mode now in force and may report no error when it could not switch,
    // so the answer itself is compared with "wal".
    QString problem = execute(db, QStringLiteral("PRAGMA journal_mode=WAL"), &mode);
    if (problem.isEmpty() && mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        problem = QCoreApplication::translate("Storage", "journal mode %1 instead of WAL").arg(mode);
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema"));
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA synchronous=FULL"));
    // A read-only file opens and reads; only a write finds it out: the header's user version, rewritten.
    QString version;
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA user_version"), &version);
    // Writing back the number just read leaves its value as it was but needs write access. From
    // the journal mode on, each step runs only while problem is empty, so the first failure is the
    // one told.
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA user_version = %1").arg(version.toInt()));
    if (!problem.isEmpty())
        return fail(QCoreApplication::translate("Storage", "%1 cannot be used (%2)").arg(where, problem));
    return true;
}
