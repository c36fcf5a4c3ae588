#pragma once

#include <QString>

class Database;
class OperationJournal;

// The line after "Write" once the event's entries are kept: whose card the number makes it ("Written: 101,
// Anna Berg, W21"), or that the number is not in the entries; and a warning when the number went to
// another card since the entries came in, since two cards with one number mix up results. `journal`
// holds this write already. Empty when no entries are kept.
struct WrittenNumber {
    QString text;
    bool warning = false; // the number was written before since the entries came in
};
WrittenNumber WrittenNumberOf(qint64 number, Database &database, const OperationJournal &journal);
