/*
 * Claims the station through its `inUse_` flag; the session is active even if opening fails, and
 * only an active session releases the claim.
 */
#include "device/StationSession.h"

#include "device/Station.h"

StationSession::StationSession(Station &station) : station_(station) {
    if (station_.inUse_)
        return;
    station_.inUse_ = true;
    active_ = true;
    station_.open();
}

StationSession::~StationSession() {
    close();
}

void StationSession::close() {
    if (!active_)
        return;
    station_.close();
    station_.inUse_ = false;
    active_ = false;
}
