#pragma once

#include "model/LinkReport.h"
#include "model/Wording.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// How one station operation ended: success, or the reason it failed, told from the facts the device
// layer reported for its open and exchanges. The outcome line, the operation journal and the tests all
// read it from here.

enum class Operation {
    SetUnit,
    CardCheck,
    NumberWrite,
    CardFormat,
    ActiveModeOn,
    ActiveModeOff,
    ResetBatteryCheck,
    SimpleRead,
    SimpleWrite,
    Beep,
    ReaderCycle,
};

enum class Reason {
    None,             // success
    NoStation,        // no master station is plugged in
    OpenFailed,       // a station is there but could not be opened (systemReason says why)
    StationBusy,      // another operation holds the station
    NoCard,           // the first exchange got no reply: no card lies on the station
    CardTakenAway,    // after good exchanges, no reply at `cell` and none after it
    NoReply,          // no reply at `cell`, though the station answered afterwards
    ForeignReply,     // the reply at `cell` belonged to another command or cell
    ReadBackDiffers,  // `cell` read back `readBack` instead of `expected`
    StationUnplugged, // a write or read on the station failed at `cell`
    BeepNotTaken,     // the signal report could not be written (systemReason: the system's words)
    NumberOutOfRange, // the number does not fit its cell; nothing was sent
    PunchesUnread,    // the operator kept a card whose punches were never read out; nothing was written
};

// What the operation was asked to do; fields that do not apply stay empty.
struct OperationParameters {
    QString role;                          // Set Unit: "Control", "Clearing", "Start" or "Finish"
    std::optional<qint64> number;          // Set Unit: control number; Write: competitor number
    QString targetTime;                    // Set Unit: the time the card sets, "HH:mm:ss"
    std::optional<int> cell;               // simple Read and Write: the cell
    QString value;                         // simple Read: the value read
    std::optional<int> punches;            // Check and reader cycle: punch records found
    std::optional<bool> clockSynchronized; // Set Unit: the PC clock was known to be synchronized; empty: unknown
    std::optional<qint64> clockErrorMs;    // Set Unit: the PC clock's estimated error, when known
};

struct OperationOutcome {
    Operation operation = Operation::CardCheck;
    Reason reason = Reason::None;
    int cell = -1;        // where it failed, for the reasons that name a cell
    QString expected;     // ReadBackDiffers
    QString readBack;     // ReadBackDiffers
    QString systemReason; // OpenFailed
    OperationParameters parameters;
    QDateTime started;
    qint64 durationMs = 0;

    bool succeeded() const { return reason == Reason::None; }
};

// One exchange of an operation as the device layer reported it; a verification read also carries the
// value it had to find.
struct ExchangeFact {
    LinkReport link;
    std::optional<QString> expected;
    QString readBack;
};

// The reason a failed operation failed, from the open's fact and its exchanges in order. A time-out on
// the operation's first exchange means no card; after good exchanges the card was taken away, unless
// the station answered a later exchange (then that cell got no reply).
OperationOutcome FailureFrom(Operation operation, const LinkReport &open, const std::vector<ExchangeFact> &exchanges);

// The operation's name as the journal and its export write it ("Set Unit", "Write", ...); the journal's
// filter finds the kept name.
QString OperationName(Operation operation, Wording wording = Wording::kept());
// The reason in words ("no card on the station", "read back 01020304 instead of 05060708 at cell 6").
QString ReasonText(const OperationOutcome &outcome, Wording wording = Wording::kept());
// The text of the outcome line: what was done, or what was not and why.
QString OutcomeText(const OperationOutcome &outcome, Wording wording = Wording::kept());
// The line's text while the operation runs, in the operator's language.
QString RunningText(Operation operation, const OperationParameters &parameters);
