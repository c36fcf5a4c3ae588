#include "storage/ReadOutCards.h"

#include "model/CardIdentity.h"
#include "storage/Database.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The read_out_cards table's layout, kept in schema_versions under "read_out_cards". The key column has
// held the identity's text since cell 3 joined cell 1; the layout is the same.
constexpr int SchemaVersion = 1;

} // namespace

ReadOutCards::ReadOutCards(Database &database) : database_(database) {
    if (!database_.isOpen())
        return;
    QSqlQuery query(database_.connection());
    // The card is the key: a lookup is one search of its index.
    ready_ = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS read_out_cards ("
                                       "card TEXT PRIMARY KEY, read_out TEXT NOT NULL) WITHOUT ROWID")) &&
             Database::keepSchemaVersion(query, QStringLiteral("read_out_cards"), SchemaVersion);
}

bool ReadOutCards::contains(const CardIdentity &card) const {
    return readOutAt(card).isValid();
}

bool ReadOutCards::record(const CardIdentity &card, const QDateTime &when) {
    if (!ready_)
        return false;
    // Losing the latest row to a power cut costs one question more, never a wiped card.
    const Database::UnsyncedCommits unsynced(database_);
    QSqlQuery query(database_.connection());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO read_out_cards (card, read_out) VALUES (?, ?)"));
    query.addBindValue(card.text());
    query.addBindValue(when.toString(Qt::ISODateWithMs));
    return query.exec();
}

QDateTime ReadOutCards::readOutAt(const CardIdentity &card) const {
    if (!ready_)
        return {};
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT read_out FROM read_out_cards WHERE card = ?"));
    query.addBindValue(card.text());
    if (!query.exec() || !query.next())
        return {};
    return QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
}
