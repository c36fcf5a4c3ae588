#pragma once

#include "model/OperationOutcome.h"

#include <QString>

#include <functional>

class Station;

// The last cell an operation used, as the simple commands' fields show it.
struct CellTrace {
    QString cellToRead;   // index text of the last cell read
    QString valueRead;    // what it gave: eight digits, or a short or empty text after a bad reply
    QString cellToWrite;  // index text of the last cell written; empty while none was
    QString valueToWrite; // the value meant for it
};

// The cell commands as the card operations use them, inside a connection the operation holds: a read
// returns the cell's value text, a write is verified by reading the cell back.
class CardCells {
public:
    struct Listener {
        // After every exchange: its fact, and the trace as it stands.
        std::function<void(const ExchangeFact &, const CellTrace &)> exchanged;
        // After each read that got its reply and after each write: the window's events may run.
        std::function<void()> pump;
        // Asked before each exchange: true ends the operation there, with nothing more sent.
        std::function<bool()> cancelled;
    };

    explicit CardCells(Station &station, Listener listener = {});

    // The value text of `cell`; a bad reply, or a cancelled operation, gives an empty or short text.
    QString read(int cell);
    // Writes `value` into `cell` and reads it back; true when the cell reads exactly `value`.
    bool writeVerified(int cell, const QString &value);

    const CellTrace &trace() const { return trace_; }

private:
    QString readExpecting(int cell, std::optional<QString> expected);
    bool cancelled() const { return listener_.cancelled && listener_.cancelled(); }
    void tell(const ExchangeFact &fact);

    Station &station_;
    Listener listener_;
    CellTrace trace_;
};
