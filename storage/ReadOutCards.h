#pragma once
#include "model/TimeSource.h"

#include <QDateTime>
#include <QString>

struct CardIdentity;
class Database;

// The cards this installation has read out whole, by their identity: cell 1 (the time the card was
// written) and cell 3 (its number) together, kept as CardIdentity::text(). A row an older version kept
// holds cell 1 alone and matches no identity: such a card is asked about again. Runs on an open
// Database; without one it knows no card and keeps nothing.
class ReadOutCards {
public:
    explicit ReadOutCards(Database &database);

    bool isReady() const { return ready_; }

    // Notes `card` as read out at `when` (a card read again keeps the latest time); false when it could
    // not be kept.
    bool record(const CardIdentity &card, const QDateTime &when = TimeSource::Now());
    // Whether `card` was read out here; one lookup on the table's key.
    bool contains(const CardIdentity &card) const;
    // When `card` was last read out; invalid when never.
    QDateTime readOutAt(const CardIdentity &card) const;

private:
    Database &database_;
    bool ready_ = false;
};
