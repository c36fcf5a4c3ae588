#pragma once

#include <QString>

// The fact that the latest station open or exchange established; the operations turn it into a reason.
enum class LinkResult {
    Ok,           // the exchange got the reply that belongs to it (or the open succeeded)
    NoStation,    // no master station in the enumeration
    OpenFailed,   // a master station is there but could not be opened (systemReason says why)
    WriteFailed,  // hid_write failed (station unplugged)
    TimedOut,     // no reply within the read time-out (no card on the station, card taken away, no answer)
    ForeignReply, // a reply came but did not belong to this command (other cell, wrong command, too short)
    ReadFailed,   // hid_read_timeout reported an error (station unplugged)
};

struct LinkReport {
    LinkResult result = LinkResult::Ok;
    int cell = -1;        // the cell index the command named; -1 for an open or the signal
    QString systemReason; // OpenFailed: the system's words (for example "Permission denied")
};
