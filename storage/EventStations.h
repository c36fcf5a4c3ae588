#pragma once

#include "storage/KeptTables.h"

#include "model/EventStation.h"

#include <QDateTime>
#include <QString>

#include <vector>

class Database;

// The stations of the imported course and the event they belong to, kept in the local database. An import
// replaces the list whole, in one transaction. Runs on an open Database; when a statement fails, the call
// says so and error() tells why.
class EventStations : public KeptTables {
public:
    explicit EventStations(Database &database);

    // Replaces the list and the event with those of a course imported at `importedAt`.
    bool replace(const EventInfo &event, const std::vector<EventStation> &stations, const QDateTime &importedAt);
    // Adds one more Clearing station to the list.
    bool addClearing();
    // The stations in their order, with their ids.
    std::vector<EventStation> stations() const;

    // The event's name and date; empty when neither was imported nor set.
    EventInfo event() const;
    bool setEvent(const EventInfo &event);
    // When the list was imported; invalid when none was.
    QDateTime importedAt() const;

private:
    bool insert(const EventStation &station);
};
