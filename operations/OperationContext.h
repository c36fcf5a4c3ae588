#pragma once

#include "cards/CardCells.h"
#include "model/OperationOutcome.h"

#include <QString>

#include <functional>

class OperationJournal;
class Station;

// What the program around the station operations hears from them. Each may be left empty.
struct OperationListener {
    // An operation is under way (told before its first exchange, unless it runs quietly).
    std::function<void(const QString &)> running;
    // How an operation ended; the journal keeps it right after.
    std::function<void(const OperationOutcome &)> ended;
    // The last cell an operation used, after each exchange.
    std::function<void(const CellTrace &)> cellUsed;
    // Between exchanges: the program's events may run.
    std::function<void()> pump;
    // Asked before each exchange: true ends the running operation there, with nothing more sent.
    std::function<bool()> cancelled;
};

// What every station operation works with: the master station, the journal that keeps each outcome (a
// provider, so that the journal can be opened when first needed; null keeps nothing) and the listener.
struct OperationContext {
    explicit OperationContext(Station &s) : station(s) {}

    Station &station;
    std::function<OperationJournal *()> journal;
    OperationListener listener;
};
