/*
 * Looks up one setting through a database object that lives only for this call; a failure at any
 * step gives a null string.
 */
#include "storage/KeptSettingAtStart.h"

#include "storage/Database.h"

#include <QSqlQuery>

QString KeptSettingAtStart(const QString &databaseFile, const QString &name) {
    Database database(databaseFile, Database::Access::ReadOnly);
    if (!database.isOpen())
        return {};
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toString();
}
