#include "storage/KeptSettings.h"

#include "storage/Database.h"

#include <QSqlQuery>

KeptSettings::KeptSettings(Database &database) : database_(database) {
    ready_ = database_.isOpen() &&
             QSqlQuery(database_.connection())
                 .exec(QStringLiteral(
                     "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)"));
}

QString KeptSettings::value(const QString &name, const QString &defaultValue) const {
    if (!ready_)
        return defaultValue;
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toString() : defaultValue;
}

bool KeptSettings::setValue(const QString &name, const QString &value) {
    if (!ready_)
        return false;
    QSqlQuery query(database_.connection());
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO settings (name, value) VALUES (?, COALESCE(?, ''))"));
    query.addBindValue(name);
    query.addBindValue(value);
    return query.exec();
}
