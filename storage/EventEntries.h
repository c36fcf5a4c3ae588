#pragma once

#include "storage/KeptTables.h"

#include "model/EventEntry.h"

#include <QDateTime>
#include <QString>

#include <vector>

class Database;

// The entries of the event (from a start or entry list), kept in the local database. An import replaces
// them whole, in one transaction. Runs on an open Database; when a statement fails, the call says so and
// error() tells why.
class EventEntries : public KeptTables {
public:
    explicit EventEntries(Database &database);

    // Replaces the entries with those of a list of `eventName` imported at `importedAt`.
    bool replace(const QString &eventName, const std::vector<EventEntry> &entries, const QDateTime &importedAt);
    // The entries in the list's order, with their ids.
    std::vector<EventEntry> entries() const;
    int count() const;
    // The event the entries were imported from; empty when none were.
    QString eventName() const;
    // When the entries were imported; invalid when none were.
    QDateTime importedAt() const;
};
