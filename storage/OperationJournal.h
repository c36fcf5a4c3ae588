#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "storage/JournalExport.h"

#include <QVariantList>

#include <optional>
#include <vector>

class Database;
class QSqlQuery;
struct OperationOutcome;

// One operation as the journal keeps it. Nothing secret is ever part of it: no password, no card data.
struct OperationRecord {
    qint64 id = 0; // grows with each record: older records have smaller ids
    QDateTime started;
    QString operation;                   // "Set Unit", "Write", ...
    QString role;                        // Set Unit: "Control", "Clearing", "Start", "Finish"
    std::optional<qint64> controlNumber; // Set Unit of a control
    QString targetTime;                  // Set Unit: the time the card sets
    std::optional<qint64> competitorNumber;
    std::optional<int> cell; // the simple commands' cell, or the cell a failure happened at
    bool succeeded = false;
    QString reason; // why it failed, in words; empty on success
    QString text;   // as the outcome line showed it
    qint64 durationMs = 0;
    std::optional<bool> clockSynchronized; // Set Unit: the PC clock was synchronized; empty: not known
    std::optional<qint64> clockErrorMs;    // Set Unit: its estimated error, when known
    std::optional<qint64> clockMoveMs;     // a move of the PC clock: by how much (ahead when positive)
};

// The operation name of a row that notes a move of the PC clock rather than a station operation.
inline const QString ClockMoveOperation = QStringLiteral("PC clock moved");

// Which records a view of the journal shows.
struct OperationFilter {
    std::optional<QDate> day; // by the local date of the start; all days when empty
    std::optional<bool> succeeded;
    QString operation; // by name; all operations when empty
};

// The operation journal: every station operation and every reader cycle that found a card, with its
// parameters, outcome and reason. Runs on an open Database; a journal that cannot keep a record says so
// and why (error()), and the operation it records goes on regardless.
class OperationJournal {
public:
    explicit OperationJournal(Database &database);
    ~OperationJournal();
    OperationJournal(const OperationJournal &) = delete;
    OperationJournal &operator=(const OperationJournal &) = delete;

    bool isReady() const { return ready_; }
    QString error() const { return error_; }

    // Commits the outcome; false when it could not be kept.
    bool record(const OperationOutcome &outcome);
    // Notes that the PC clock moved by `moveMs` and read `at` after the move; `text` says it in words.
    bool recordClockMove(qint64 moveMs, const QDateTime &at, const QString &text);

    // The records the filter lets through, newest first: at most `limit` (all when negative), older than
    // record `beforeId` when it is not 0.
    std::vector<OperationRecord> records(const OperationFilter &filter = {}, int limit = -1,
                                         qint64 beforeId = 0) const;
    // How many times "Write" wrote `number` to a card since `since` (all of them when it is invalid).
    int writesOf(qint64 number, const QDateTime &since = {}) const;
    // The days that have records, newest first.
    std::vector<QDate> days() const;
    // The records the filter lets through as CSV (OperationRecordsCsv's lines), for ExportRows.
    ExportSource exportSource(const OperationFilter &filter) const;

private:
    bool fail(const QString &what, const QString &why) const;
    // Makes the table, or brings one of an older layout to the present one.
    bool makeTable(QSqlQuery &query);
    // The columns a record is read from; on a read-only database of an older layout, NULL stands for those
    // it lacks.
    QString readColumns() const;
    // The SELECT of the records the filter lets through, newest first; its values in `values`.
    QString selectOf(const OperationFilter &filter, qint64 beforeId, QVariantList &values) const;

    Database &database_;
    bool ready_ = false;
    mutable QString error_;
};

// The records as one CSV table (RFC 4180, UTF-8, a header row first), oldest last as given.
QByteArray OperationRecordsCsv(const std::vector<OperationRecord> &records);
QByteArray OperationRecordsCsvHeader();
QByteArray OperationRecordCsvLine(const OperationRecord &record);
