#pragma once
#include "model/TimeSource.h"

#include <QDateTime>
#include <QString>

class Database;

// The cards this installation has read out whole, by their identity: the eight hexadecimal digits of
// cell 1 (the time the card was written). Runs on an open Database; without one it knows no card and
// keeps nothing.
class ReadOutCards {
public:
    explicit ReadOutCards(Database &database);

    bool isReady() const { return ready_; }

    // Notes `card` as read out at `when` (a card read again keeps the latest time); false when it could
    // not be kept.
    bool record(const QString &card, const QDateTime &when = TimeSource::Now());
    // Whether `card` was read out here; one lookup on the table's key.
    bool contains(const QString &card) const;
    // When `card` was last read out; invalid when never.
    QDateTime readOutAt(const QString &card) const;

private:
    Database &database_;
    bool ready_ = false;
};
