/*
 * Keeps receipt slips in one SQLite table and moves each from waiting to printed or dropped, never
 * back. add() inserts a slip and trims the oldest waiting ones in one transaction; a caller that
 * prints takes oldestWaiting() and reports back with markPrinted() or markNotPrinted(). A finished
 * slip loses its text but its row stays with the readout key, which is what stops a second slip
 * for that readout.
 */
#include "storage/ReceiptQueue.h"

#include "storage/Database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The table's layout, kept in schema_versions under "receipts".
constexpr int SchemaVersion = 1;

// Stored as integers in the state column, so renumbering would change the meaning of rows already
// kept.
enum class SlipState { Waiting = 0, Printed = 1, Dropped = 2 };

// slipFromRow() reads these by position: a column added or moved here must be followed there.
const QString Columns = QStringLiteral("id, result_id, content, queued_at, attempts, last_error");

QueuedSlip slipFromRow(const QSqlQuery &query) {
    QueuedSlip slip;
    slip.id = query.value(0).toLongLong();
    slip.resultId = query.value(1).toLongLong();
    slip.content = query.value(2).toString();
    slip.queuedAt = QDateTime::fromString(query.value(3).toString(), Qt::ISODateWithMs);
    slip.attempts = query.value(4).toInt();
    slip.lastError = query.value(5).toString();
    return slip;
}

} // namespace

// readout_key: the readout a slip was printed for after its confirmation; NULL for a slip asked for again.
ReceiptQueue::ReceiptQueue(Database &database, int limit)
    : KeptTables(database, {QStringLiteral("receipts"), SchemaVersion,
                            {QStringLiteral("CREATE TABLE IF NOT EXISTS receipt_slips ("
                                       "id INTEGER PRIMARY KEY AUTOINCREMENT, result_id INTEGER NOT NULL, "
                                       "readout_key TEXT, content TEXT NOT NULL, state INTEGER NOT NULL, "
                                       "queued_at TEXT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, "
                                       "last_error TEXT NOT NULL DEFAULT '', printed_at TEXT NOT NULL DEFAULT '')"),
                             QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS receipt_slips_readout "
                                       "ON receipt_slips (readout_key) WHERE readout_key IS NOT NULL"),
                             QStringLiteral("CREATE INDEX IF NOT EXISTS receipt_slips_waiting "
                                       "ON receipt_slips (state, id)")},
                            QCoreApplication::translate("Storage", "the receipt queue cannot be kept"), false}),
      limit_(qMax(1, limit)) {}

// An id of 0 with alreadyQueued false means failure. Insert and trim are kept together or rolled
// back together.
ReceiptQueue::Added ReceiptQueue::add(qint64 resultId, const QString &readoutKey, const QString &content,
                                      const QDateTime &at) {
    Added added;
    if (!ready_)
        return added;
    const Database::UnsyncedCommits unsynced(database_);
    QSqlDatabase db = database_.connection();
    if (!db.transaction()) {
        fail(QCoreApplication::translate("Storage", "a slip cannot be queued"), db.lastError().text());
        return added;
    }
    QSqlQuery query(db);
    // OR IGNORE turns a clash with the unique readout_key index into zero affected rows instead of
    // an error. It would skip a NULL content just as silently, and that would pass for a slip
    // already queued, hence the COALESCE.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO receipt_slips (result_id, readout_key, content, state, "
                                 "queued_at) VALUES (?, ?, COALESCE(?, ''), ?, ?)"));
    query.addBindValue(resultId);
    // The unique index leaves out NULL keys, so slips without a key can be queued again and again;
    // an empty string would count as a key and be taken once.
    query.addBindValue(readoutKey.isEmpty() ? QVariant() : QVariant(readoutKey));
    query.addBindValue(content);
    query.addBindValue(int(SlipState::Waiting));
    query.addBindValue(at.toUTC().toString(Qt::ISODateWithMs));
    bool done = query.exec() || fail(QCoreApplication::translate("Storage", "a slip cannot be queued"),
                                     query.lastError().text());
    if (done && query.numRowsAffected() == 0) {
        added.alreadyQueued = true;
    } else if (done) {
        added.id = query.lastInsertId().toLongLong();
        // Trimmed after the insert, so the new slip counts: with a limit of 100 and 100 already
        // waiting, the oldest goes. The limit is at least 1 and the new slip has the highest id,
        // so it is not the one dropped.
        added.dropped = dropBeyondLimit();
        done = added.dropped >= 0;
    }
    if (done && db.commit())
        return added;
    if (done)
        fail(QCoreApplication::translate("Storage", "a slip cannot be queued"), db.lastError().text());
    db.rollback();
    // A fresh Added, since the filled one may carry the id of the insert just undone.
    return Added{};
}

// Runs inside add()'s transaction; -1 tells add() to roll back.
int ReceiptQueue::dropBeyondLimit() {
    QSqlQuery query(database_.connection());
    // The subquery picks the newest waiting slips to keep. With ids 4, 7 and 9 waiting and a limit
    // of 2 it gives 9 and 7, and slip 4 is dropped.
    query.prepare(QStringLiteral("UPDATE receipt_slips SET state = ?, content = '' WHERE state = ? AND id NOT IN "
                                 "(SELECT id FROM receipt_slips WHERE state = ? ORDER BY id DESC LIMIT ?)"));
    query.addBindValue(int(SlipState::Dropped));
    query.addBindValue(int(SlipState::Waiting));
    query.addBindValue(int(SlipState::Waiting));
    query.addBindValue(limit_);
    if (!query.exec()) {
        fail(QCoreApplication::translate("Storage", "old slips cannot be dropped"), query.lastError().text());
        return -1;
    }
    return query.numRowsAffected();
}

// Empty both when no slip waits and when the read fails; a failed read also goes through fail().
std::optional<QueuedSlip> ReceiptQueue::oldestWaiting() const {
    if (!ready_)
        return std::nullopt;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT %1 FROM receipt_slips WHERE state = ? ORDER BY id LIMIT 1").arg(Columns));
    query.addBindValue(int(SlipState::Waiting));
    if (!query.exec()) {
        fail(QCoreApplication::translate("Storage", "the waiting slips cannot be read"),
             query.lastError().text());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return slipFromRow(query);
}

std::vector<QueuedSlip> ReceiptQueue::waiting() const {
    std::vector<QueuedSlip> slips;
    if (!ready_)
        return slips;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM receipt_slips WHERE state = ? ORDER BY id").arg(Columns));
    query.addBindValue(int(SlipState::Waiting));
    if (!query.exec()) {
        fail(QCoreApplication::translate("Storage", "the waiting slips cannot be read"),
             query.lastError().text());
        return slips;
    }
    while (query.next())
        slips.push_back(slipFromRow(query));
    return slips;
}

// A failed count also gives 0 and, unlike the reads above, does not call fail().
int ReceiptQueue::waitingCount() const {
    if (!ready_)
        return 0;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM receipt_slips WHERE state = ?"));
    query.addBindValue(int(SlipState::Waiting));
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Looks at rows in whatever state, so a printed or dropped slip still counts. A failed query reads
// as not known, yet the index would still keep add() from queuing a duplicate.
bool ReceiptQueue::knowsReadout(const QString &readoutKey) const {
    if (!ready_ || readoutKey.isEmpty())
        return false;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT 1 FROM receipt_slips WHERE readout_key = ?"));
    query.addBindValue(readoutKey);
    return query.exec() && query.next();
}

// Has no condition on the state: a slip dropped while it was being printed is still noted as
// printed. True means that the statement ran, even if no row has this id.
bool ReceiptQueue::markPrinted(qint64 id, const QDateTime &at) {
    if (!ready_)
        return false;
    const Database::UnsyncedCommits unsynced(database_);
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("UPDATE receipt_slips SET state = ?, content = '', last_error = '', "
                                 "printed_at = ? WHERE id = ?"));
    query.addBindValue(int(SlipState::Printed));
    query.addBindValue(at.toUTC().toString(Qt::ISODateWithMs));
    query.addBindValue(id);
    return query.exec() || fail(QCoreApplication::translate("Storage", "a printed slip cannot be noted"),
                                query.lastError().text());
}

bool ReceiptQueue::markNotPrinted(qint64 id, const QString &reason) {
    if (!ready_)
        return false;
    const Database::UnsyncedCommits unsynced(database_);
    QSqlQuery query(database_.connection());
    // Only a waiting slip is counted, so a late failure report leaves a printed or dropped one as
    // it was.
    query.prepare(QStringLiteral("UPDATE receipt_slips SET attempts = attempts + 1, last_error = COALESCE(?, '') "
                                 "WHERE id = ? AND state = ?"));
    query.addBindValue(reason);
    query.addBindValue(id);
    query.addBindValue(int(SlipState::Waiting));
    return query.exec() || fail(QCoreApplication::translate("Storage", "a failed print cannot be noted"),
                                query.lastError().text());
}

// 0 means that nothing was waiting, -1 that the queue is not ready or the statement failed.
int ReceiptQueue::dropWaiting() {
    if (!ready_)
        return -1;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("UPDATE receipt_slips SET state = ?, content = '' WHERE state = ?"));
    query.addBindValue(int(SlipState::Dropped));
    query.addBindValue(int(SlipState::Waiting));
    if (!query.exec()) {
        fail(QCoreApplication::translate("Storage", "the waiting slips cannot be dropped"), query.lastError().text());
        return -1;
    }
    return query.numRowsAffected();
}
