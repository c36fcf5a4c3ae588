/*
 * Keeps results in one SQLite table, from the reading of a card to the outcome of its posting. New
 * results go through keep() and later changes through update(); both first ask canWrite(), which
 * reopens a database that has gone and makes the table again. Reads build their rows with
 * resultFromRow(), as does the export. They need only ready_ and give an empty answer on failure,
 * while a failed write leaves its reason in error_.
 */
#include "storage/ResultsJournal.h"

#include "storage/Database.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The results table's layout, kept in schema_versions under "results". Version 2 added the corrected
// number, version 3 the card each result was read from.
constexpr int SchemaVersion = 3;

// resultFromRow() reads these by position, so a new column goes at the end and gets the next index
// there.
const QString Columns =
    QStringLiteral("id, read_at, number, punches, host, login, state, attempts, last_error, "
                   "http_status, corrected_number, card");

// The columns added since version 1, in the order of their versions: an older table gains them.
struct AddedColumn {
    const char *name;
    const char *definition;
};
// SQLite adds a NOT NULL column to an existing table only with a default that is not NULL; the ''
// also leaves old rows with no correction and no card.
constexpr AddedColumn AddedColumns[] = {
    {"corrected_number", "TEXT NOT NULL DEFAULT ''"},
    {"card", "TEXT NOT NULL DEFAULT ''"},
};

// The punches as a JSON array of [station, time] pairs, in grid order.
QString punchesText(const std::vector<ResultPunch> &punches) {
    QJsonArray pairs;
    for (const ResultPunch &punch : punches)
        pairs.append(QJsonArray{punch.station, punch.time});
    return QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact));
}

// Lenient: text that is not a JSON array gives no punches, and a pair with a part missing gives an
// empty string for it.
std::vector<ResultPunch> punchesFromText(const QString &text) {
    std::vector<ResultPunch> punches;
    const QJsonArray pairs = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const auto &pair : pairs) {
        const QJsonArray fields = pair.toArray();
        punches.push_back({fields.at(0).toString(), fields.at(1).toString()});
    }
    return punches;
}

KeptResult resultFromRow(const QSqlQuery &query) {
    KeptResult result;
    result.id = query.value(0).toLongLong();
    result.readAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    result.numberAsRead = query.value(2).toString();
    // An empty correction means none. Number 123 with correction 132 gives number 132 and
    // numberAsRead 123; without a correction both are 123.
    const QString corrected = query.value(10).toString();
    result.number = corrected.isEmpty() ? result.numberAsRead : corrected;
    result.punches = punchesFromText(query.value(3).toString());
    result.host = query.value(4).toString();
    result.login = query.value(5).toString();
    result.state = static_cast<ResultState>(query.value(6).toInt());
    result.attempts = query.value(7).toInt();
    result.lastError = query.value(8).toString();
    result.httpStatus = query.value(9).toInt();
    result.card = query.value(11).toString();
    return result;
}

} // namespace

// A database that is not open leaves ready_ false and passes on its own reason; a later write may
// still recover through canWrite().
ResultsJournal::ResultsJournal(Database &database) : database_(database) {
    if (!database_.isOpen()) {
        error_ = database_.error();
        return;
    }
    if (database_.isReadOnly()) { // read as it is: a missing table reads as no result
        ready_ = true;
        return;
    }
    QSqlQuery query(database_.connection());
    ready_ = makeTable(query);
    if (!ready_)
        fail(QCoreApplication::translate("Storage", "the results table cannot be made"),
             query.lastError().text());
}

// Makes the table, or brings a table of an older version to the present layout.
bool ResultsJournal::makeTable(QSqlQuery &query) {
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS results ("
                                   "id INTEGER PRIMARY KEY AUTOINCREMENT, read_at TEXT NOT NULL, "
                                   "number TEXT NOT NULL, punches TEXT NOT NULL, host TEXT NOT NULL, "
                                   "login TEXT NOT NULL, state INTEGER NOT NULL, "
                                   "attempts INTEGER NOT NULL DEFAULT 0, "
                                   "last_error TEXT NOT NULL DEFAULT '', "
                                   "http_status INTEGER NOT NULL DEFAULT 0, "
                                   "corrected_number TEXT NOT NULL DEFAULT '', "
                                   "card TEXT NOT NULL DEFAULT '')")) ||
        !query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS results_by_state ON results (state, id)")))
        return false;
    // CREATE TABLE IF NOT EXISTS leaves an older table as it is, so its columns are added one by
    // one; a table just made has them already.
    for (const AddedColumn &column : AddedColumns)
        if (!Database::addColumnIfMissing(query, QStringLiteral("results"), QLatin1String(column.name),
                                          QLatin1String(column.definition)))
            return false;
    // Last, so that a table whose columns could not all be added is not marked with the present
    // version.
    return Database::raiseSchemaVersion(query, QStringLiteral("results"), SchemaVersion);
}

// Gives false each time, so a caller can return it straight or chain it after a failed statement
// with ||.
bool ResultsJournal::fail(const QString &what, const QString &why) const {
    error_ = QStringLiteral("%1 (%2)").arg(what, why);
    return false;
}

KeptResult NewResult(const QDateTime &readAt, const QString &card, const QString &number,
                     const std::vector<ResultPunch> &punches, const QString &host, const QString &login,
                     ResultState state) {
    KeptResult result;
    result.readAt = readAt;
    result.card = card;
    result.number = number;
    result.numberAsRead = number;
    result.punches = punches;
    result.host = host;
    result.login = login;
    result.state = state;
    return result;
}

qint64 ResultsJournal::add(const QDateTime &readAt, const QString &card, const QString &number,
                           const std::vector<ResultPunch> &punches, const QString &host, const QString &login,
                           ResultState state) {
    return keep(NewResult(readAt, card, number, punches, host, login, state));
}

// A failed start is tried again too: ready_ still false leads to the reopen just as a missing file
// does.
bool ResultsJournal::canWrite() {
    if (ready_ && !database_.isGone())
        return true;
    if (!database_.reopen()) {
        ready_ = ready_ && database_.isOpen(); // a deleted file still open is still read
        return fail(QCoreApplication::translate("Storage", "results cannot be kept"), database_.error());
    }
    // The reopened file may lack the table or have an older layout, so the table is made before
    // anything is written.
    QSqlQuery query(database_.connection());
    ready_ = makeTable(query);
    return ready_ || fail(QCoreApplication::translate("Storage", "the results table cannot be made"),
                          query.lastError().text());
}

// Gives the new row's id, or 0 on failure; AUTOINCREMENT ids start at 1, so the two cannot be
// confused. The id in result is not used: keeping the same result twice makes two rows.
qint64 ResultsJournal::keep(const KeptResult &result) {
    if (!canWrite())
        return 0;
    // A null QString binds as NULL; the text columns take it as ''.
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral(
        "INSERT INTO results (read_at, card, number, corrected_number, punches, host, login, state, "
        "attempts, last_error, http_status) "
        "VALUES (?, COALESCE(?, ''), COALESCE(?, ''), ?, ?, COALESCE(?, ''), COALESCE(?, ''), ?, ?, "
        "COALESCE(?, ''), ?)"));
    // Null and empty differ here. With number 57, a null numberAsRead stores 57 as read and no
    // correction, while an empty one stores '' as read and 57 as the correction.
    const QString asRead = result.numberAsRead.isNull() ? result.number : result.numberAsRead;
    query.addBindValue(result.readAt.toUTC().toString(Qt::ISODateWithMs));
    query.addBindValue(result.card);
    query.addBindValue(asRead);
    // An empty literal rather than a null string: this placeholder has no COALESCE, and NULL would
    // break the column's NOT NULL.
    query.addBindValue(result.number == asRead ? QString(QLatin1String("")) : result.number);
    query.addBindValue(punchesText(result.punches));
    query.addBindValue(result.host);
    query.addBindValue(result.login);
    query.addBindValue(static_cast<int>(result.state));
    query.addBindValue(result.attempts);
    query.addBindValue(result.lastError);
    query.addBindValue(result.httpStatus);
    if (!query.exec()) {
        fail(QCoreApplication::translate("Storage", "a result cannot be kept"),
             Database::reasonOf(query.lastError()));
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

// The values fill the placeholders by position. True means that the statement ran, also when its
// WHERE matched no row.
bool ResultsJournal::update(const QString &statement, const QVariantList &values, const QString &what) {
    if (!canWrite())
        return false;
    // An update of a result already kept: its loss in a power cut costs at most one more post of it. A new
    // result is always committed to the disk.
    const Database::UnsyncedCommits unsynced(database_);
    QSqlQuery query(database_.connection());
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() || fail(what, Database::reasonOf(query.lastError()));
}

// The where text becomes part of the statement, so values belong in placeholders. A failed query
// gives an empty list and sets no error.
std::vector<KeptResult> ResultsJournal::select(const QString &where, const QVariantList &values) const {
    std::vector<KeptResult> results;
    if (!ready_)
        return results;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT %1 FROM results %2").arg(Columns, where));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        while (query.next())
            results.push_back(resultFromRow(query));
    return results;
}

// attempts is added to the stored count, not put in its place: 2 stored and 1 passed give 3, and 0
// leaves it.
bool ResultsJournal::setOutcome(qint64 id, ResultState state, const QString &error, int httpStatus,
                                int attempts) {
    return update(
        QStringLiteral("UPDATE results SET state = ?, last_error = COALESCE(?, ''), http_status = ?, "
                       "attempts = attempts + ? WHERE id = ?"),
        {static_cast<int>(state), error, httpStatus, attempts, id},
        QCoreApplication::translate("Storage", "an outcome cannot be kept"));
}

// Makes the result pending again, so that oldestPending() can find it, unless it was sent. The
// attempts and the last error stay.
bool ResultsJournal::readdress(qint64 id, const QString &host, const QString &login) {
    return update(
        QStringLiteral("UPDATE results SET state = ?, host = COALESCE(?, ''), login = COALESCE(?, '') "
                       "WHERE id = ? AND state <> ?"),
        {static_cast<int>(ResultState::Pending), host, login, id, static_cast<int>(ResultState::Sent)},
        QCoreApplication::translate("Storage", "a result cannot be readdressed"));
}

// The number as read is left alone. An empty number takes the correction back, and a sent result
// is not changed.
bool ResultsJournal::correctNumber(qint64 id, const QString &number) {
    return update(QStringLiteral("UPDATE results SET corrected_number = COALESCE(?, '') "
                                 "WHERE id = ? AND state <> ?"),
                  {number, id, static_cast<int>(ResultState::Sent)},
                  QCoreApplication::translate("Storage", "a number cannot be corrected"));
}

std::optional<KeptResult> ResultsJournal::result(qint64 id) const {
    const auto found = select(QStringLiteral("WHERE id = ?"), {id});
    return found.empty() ? std::nullopt : std::optional<KeptResult>(found.front());
}

// Lets a caller walk the pending results: with 3, 5 and 8 pending and 3 skipped, afterId 0 gives 5
// and afterId 5 gives 8.
std::optional<KeptResult> ResultsJournal::oldestPending(const std::vector<qint64> &skip, qint64 afterId) const {
    QStringList skipped;
    for (qint64 id : skip)
        skipped << QString::number(id);
    // With nothing to skip the list is empty, and SQLite takes NOT IN () as true for each row.
    const auto found =
        select(QStringLiteral("WHERE state = ? AND id > ? AND id NOT IN (%1) ORDER BY id LIMIT 1")
                   .arg(skipped.join(QLatin1Char(','))),
               {static_cast<int>(ResultState::Pending), afterId});
    return found.empty() ? std::nullopt : std::optional<KeptResult>(found.front());
}

std::vector<KeptResult> ResultsJournal::withState(ResultState state) const {
    return select(QStringLiteral("WHERE state = ? ORDER BY id"), {static_cast<int>(state)});
}

std::vector<KeptResult> ResultsJournal::newest(int limit) const {
    return select(QStringLiteral("ORDER BY id DESC LIMIT ?"), {limit});
}

// Pages on from newest(): pass the smallest id of the last page. With ids 1 to 5 and a limit of 2,
// newest() gives 5 and 4, and olderThan(4, 2) gives 3 and 2.
std::vector<KeptResult> ResultsJournal::olderThan(qint64 id, int limit) const {
    return select(QStringLiteral("WHERE id < ? ORDER BY id DESC LIMIT ?"), {id, limit});
}

std::vector<KeptResult> ResultsJournal::newerThan(qint64 id) const {
    return select(QStringLiteral("WHERE id > ? ORDER BY id DESC"), {id});
}

// A failed query counts as 0, so the answer cannot tell an empty state from an unreadable table.
int ResultsJournal::count(ResultState state) const {
    if (!ready_)
        return 0;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM results WHERE state = ?"));
    query.addBindValue(static_cast<int>(state));
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// Runs no query here: the source carries the file's path and the SELECT for whoever does the
// export.
ExportSource ResultsJournal::exportSource(const QByteArray &header,
                                          const std::function<QByteArray(const KeptResult &)> &line) const {
    ExportSource source;
    source.databasePath = database_.filePath();
    source.select = QStringLiteral("SELECT %1 FROM results ORDER BY id DESC").arg(Columns);
    source.header = header;
    // line is captured by copy, as the source may outlive the argument; resultFromRow() fits
    // because the SELECT uses Columns.
    source.line = [line](const QSqlQuery &row) { return line(resultFromRow(row)); };
    return source;
}
