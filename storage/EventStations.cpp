/*
 * Keeps the station list in event_stations, and the event's name, date and import time in the
 * single row of event. An import goes through replace(), which swaps both in one transaction;
 * addClearing() and setEvent() are single statements that change the kept data between imports.
 * insert() is the shared path for a station row and does not test ready_, so its callers do that
 * first.
 */
#include "storage/EventStations.h"

#include "storage/Database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The tables' layout, kept in schema_versions under "event".
constexpr int SchemaVersion = 1;

// Finds the role by comparing with StationRoleName(), the function insert() writes with, so both
// directions use the same names. A text that matches none of the listed roles reads as Control; a
// role added to the enum must therefore be added to this list too, or it comes back as Control.
StationRole roleFromName(const QString &name) {
    for (StationRole role : {StationRole::Clearing, StationRole::Start, StationRole::Control, StationRole::Finish})
        if (StationRoleName(role) == name)
            return role;
    return StationRole::Control;
}

} // namespace

// AUTOINCREMENT gives each new station an id above those of earlier rows, deleted ones included,
// so ORDER BY id in stations() is the order of insertion. The CHECK allows one row in event, which
// replace() and setEvent() address as row_key 1.
EventStations::EventStations(Database &database)
    : KeptTables(database, {QStringLiteral("event"), SchemaVersion,
                            {QStringLiteral("CREATE TABLE IF NOT EXISTS event_stations ("
                                       "id INTEGER PRIMARY KEY AUTOINCREMENT, role TEXT NOT NULL, "
                                       "number INTEGER NOT NULL, control_id TEXT NOT NULL, "
                                       "unit_id TEXT NOT NULL, problem TEXT NOT NULL)"),
                             QStringLiteral("CREATE TABLE IF NOT EXISTS event ("
                                       "row_key INTEGER PRIMARY KEY CHECK (row_key = 1), name TEXT NOT NULL, "
                                       "date TEXT NOT NULL, imported_at TEXT NOT NULL)")},
                            QCoreApplication::translate("Storage", "the event's stations cannot be kept")}) {}

// A null QString binds as NULL; the text columns take it as ''.
bool EventStations::insert(const EventStation &station) {
    // A query of its own, but on the shared connection: when replace() calls this, the insert
    // belongs to the open transaction and is undone with it.
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("INSERT INTO event_stations (role, number, control_id, unit_id, problem) "
                                 "VALUES (?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''))"));
    query.addBindValue(StationRoleName(station.role));
    query.addBindValue(station.number);
    query.addBindValue(station.controlId);
    query.addBindValue(station.unitId);
    query.addBindValue(station.problem);
    return query.exec() ||
           fail(QCoreApplication::translate("Storage", "a station cannot be kept"), query.lastError().text());
}

// Deletes the old list, inserts the new one in the vector's order, rewrites the event row and
// commits. A failure after the transaction has begun leads to the rollback, which brings back the
// old stations and the old event together.
bool EventStations::replace(const EventInfo &event, const std::vector<EventStation> &stations,
                            const QDateTime &importedAt) {
    if (!ready_)
        return false;
    QSqlDatabase db = database_.connection();
    if (!db.transaction())
        return fail(QCoreApplication::translate("Storage", "the stations cannot be replaced"),
                    db.lastError().text());
    QSqlQuery query(db);
    bool done = query.exec(QStringLiteral("DELETE FROM event_stations")) ||
                fail(QCoreApplication::translate("Storage", "the stations cannot be replaced"),
                     query.lastError().text());
    // After the first failure && skips insert() for the remaining stations, so the error kept is
    // that of the station that failed.
    for (const EventStation &station : stations)
        done = done && insert(station);
    if (done) {
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO event (row_key, name, date, imported_at) "
                                     "VALUES (1, COALESCE(?, ''), COALESCE(?, ''), ?)"));
        query.addBindValue(event.name);
        // An invalid date gives a null text, which is kept as '' and read back by event() as an
        // invalid date.
        query.addBindValue(event.date.toString(Qt::ISODate));
        query.addBindValue(importedAt.toUTC().toString(Qt::ISODateWithMs));
        done = query.exec() || fail(QCoreApplication::translate("Storage", "the event cannot be kept"),
                                    query.lastError().text());
    }
    if (done && db.commit())
        return true;
    // The earlier steps have stored their own reason; just a failed commit still needs one.
    if (done)
        fail(QCoreApplication::translate("Storage", "the stations cannot be replaced"),
             db.lastError().text());
    db.rollback();
    return false;
}

// The new row gets the highest id, so the station comes last in stations(), until the next
// replace() deletes it with the rest.
bool EventStations::addClearing() {
    if (!ready_)
        return false;
    EventStation clearing;
    // Only the role is set; the other fields go in with the defaults of EventStation.
    clearing.role = StationRole::Clearing;
    return insert(clearing);
}

// A failed read returns an empty list, as an event without stations does, but leaves its reason in
// error().
std::vector<EventStation> EventStations::stations() const {
    std::vector<EventStation> found;
    if (!ready_)
        return found;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, role, number, control_id, unit_id, problem FROM event_stations "
                                   "ORDER BY id"))) {
        fail(QCoreApplication::translate("Storage", "the stations cannot be read"), query.lastError().text());
        return found;
    }
    while (query.next()) {
        EventStation s;
        s.id = query.value(0).toLongLong();
        s.role = roleFromName(query.value(1).toString());
        s.number = query.value(2).toLongLong();
        s.controlId = query.value(3).toString();
        s.unitId = query.value(4).toString();
        s.problem = query.value(5).toString();
        found.push_back(s);
    }
    return found;
}

// Without a row, or when the query fails, the caller gets a default EventInfo and no error is
// stored.
EventInfo EventStations::event() const {
    EventInfo event;
    if (!ready_)
        return event;
    QSqlQuery query(database_.connection());
    if (query.exec(QStringLiteral("SELECT name, date FROM event WHERE row_key = 1")) && query.next()) {
        event.name = query.value(0).toString();
        event.date = QDate::fromString(query.value(1).toString(), Qt::ISODate);
    }
    return event;
}

bool EventStations::setEvent(const EventInfo &event) {
    if (!ready_)
        return false;
    QSqlQuery query(database_.connection());
    // On a conflict just the name and date change: after an import at 10:00, renaming the event
    // leaves imported_at at 10:00. OR REPLACE would put a whole new row in its place and lose that
    // time. When there is no row yet, imported_at starts as ''.
    query.prepare(QStringLiteral("INSERT INTO event (row_key, name, date, imported_at) "
                                 "VALUES (1, COALESCE(?, ''), COALESCE(?, ''), '') "
                                 "ON CONFLICT (row_key) DO UPDATE SET name = excluded.name, date = excluded.date"));
    query.addBindValue(event.name);
    query.addBindValue(event.date.toString(Qt::ISODate));
    return query.exec() ||
           fail(QCoreApplication::translate("Storage", "the event cannot be kept"), query.lastError().text());
}

// The '' that setEvent() puts in a new row does not parse as a time, so an event that was set but
// not imported gives an invalid time here.
QDateTime EventStations::importedAt() const {
    if (!ready_)
        return QDateTime();
    QSqlQuery query(database_.connection());
    if (query.exec(QStringLiteral("SELECT imported_at FROM event WHERE row_key = 1")) && query.next())
        return QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
    return QDateTime();
}
