#pragma once

#include "storage/KeptTables.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class Database;

// A slip waiting for the receipt printer: its text as the receipts layer wrote it, for one result.
struct QueuedSlip {
    qint64 id = 0; // grows with each slip: older slips have smaller ids
    qint64 resultId = 0;
    QString content;
    QDateTime queuedAt;
    int attempts = 0;  // prints of it that failed
    QString lastError; // why the latest print failed
};

// The slips not yet printed, kept in the local database so that they outlive a restart, with the readouts
// whose slip was queued. A readout queues its slip once: its key is kept after the slip is printed (its
// text is not). The waiting slips are bounded: beyond the limit the oldest are dropped. Runs on an open
// Database; when a statement fails, the call says so and error() tells why. Its commits do not wait for
// the disk: a slip lost in a power cut costs less than a reader cycle kept waiting.
class ReceiptQueue : public KeptTables {
public:
    static constexpr int DefaultLimit = 100;

    explicit ReceiptQueue(Database &database, int limit = DefaultLimit);

    int limit() const { return limit_; }

    struct Added {
        qint64 id = 0;              // the new slip; 0 when none was queued
        bool alreadyQueued = false; // the readout's slip was queued before: nothing new
        int dropped = 0;            // the oldest waiting slips dropped to keep within the limit
    };
    // Queues a slip of result `resultId`. With a readout key, only once for that key; without one (a slip
    // asked for again), always.
    Added add(qint64 resultId, const QString &readoutKey, const QString &content, const QDateTime &at);

    std::optional<QueuedSlip> oldestWaiting() const;
    // The waiting slips, oldest first.
    std::vector<QueuedSlip> waiting() const;
    int waitingCount() const;
    // Whether a slip was queued for the readout.
    bool knowsReadout(const QString &readoutKey) const;

    bool markPrinted(qint64 id, const QDateTime &at);
    // A failed print: counted, with its reason; the slip keeps waiting.
    bool markNotPrinted(qint64 id, const QString &reason);
    // The operator gives up on the waiting slips; their readouts stay known. The number dropped, or -1.
    int dropWaiting();

private:
    int dropBeyondLimit();

    int limit_;
};
