#pragma once

class Station;

// One station connection, held for the length of an operation. Only one operation holds the connection
// at a time: a session started while another is open is inactive and the operation does nothing.
//
//     StationSession session(station);
//     if (!session.active())
//         return;            // another operation holds the station
//     ... cell commands ...
//     session.close();       // before the success beep
class StationSession {
public:
    // Opens the station unless another operation holds the connection.
    explicit StationSession(Station &station);
    // Closes the connection if it is still open.
    ~StationSession();
    StationSession(const StationSession &) = delete;
    StationSession &operator=(const StationSession &) = delete;

    bool active() const { return active_; }
    // Closes the station and releases it for other operations.
    void close();

private:
    Station &station_;
    bool active_ = false;
};
