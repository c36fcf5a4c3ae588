#pragma once

#include "device/CommandFrame.h"
#include "model/LinkReport.h"

#include <QString>

#include <cstdint>
#include <memory>

// The master station on the USB bus: its connection, one command at a time, and the fact that the latest
// open, exchange or beep established. Every hidapi result is checked; what went wrong is a LinkResult
// with, where hidapi says it, the system's words.
struct hid_device_;

class Station {
public:
    Station() = default;
    ~Station();
    Station(const Station &) = delete;
    Station &operator=(const Station &) = delete;

    // Opens the first master station of the enumeration; a second one is never tried, even when the first
    // cannot be opened. False when none opens: latest() says why.
    bool open();
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    // Sends one command (the data bytes, code first) and reads the reply within the time-out. Returns the
    // reply text, empty without a reply or a connection. Stale reports are drained first.
    QString exchange(const uint8_t *data, int n);
    // The cell's value as eight hex digits; empty or short when no reply to this very read came.
    QString readCell(uint8_t cell);
    // Writes the four bytes of an eight-digit value text; the reply is not examined.
    void writeCell(uint8_t cell, const QString &value);
    // Writes the signal report. False when there is no connection or the station did not take it.
    bool beep();

    const LinkReport &latest() const { return latest_; }
    // The command under way inside exchange(); null between exchanges.
    const TUniCommand *currentCommand() const { return current_.get(); }

    // One connection at a time: a StationSession claims the station for an operation.
    bool inUse() const { return inUse_; }

private:
    friend class StationSession;

    hid_device_ *handle_ = nullptr; // hidapi's device: only device/ sees its functions
    LinkReport latest_;
    std::unique_ptr<TUniCommand> current_;
    bool inUse_ = false;
};
