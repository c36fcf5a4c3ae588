#pragma once

class TForm1;

// One station connection, held for the length of an operation. Only one operation holds the connection
// at a time: a session started while another is open is inactive and the operation does nothing.
//
//     StationSession session(*this);
//     if (!session.active())
//         return;            // another operation holds the station
//     ... cell commands with this operation's sender ...
//     session.close();       // CloseStation, before the success beep
//     if (ok)
//         StationBeep();
class StationSession {
public:
    // Opens the station (OpenStation) unless another operation holds the connection.
    explicit StationSession(TForm1 &form);
    // Closes the connection if it is still open.
    ~StationSession();
    StationSession(const StationSession &) = delete;
    StationSession &operator=(const StationSession &) = delete;

    bool active() const { return active_; }
    // CloseStation and release the connection for other operations.
    void close();

private:
    TForm1 &form_;
    bool active_ = false;
};
