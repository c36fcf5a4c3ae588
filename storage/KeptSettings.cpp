/*
 * Keeps text settings in one table and remembers in kept_ what is known to be stored there.
 * value() fills that cache, setValue() compares with it to save a write, and notKept_ holds each
 * name whose last write failed until a write of it succeeds.
 */
#include "storage/KeptSettings.h"

#include "storage/Database.h"

#include <QSqlError>
#include <QSqlQuery>

KeptSettings::KeptSettings(Database &database) : database_(database) {
    if (!database_.isOpen()) {
        error_ = database_.error();
        return;
    }
    QSqlQuery query(database_.connection());
    ready_ = query.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    if (!ready_)
        error_ = query.lastError().text();
}

QString KeptSettings::value(const QString &name, const QString &defaultValue) const {
    if (!ready_)
        return defaultValue;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return defaultValue;
    const QString kept = query.value(0).toString();
    kept_.insert(name, kept);
    return kept;
}

bool KeptSettings::setValue(const QString &name, const QString &value) {
    if (!ready_)
        return false;
    const auto known = kept_.constFind(name);
    if (known != kept_.constEnd() && *known == value)
        return true;
    QSqlQuery query(database_.connection());
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO settings (name, value) VALUES (?, COALESCE(?, ''))"));
    query.addBindValue(name);
    query.addBindValue(value);
    if (!query.exec()) {
        error_ = query.lastError().text();
        // Suppose "A" is stored and writing "B" fails. Setting "A" again must then reach the
        // database and clear notKept_; with the cache entry left in place, setValue() would return
        // early and allKept() would stay false.
        kept_.remove(name);
        notKept_.insert(name);
        return false;
    }
    kept_.insert(name, value);
    notKept_.remove(name);
    return true;
}
