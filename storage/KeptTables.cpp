/*
 * Makes a list's tables once, on construction, and leaves the result in ready_ and error_ for the
 * derived classes to test and report.
 */
#include "storage/KeptTables.h"

#include "storage/Database.h"

#include <QSqlError>
#include <QSqlQuery>

KeptTables::KeptTables(Database &database, const Layout &layout) : database_(database) {
    if (!database_.isOpen()) {
        error_ = database_.error();
        return;
    }
    if (database_.isReadOnly() && layout.readOnlyReadsAsItIs) {
        ready_ = true;
        return;
    }
    QSqlQuery query(database_.connection());
    ready_ = true;
    // The first failure stops the chain, so lastError() below belongs to the statement that
    // failed.
    for (const QString &statement : layout.statements)
        ready_ = ready_ && query.exec(statement);
    ready_ = ready_ && Database::keepSchemaVersion(query, layout.family, layout.version);
    if (!ready_)
        fail(layout.notKept, query.lastError().text());
}

bool KeptTables::fail(const QString &what, const QString &why) const {
    error_ = QStringLiteral("%1 (%2)").arg(what, why);
    return false;
}
