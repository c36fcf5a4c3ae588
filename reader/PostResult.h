#pragma once

#include <QString>

// How one result post ended: what the host's answer (or its absence) said, for the reply view and for
// whatever keeps track of the results sent.
struct PostResult {
    enum class Kind {
        Delivered,       // HTTP 2xx (also when the reply body was cut at 1 MiB: the status line said 2xx)
        HttpError,       // HTTP status >= 300 that is not a followed redirect (httpStatus holds it)
        NoConnection,    // refused, host not found, connection dropped before any status
        TimedOut,        // the 30 s total deadline passed
        TooLarge,        // the reply body passed 1 MiB before a status decided it (non-2xx or none)
        BadAddress,      // not an http/https address naming a host: nothing was sent
        RedirectRefused, // a redirect to another scheme, host or port: not followed
    };
    Kind kind;
    int httpStatus = 0;    // 0 when no status line came
    QString reason;        // short human text in English, as the results journal keeps it
    QString shownReason{}; // the same in the operator's language, for the error page and the results line
};
