/*
 * Keeps one row per operation in the operations table, lists and counts the rows, and turns them
 * into CSV. Rows come in through record() and recordClockMove(). Reading goes through selectOf(),
 * which builds the filtered SELECT for both records() and exportSource(), and recordFromRow(),
 * which takes the columns by position. In a writable database the constructor makes what is
 * missing; a read-only one is read as it is, and readColumns() fills the gaps with NULL.
 */
#include "storage/OperationJournal.h"

#include "model/OperationOutcome.h"
#include "storage/Database.h"
#include "model/CsvField.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The operations table's layout, kept in schema_versions under "operations". Version 2 added the PC
// clock's state at each "Set Unit" and the rows of its moves.
constexpr int SchemaVersion = 2;

// recordFromRow() reads these as columns 0 to 11, and readColumns() appends the added ones as 12
// to 14. A column inserted or moved here shifts the indexes there.
const QString Columns = QStringLiteral(
    "id, started, operation, role, control_number, target_time, competitor_number, cell, succeeded, reason, "
    "outcome_text, duration_ms");

// The columns added since version 1, in the order of their versions: an older table gains them.
constexpr const char *AddedColumns[] = {"clock_synchronized", "clock_error_ms", "clock_move_ms"};

// An unset value becomes a typed NULL and not 0, so "not known" stays apart from "no" when the row
// is read.
QVariant orNull(const std::optional<bool> &value) {
    return value ? QVariant(*value ? 1 : 0) : QVariant(QMetaType(QMetaType::Int));
}

QVariant orNull(const std::optional<qint64> &value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::LongLong));
}

// A text column is never NULL: an empty text is kept as ''.
QString notNull(const QString &text) {
    // The literal is empty but not null, so it binds as '' and satisfies the NOT NULL columns.
    return text.isNull() ? QStringLiteral("") : text;
}

// A kept 0 stays 0 and NULL gives nullopt; toLongLong() alone would turn both into 0.
std::optional<qint64> optionalNumber(const QVariant &value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

// Needs a row of the SELECT that selectOf() builds, with its 15 columns in that order. The list
// and the export both use this function, so they read a row alike.
OperationRecord recordFromRow(const QSqlQuery &query) {
    OperationRecord r;
    r.id = query.value(0).toLongLong();
    r.started = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    r.operation = query.value(2).toString();
    r.role = query.value(3).toString();
    r.controlNumber = optionalNumber(query.value(4));
    r.targetTime = query.value(5).toString();
    r.competitorNumber = optionalNumber(query.value(6));
    if (const auto cell = optionalNumber(query.value(7)))
        r.cell = static_cast<int>(*cell);
    r.succeeded = query.value(8).toBool();
    r.reason = query.value(9).toString();
    r.text = query.value(10).toString();
    r.durationMs = query.value(11).toLongLong();
    // The column is NULL for clock moves and for operations without a known clock state; the field
    // then stays unset and the CSV shows an empty field.
    if (!query.value(12).isNull())
        r.clockSynchronized = query.value(12).toInt() != 0;
    r.clockErrorMs = optionalNumber(query.value(13));
    r.clockMoveMs = optionalNumber(query.value(14));
    return r;
}

QString numberText(const std::optional<qint64> &n) {
    return n ? QString::number(*n) : QString();
}

QString yesNo(const std::optional<bool> &value) {
    return value ? (*value ? QStringLiteral("Yes") : QStringLiteral("No")) : QString();
}

} // namespace

OperationJournal::OperationJournal(Database &database) : database_(database) {
    if (!database_.isOpen()) {
        error_ = database_.error();
        return;
    }
    if (database_.isReadOnly()) { // read as it is: a missing table reads as no operation
        ready_ = true;
        return;
    }
    // The query is made here and passed down, so that lastError() can still tell why a statement
    // in makeTable() failed.
    QSqlQuery query(database_.connection());
    ready_ = makeTable(query);
    if (!ready_)
        fail(QCoreApplication::translate("Storage", "the operation journal cannot be made"),
             query.lastError().text());
}

// Runs each time a writable database is opened. IF NOT EXISTS leaves an existing table as it is,
// which is why the added columns need a step of their own. The version is raised last, once
// everything it stands for is in place.
bool OperationJournal::makeTable(QSqlQuery &query) {
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS operations ("
                                   "id INTEGER PRIMARY KEY AUTOINCREMENT, started TEXT NOT NULL, "
                                   "day TEXT NOT NULL, operation TEXT NOT NULL, role TEXT NOT NULL, "
                                   "control_number INTEGER, target_time TEXT NOT NULL, "
                                   "competitor_number INTEGER, cell INTEGER, succeeded INTEGER NOT NULL, "
                                   "reason TEXT NOT NULL, outcome_text TEXT NOT NULL, "
                                   "duration_ms INTEGER NOT NULL, clock_synchronized INTEGER, "
                                   "clock_error_ms INTEGER, clock_move_ms INTEGER)")) ||
        !query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS operations_by_day ON operations (day, id)")) ||
        // Each filter of the log finds its newest rows without a scan of the others.
        !query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS operations_by_outcome ON operations (succeeded, id)")) ||
        !query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS operations_by_operation ON operations (operation, id)")))
        return false;
    // A new table already has these columns from the CREATE above; a version 1 table gets them
    // here, with NULL in its old rows.
    for (const char *column : AddedColumns)
        if (!Database::addColumnIfMissing(query, QStringLiteral("operations"), QLatin1String(column),
                                          QStringLiteral("INTEGER")))
            return false;
    return Database::raiseSchemaVersion(query, QStringLiteral("operations"), SchemaVersion);
}

// The constructor has added the newer columns to a writable table, so just a read-only one is
// asked for them. A read-only version 1 table yields `NULL AS clock_synchronized` and so on, which
// keeps columns 12 to 14 in place for recordFromRow(). When the check itself gives no answer,
// value_or(false) treats the column as missing.
QString OperationJournal::readColumns() const {
    QString columns = Columns;
    QSqlQuery query(database_.connection());
    for (const char *column : AddedColumns) {
        const QString name = QLatin1String(column);
        const bool present =
            !database_.isReadOnly() || Database::hasColumn(query, QStringLiteral("operations"), name).value_or(false);
        columns += QStringLiteral(", ") + (present ? name : QStringLiteral("NULL AS ") + name);
    }
    return columns;
}

OperationJournal::~OperationJournal() = default;

bool OperationJournal::fail(const QString &what, const QString &why) const {
    error_ = QStringLiteral("%1 (%2)").arg(what, why);
    return false;
}

// Stores one finished operation. p.number goes to one of two columns: for Set Unit a 31 lands in
// control_number and competitor_number is NULL; for any other operation it is the other way round.
// writesOf() relies on this split.
bool OperationJournal::record(const OperationOutcome &outcome) {
    if (!ready_)
        return false;
    const OperationParameters &p = outcome.parameters;
    const bool setUnit = outcome.operation == Operation::SetUnit;
    // The cell reported by the outcome wins unless it is negative, then the one in the parameters,
    // else NULL. With outcome.cell -1 and p.cell 4 the row gets 4; an outcome.cell of 0 counts as
    // a cell.
    std::optional<qint64> cell;
    if (outcome.cell >= 0)
        cell = outcome.cell;
    else if (p.cell)
        cell = *p.cell;

    // The row records what already happened on the station: its commit does not wait for the disk. A power
    // cut may lose the latest rows; a full sync would hold the window for milliseconds after every operation.
    const Database::UnsyncedCommits unsynced(database_);
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("INSERT INTO operations (started, day, operation, role, control_number, "
                                 "target_time, competitor_number, cell, succeeded, reason, outcome_text, "
                                 "duration_ms, clock_synchronized, clock_error_ms) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(outcome.started.toString(Qt::ISODateWithMs));
    // The day is kept beside the full time so that the day filter and days() can use the index on
    // it. Both come from the same `started`, so they agree.
    query.addBindValue(outcome.started.date().toString(Qt::ISODate));
    query.addBindValue(OperationName(outcome.operation));
    query.addBindValue(notNull(p.role));
    query.addBindValue(orNull(setUnit ? p.number : std::nullopt));
    query.addBindValue(notNull(p.targetTime));
    query.addBindValue(orNull(setUnit ? std::nullopt : p.number));
    query.addBindValue(orNull(cell));
    query.addBindValue(outcome.succeeded() ? 1 : 0);
    query.addBindValue(notNull(ReasonText(outcome)));
    query.addBindValue(OutcomeText(outcome));
    query.addBindValue(outcome.durationMs);
    query.addBindValue(orNull(p.clockSynchronized));
    query.addBindValue(orNull(p.clockErrorMs));
    if (!query.exec())
        return fail(QCoreApplication::translate("Storage", "the operation cannot be kept"),
                    query.lastError().text());
    // A success removes the reason left by an earlier failure, so error() does not go on reporting
    // it.
    error_.clear();
    return true;
}

// Stores a move of the PC clock as a row of the same table, so it is listed among the operations
// in id order. The row counts as succeeded, with a duration of 0 and an empty role, target time
// and reason; the columns not named here stay NULL.
bool OperationJournal::recordClockMove(qint64 moveMs, const QDateTime &at, const QString &text) {
    if (!ready_)
        return false;
    // As in record(), this spares the commit the wait for the disk, so it has to exist before the
    // insert runs.
    const Database::UnsyncedCommits unsynced(database_);
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("INSERT INTO operations (started, day, operation, role, target_time, succeeded, "
                                 "reason, outcome_text, duration_ms, clock_move_ms) "
                                 "VALUES (?, ?, ?, '', '', 1, '', ?, 0, ?)"));
    query.addBindValue(at.toString(Qt::ISODateWithMs));
    query.addBindValue(at.date().toString(Qt::ISODate));
    query.addBindValue(ClockMoveOperation);
    query.addBindValue(text);
    query.addBindValue(moveMs);
    if (!query.exec())
        return fail(QCoreApplication::translate("Storage", "the move of the PC clock cannot be kept"),
                    query.lastError().text());
    error_.clear();
    return true;
}

// Builds the SELECT and fills `values` beside it, one value per placeholder and in the same order;
// a condition added without its value would shift the later ones. A filter for one day and for
// failures gives `WHERE day = ? AND succeeded = ? ORDER BY id DESC` with the day's text and 0. The
// order clause comes last, so a caller can append a LIMIT and its value.
QString OperationJournal::selectOf(const OperationFilter &filter, qint64 beforeId, QVariantList &values) const {
    QStringList conditions;
    if (filter.day) {
        conditions << QStringLiteral("day = ?");
        values << filter.day->toString(Qt::ISODate);
    }
    if (filter.succeeded) {
        conditions << QStringLiteral("succeeded = ?");
        values << (*filter.succeeded ? 1 : 0);
    }
    if (!filter.operation.isEmpty()) {
        conditions << QStringLiteral("operation = ?");
        values << filter.operation;
    }
    // AUTOINCREMENT ids start at 1, which leaves 0 free to mean "from the newest row on".
    if (beforeId != 0) {
        conditions << QStringLiteral("id < ?");
        values << beforeId;
    }
    QString sql = QStringLiteral("SELECT %1 FROM operations").arg(readColumns());
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY id DESC");
}

// Returns one page, newest first. The last id of a page leads to the next: with a limit of 50 and
// ids 120 to 71, a beforeId of 71 goes on at 70. Going by id and not by offset keeps the pages
// steady while new rows arrive. A failed read returns an empty page and stores the reason.
std::vector<OperationRecord> OperationJournal::records(const OperationFilter &filter, int limit,
                                                       qint64 beforeId) const {
    std::vector<OperationRecord> found;
    if (!ready_)
        return found;
    QVariantList values;
    const QString sql = selectOf(filter, beforeId, values) + QStringLiteral(" LIMIT ?");
    values << limit;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        fail(QCoreApplication::translate("Storage", "the operation journal cannot be read"),
             query.lastError().text());
        return found;
    }
    while (query.next())
        found.push_back(recordFromRow(query));
    return found;
}

// Counts the successful writes of one competitor number from `since` on, that moment included.
// `started` is compared as text, which works because ISO times of the same layout sort in time
// order; both sides must therefore keep the format with milliseconds.
int OperationJournal::writesOf(qint64 number, const QDateTime &since) const {
    if (!ready_)
        return 0;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM operations WHERE operation = ? AND succeeded = 1 "
                                 "AND competitor_number = ? AND started >= ?"));
    query.addBindValue(OperationName(Operation::NumberWrite));
    query.addBindValue(number);
    // The journal keeps local times.
    query.addBindValue(since.isValid() ? since.toLocalTime().toString(Qt::ISODateWithMs) : QString());
    if (!query.exec() || !query.next()) {
        fail(QCoreApplication::translate("Storage", "the operation journal cannot be read"),
             query.lastError().text());
        return 0;
    }
    return query.value(0).toInt();
}

// Packs what ExportRows() needs to work without this object: the file path, the SQL with its
// values and a line function that captures nothing. readColumns() may query the journal's own
// connection, so call this on the thread that owns it, before a worker starts. The beforeId of 0
// takes in all rows the filter admits.
ExportSource OperationJournal::exportSource(const OperationFilter &filter) const {
    ExportSource source;
    source.databasePath = database_.filePath();
    source.select = selectOf(filter, 0, source.values);
    source.header = OperationRecordsCsvHeader();
    source.line = [](const QSqlQuery &row) { return OperationRecordCsvLine(recordFromRow(row)); };
    return source;
}

// Lists the days that have records, newest first. The recursion starts at the latest day, and each
// step looks up the latest day before it: with records on days 1, 3 and 3 it yields 3, then 1,
// then NULL, which ends it and is filtered out. On an empty table the first MAX(day) is already
// NULL and the list stays empty.
std::vector<QDate> OperationJournal::days() const {
    std::vector<QDate> found;
    if (!ready_)
        return found;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // One index step per day, however many records a day has.
    if (!query.exec(QStringLiteral(
            "WITH RECURSIVE days(day) AS (SELECT MAX(day) FROM operations UNION ALL "
            "SELECT (SELECT MAX(day) FROM operations WHERE day < days.day) FROM days WHERE day IS NOT NULL) "
            "SELECT day FROM days WHERE day IS NOT NULL"))) {
        fail(QCoreApplication::translate("Storage", "the operation journal cannot be read"),
             query.lastError().text());
        return found;
    }
    while (query.next())
        found.push_back(QDate::fromString(query.value(0).toString(), Qt::ISODate));
    return found;
}

// The 13 names must keep the order of the fields in OperationRecordCsvLine(); nothing else ties
// the two together.
QByteArray OperationRecordsCsvHeader() {
    return QByteArrayLiteral("Started,Operation,Role,Control number,Target time,Competitor number,Cell,"
                             "Outcome,Reason,Duration ms,PC clock synchronized,PC clock error ms,"
                             "PC clock move ms\r\n");
}

// An unset optional becomes an empty field, so a missing value cannot be taken for 0 or "No". The
// start is written to the second, without its milliseconds, and the id and the outcome text are
// left out.
QByteArray OperationRecordCsvLine(const OperationRecord &r) {
    return CsvLine({
        r.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        r.operation,
        r.role,
        numberText(r.controlNumber),
        r.targetTime,
        numberText(r.competitorNumber),
        r.cell ? QString::number(*r.cell) : QString(),
        r.succeeded ? QStringLiteral("Succeeded") : QStringLiteral("Failed"),
        r.reason,
        QString::number(r.durationMs),
        yesNo(r.clockSynchronized),
        numberText(r.clockErrorMs),
        numberText(r.clockMoveMs),
    }).toUtf8();
}

// Builds the whole CSV in memory from records already read, in the order given. An export to a
// file uses the same header and line functions through exportSource(), so a change to either shows
// in both.
QByteArray OperationRecordsCsv(const std::vector<OperationRecord> &records) {
    QByteArray csv = OperationRecordsCsvHeader();
    for (const OperationRecord &record : records)
        csv += OperationRecordCsvLine(record);
    return csv;
}
