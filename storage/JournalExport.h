#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <functional>

class QSqlQuery;

// What an export of a journal writes: the rows of one SELECT on the database file, as CSV lines after a
// header line.
struct ExportSource {
    QString databasePath;
    QString select;      // with ? placeholders
    QVariantList values; // bound to them in order
    QByteArray header;
    std::function<QByteArray(const QSqlQuery &row)> line;
};

// Streams the rows of `source` to `filePath` on a read-only connection of the calling thread's own, so it
// can run on a worker thread while the window goes on. The file is replaced only once every row is
// written: a cancelled or failed export leaves no half file. `progress` hears of the rows written and the
// rows in all now and then. The error text, "cancelled" when `cancel` was set; empty when written.
QString ExportRows(const ExportSource &source, const QString &filePath, const std::atomic<bool> &cancel,
                   const std::function<void(qint64 written, qint64 total)> &progress);
