/*
 * Writes an imported entry list to two tables and reads it back: one row per entry in entries, and
 * a single row in entries_import with the event's name and import time. The constructor hands the
 * SQL of both tables to KeptTables, which sets ready_; the methods test that flag before they use
 * a result. replace() deletes the old rows, inserts the new ones and rewrites the import row in
 * one transaction, so a reader finds either the old list or the new one. Values are bound and read
 * by position, so the column lists in the SQL must keep the order of the code beside them.
 */
#include "storage/EventEntries.h"

#include "storage/Database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The tables' layout, kept in schema_versions under "entries".
constexpr int SchemaVersion = 1;

// A card's numbers, kept joined by the unit separator, which no card text holds.
const QLatin1Char NumberSeparator('\x1f');

} // namespace

// CHECK (row_key = 1) holds entries_import to a single row. AUTOINCREMENT does not hand out the
// ids of deleted rows again: after a list with ids 1 to 3 is replaced, the new list starts at 4,
// so an id from before an import matches no entry after it.
EventEntries::EventEntries(Database &database)
    : KeptTables(database, {QStringLiteral("entries"), SchemaVersion,
                            {QStringLiteral("CREATE TABLE IF NOT EXISTS entries ("
                                       "id INTEGER PRIMARY KEY AUTOINCREMENT, given TEXT NOT NULL, "
                                       "family TEXT NOT NULL, organisation TEXT NOT NULL, class_id TEXT NOT NULL, "
                                       "class_name TEXT NOT NULL, numbers TEXT NOT NULL, bib TEXT NOT NULL, "
                                       "entry_id TEXT NOT NULL, person_id TEXT NOT NULL, start TEXT NOT NULL)"),
                             QStringLiteral("CREATE TABLE IF NOT EXISTS entries_import ("
                                       "row_key INTEGER PRIMARY KEY CHECK (row_key = 1), event_name TEXT NOT NULL, "
                                       "imported_at TEXT NOT NULL)")},
                            QCoreApplication::translate("Storage", "the entries cannot be kept")}) {}

// Each step runs only while `done` is true, and a failing statement stores its reason through
// fail(), which returns false and so ends the chain. Once the transaction has begun, every way out
// except a successful commit passes the rollback. An empty `entries` is accepted: it leaves the
// table empty and still renews the import row.
bool EventEntries::replace(const QString &eventName, const std::vector<EventEntry> &entries,
                           const QDateTime &importedAt) {
    if (!ready_)
        return false;
    QSqlDatabase db = database_.connection();
    if (!db.transaction())
        return fail(QCoreApplication::translate("Storage", "the entries cannot be replaced"),
                    db.lastError().text());
    QSqlQuery query(db);
    bool done = query.exec(QStringLiteral("DELETE FROM entries")) ||
                fail(QCoreApplication::translate("Storage", "the entries cannot be replaced"),
                     query.lastError().text());
    // A null QString binds as NULL; the text columns take it as ''.
    done =
        done && (query.prepare(QStringLiteral(
                     "INSERT INTO entries (given, family, organisation, class_id, class_name, numbers, bib, "
                     "entry_id, person_id, start) VALUES (COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), "
                     "COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), "
                     "COALESCE(?, ''), COALESCE(?, ''))")) ||
                 fail(QCoreApplication::translate("Storage", "the entries cannot be replaced"),
                      query.lastError().text()));
    for (const EventEntry &entry : entries) {
        if (!done)
            break;
        // Ten values for ten placeholders, in the INSERT's column order; after exec() the binding
        // starts again at the first placeholder, so one prepared statement serves the whole list.
        // An invalid start goes in as a null string, is kept as '' and is left unset by entries().
        for (const QString &value : {entry.given, entry.family, entry.organisation, entry.classId, entry.className,
                                     entry.numbers.join(NumberSeparator), entry.bibNumber, entry.entryId, entry.personId,
                                     entry.start.isValid() ? entry.start.toString(Qt::ISODateWithMs) : QString()})
            query.addBindValue(value);
        done = query.exec() || fail(QCoreApplication::translate("Storage", "an entry cannot be kept"),
                                    query.lastError().text());
    }
    if (done) {
        // The fixed row key makes OR REPLACE overwrite the row of the previous import. The time is
        // bound without COALESCE, so a null text breaks NOT NULL and the whole import is rolled
        // back.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO entries_import (row_key, event_name, imported_at) "
                                     "VALUES (1, COALESCE(?, ''), ?)"));
        query.addBindValue(eventName);
        query.addBindValue(importedAt.toUTC().toString(Qt::ISODateWithMs));
        done = query.exec() || fail(QCoreApplication::translate("Storage", "the entries cannot be kept"),
                                    query.lastError().text());
    }
    if (done && db.commit())
        return true;
    // `done` is still true here only when commit() failed. An earlier failure has already stored
    // its own reason, which must not be overwritten.
    if (done)
        fail(QCoreApplication::translate("Storage", "the entries cannot be replaced"), db.lastError().text());
    db.rollback();
    return false;
}

std::vector<EventEntry> EventEntries::entries() const {
    std::vector<EventEntry> found;
    if (!ready_)
        return found;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, given, family, organisation, class_id, class_name, numbers, bib, "
                                   "entry_id, person_id, start FROM entries ORDER BY id"))) {
        // A database read as it is may have no such table yet: no entries.
        if (!database_.isReadOnly())
            fail(QCoreApplication::translate("Storage", "the entries cannot be read"),
                 query.lastError().text());
        return found;
    }
    while (query.next()) {
        EventEntry entry;
        entry.id = query.value(0).toLongLong();
        entry.given = query.value(1).toString();
        entry.family = query.value(2).toString();
        entry.organisation = query.value(3).toString();
        entry.classId = query.value(4).toString();
        entry.className = query.value(5).toString();
        // The numbers 7 and 12 are kept as one text with the separator between them and split into
        // two again here. SkipEmptyParts matters for an entry without numbers: '' would otherwise
        // give a list holding one empty string.
        entry.numbers = query.value(6).toString().split(NumberSeparator, Qt::SkipEmptyParts);
        entry.bibNumber = query.value(7).toString();
        entry.entryId = query.value(8).toString();
        entry.personId = query.value(9).toString();
        const QString start = query.value(10).toString();
        if (!start.isEmpty())
            entry.start = QDateTime::fromString(start, Qt::ISODateWithMs);
        found.push_back(entry);
    }
    return found;
}

// Gives 0 for an empty table and also when the table cannot be read; a failed query here does not
// set error().
int EventEntries::count() const {
    QSqlQuery query(database_.connection());
    if (ready_ && query.exec(QStringLiteral("SELECT COUNT(*) FROM entries")) && query.next())
        return query.value(0).toInt();
    return 0;
}

QString EventEntries::eventName() const {
    QSqlQuery query(database_.connection());
    if (ready_ && query.exec(QStringLiteral("SELECT event_name FROM entries_import WHERE row_key = 1")) && query.next())
        return query.value(0).toString();
    return QString();
}

// replace() wrote the time in UTC, so it comes back in UTC whatever the zone of the time it was
// given.
QDateTime EventEntries::importedAt() const {
    QSqlQuery query(database_.connection());
    if (ready_ && query.exec(QStringLiteral("SELECT imported_at FROM entries_import WHERE row_key = 1")) &&
        query.next())
        return QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
    return QDateTime();
}
