#include "storage/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>

namespace {

QString uniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("k7-database-%1").arg(next++);
}

// Runs one statement; on failure returns SQLite's words for it.
QString execute(QSqlDatabase &db, const QString &statement, QString *firstValue = nullptr) {
    QSqlQuery query(db);
    if (!query.exec(statement))
        return query.lastError().text();
    if (firstValue && query.next())
        *firstValue = query.value(0).toString();
    return QString();
}

} // namespace

Database::Database(const QString &filePath)
    : filePath_(filePath.isEmpty() ? defaultFilePath() : filePath), connectionName_(uniqueConnectionName()) {
    open_ = open();
}

Database::~Database() {
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

Database::UnsyncedCommits::UnsyncedCommits(const Database &database) : connection_(database.connection()) {
    QSqlQuery(connection_).exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

Database::UnsyncedCommits::~UnsyncedCommits() {
    QSqlQuery(connection_).exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

bool Database::keepSchemaVersion(QSqlQuery &query, const QString &family, int version) {
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versions ("
                                   "family TEXT PRIMARY KEY, version INTEGER NOT NULL)")))
        return false;
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO schema_versions VALUES (?, ?)"));
    query.addBindValue(family);
    query.addBindValue(version);
    return query.exec();
}

QSqlDatabase Database::connection() const {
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
    dataFolder() = folder;
}

bool Database::fail(const QString &reason) {
    error_ = reason;
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::database(connectionName_, false).close();
    lock_.reset();
    return false;
}

bool Database::open() {
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder)));

    // A lock left by a program that died is taken over; a live holder is another running copy.
    lock_ = std::make_unique<QLockFile>(filePath_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError)
            return fail(QStringLiteral("the database %1 is in use by another running copy of the program")
                            .arg(QDir::toNativeSeparators(filePath_)));
        return fail(
            QStringLiteral("the lock beside %1 cannot be written").arg(QDir::toNativeSeparators(filePath_)));
    }

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(QStringLiteral("the SQLite driver of Qt (libqt6sql6-sqlite) is not installed"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    const QString where = QDir::toNativeSeparators(filePath_);
    if (!db.open())
        return fail(QStringLiteral("%1 cannot be opened (%2)").arg(where, db.lastError().text()));

    // The first statements read the file: a file that is not a database, or is damaged, fails here.
    QString mode;
    QString problem = execute(db, QStringLiteral("PRAGMA journal_mode=WAL"), &mode);
    if (problem.isEmpty() && mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        problem = QStringLiteral("journal mode %1 instead of WAL").arg(mode);
    QString check;
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA quick_check"), &check);
    if (problem.isEmpty() && check != QLatin1String("ok"))
        problem = QStringLiteral("damaged: %1").arg(check);
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA synchronous=FULL"));
    // A read-only file opens and reads; only a write finds it out: the header's user version, rewritten.
    QString version;
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA user_version"), &version);
    if (problem.isEmpty())
        problem = execute(db, QStringLiteral("PRAGMA user_version = %1").arg(version.toInt()));
    if (!problem.isEmpty())
        return fail(QStringLiteral("%1 cannot be used (%2)").arg(where, problem));
    return true;
}
