/*
 * Guards the window's one station connection through the form's stationInUse_ flag: only the
 * session that set it closes the station and clears it.
 */
#include "app/StationSession.h"

#include "app/Unit1.h"

StationSession::StationSession(TForm1 &form) : form_(form) {
    if (form_.stationInUse_)
        return;
    form_.stationInUse_ = true;
    active_ = true;
    form_.OpenStation();
}

StationSession::~StationSession() {
    close();
}

void StationSession::close() {
    if (!active_)
        return;
    form_.CloseStation();
    form_.stationInUse_ = false;
    active_ = false;
}
