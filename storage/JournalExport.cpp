/*
 * Writes the rows of a SELECT to a file one at a time, so the text of the whole export is not
 * gathered in memory. ExportRows() opens a connection under a fresh name; writeRows() counts the
 * rows, streams them through source.line and commits the file; then the connection is removed.
 * Errors travel back as text, an empty one meaning success.
 */
#include "storage/JournalExport.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

constexpr qint64 ProgressEvery = 1000; // rows

// Qt finds connections by name, so the atomic counter keeps exports that run at the same time on
// different threads apart.
QString exportConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("k7-export-%1").arg(next++);
}

QString writeRows(QSqlDatabase &db, const ExportSource &source, const QString &filePath,
                  const std::atomic<bool> &cancel,
                  const std::function<void(qint64 written, qint64 total)> &progress) {
    if (!db.open())
        return db.lastError().text();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    qint64 total = 0;
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(source.select));
    for (const QVariant &value : source.values)
        query.addBindValue(value);
    // The count serves `progress` alone: when it fails, total stays 0 and the export goes on.
    if (query.exec() && query.next())
        total = query.value(0).toLongLong();
    query.finish();
    progress(0, total);

    query.prepare(source.select);
    for (const QVariant &value : source.values)
        query.addBindValue(value);
    if (!query.exec())
        return query.lastError().text();
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.header) != source.header.size())
        return file.errorString();
    qint64 written = 0;
    while (query.next()) {
        const QByteArray line = source.line(query);
        if (file.write(line) != line.size())
            return file.errorString(); // the save file is dropped: the old file stays
        // For 2500 rows, `progress` gets 0, 1000, 2000 and at last 2500; `cancel` is tested after
        // rows 1000 and 2000 and once more before the commit.
        if (++written % ProgressEvery == 0) {
            if (cancel)
                return QCoreApplication::translate("Storage", "cancelled");
            progress(written, total);
        }
    }
    if (query.lastError().isValid())
        return query.lastError().text();
    if (cancel)
        return QCoreApplication::translate("Storage", "cancelled");
    if (!file.commit())
        return file.errorString();
    progress(written, written);
    return QString();
}

} // namespace

QString ExportRows(const ExportSource &source, const QString &filePath, const std::atomic<bool> &cancel,
                   const std::function<void(qint64 written, qint64 total)> &progress) {
    const QString name = exportConnectionName();
    QString error;
    {
        // The inner block destroys db before removeDatabase() runs, which expects that no object
        // still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source.databasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        error = writeRows(db, source, filePath, cancel, progress);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}
