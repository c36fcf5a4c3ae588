#pragma once

#include "event/IofFileGuard.h"
#include "model/EventEntry.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reads the entries of an event from an IOF XML 3.0 StartList or EntryList: each person's name, class,
// organisation, start time and the numbers that find them at readout: every ControlCard (whatever its
// punchingSystem), else the BibNumber. A number is kept in decimal without leading zeros. The file is read
// through IofFileGuard: no DTD or entity is ever loaded; files too large, too deep or with too many
// entries are refused.
namespace EntryListReader {

constexpr int MaxEntries = 100000;

struct EntryList {
    bool ok = false;
    QString error; // why the file cannot be used, in words; empty when ok
    QString eventName;
    std::vector<EventEntry> entries; // in the file's order
};

EntryList Read(const QByteArray &xml);
EntryList ReadFile(const QString &path);

// The classes the entries are in (by Id, else by name).
int ClassCount(const std::vector<EventEntry> &entries);
// The numbers that find more than one entry, in ascending order.
QStringList SharedNumbers(const std::vector<EventEntry> &entries);
// "<N> entries in <C> classes from <event name>", and ", <D> cards given to two entries" when any.
QString Summary(const EntryList &list);

} // namespace EntryListReader
