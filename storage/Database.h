#pragma once

#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>

// The program's one local SQLite database: the journals and the kept settings live in it. Opening it
// creates the file and its folder when needed, switches it to WAL with full syncs (a committed row
// survives a crash or a power cut) and takes a lock beside it, so a second running copy of the program
// is told the database is in use instead of sharing it. A database that cannot be opened is not an
// error to raise: isOpen() is false and error() says why, in words for the operator.
//
// Opened read-only, it takes no lock and cannot change the file (SQLite's read-only open, and
// query_only): a reader beside a running copy, which keeps writing.
//
// The journals take an open Database and make their own tables; they run their queries on connection().
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Waits this long for a lock held by another connection before a statement gives up.
    static constexpr int BusyTimeoutMs = 5000;

    // Opens `filePath`, or the default file when it is empty.
    explicit Database(const QString &filePath = QString(), Access access = Access::ReadWrite);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return open_; }
    bool isReadOnly() const { return access_ == Access::ReadOnly; }
    // Why the database is not open; empty when it is.
    QString error() const { return error_; }
    QString filePath() const { return filePath_; }
    // The connection for queries; valid only while isOpen().
    QSqlDatabase connection() const;

    // The file was deleted while it was open: writes would go to a file that no longer has a name.
    bool isGone() const;
    // Opens the database again when it is not open (the reason may have passed), or when its file was
    // deleted: the rows of the deleted file are first written back to its place. True when open.
    bool reopen();
    // Why a statement failed, in the operator's words where SQLite's code tells it.
    static QString reasonOf(const QSqlError &error);

    // Notes a table family's layout version in schema_versions, unless one is noted already. Runs on the
    // journal's `query`, so a failure leaves its reason there. False when it failed.
    static bool keepSchemaVersion(QSqlQuery &query, const QString &family, int version);
    // Notes `version` for the family, raising the version an older program noted. False when it failed.
    static bool raiseSchemaVersion(QSqlQuery &query, const QString &family, int version);
    // Whether `table` has `column`; empty when the query failed.
    static std::optional<bool> hasColumn(QSqlQuery &query, const QString &table, const QString &column);
    // Gives a table made by an older program the column it lacks. False when it failed.
    static bool addColumnIfMissing(QSqlQuery &query, const QString &table, const QString &column,
                                   const QString &definition);

    // results.sqlite in the data folder: the one set by setDataFolder, else the user's application-data
    // folder.
    static QString defaultFilePath();
    // The folder of the default file from now on (the program's --data-dir); empty: the application-data
    // folder.
    static void setDataFolder(const QString &folder);

    // For its life, commits on the database do not wait for the disk (synchronous NORMAL instead of
    // FULL): for rows whose loss in a power cut costs little. A process that dies loses nothing either way.
    class UnsyncedCommits {
    public:
        explicit UnsyncedCommits(const Database &database);
        ~UnsyncedCommits();
        UnsyncedCommits(const UnsyncedCommits &) = delete;
        UnsyncedCommits &operator=(const UnsyncedCommits &) = delete;

    private:
        QSqlDatabase connection_;
    };

private:
    bool open();
    bool openReadOnly();
    bool fail(const QString &reason);
    void close();
    // Writes the rows of the open, deleted file to its place again.
    bool writeBack();

    QString filePath_;
    Access access_ = Access::ReadWrite;
    QString connectionName_;
    std::unique_ptr<QLockFile> lock_;
    bool open_ = false;
    QString error_;
};
