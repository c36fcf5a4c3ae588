#pragma once

// The simulated master station: an emulated USB bus behind hidapi's C API (hid_enumerate, hid_open_path,
// hid_write, hid_read_timeout, ...), so that the real device code runs byte for byte against it. Tests and
// the trainer drive it through this control API. Everything runs on the caller's thread.
//
// Time: the bus keeps its own clock. A report's wire time (the latency, when one is set) passes on it and
// in real time; a read that gets nothing waits its whole time-out on it only, so tests stay fast and still
// see how long the program would have waited. A read that would block (time-out -1, or hid_read on a
// blocking handle) counts as a wait without end.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct hid_device_;
struct hid_device_info;

namespace sim {

constexpr uint16_t MasterVendorId = 0x2047;
constexpr uint16_t MasterProductId = 0x0301;
constexpr int CardCells = 64;
constexpr int Forever = -1;
constexpr int AnyCell = -1;
// The recorded length of a read that would have blocked until a report came.
constexpr std::chrono::milliseconds Endless = std::chrono::milliseconds::max();

using Cell = std::array<uint8_t, 4>;
using Report = std::vector<uint8_t>;

// The station's answers (input reports, report ID first, exactly these bytes):
//   read of cell i   3F 09 FD 01 i b0 b1 b2 b3 cs FE
//   write of cell i  3F 09 FD 02 i b0 b1 b2 b3 cs FE   (after storing b0..b3)
//   signal 03 01     no answer; counts a beep
// A report that is not 64 bytes, or whose frame, checksum or command is malformed, gets no answer; nor
// does a cell above 63, nor any read or write while no card lies on the station.

// A chip card: 64 cells of four bytes. Without a card on it the station answers no read or write.
struct Card {
    std::array<Cell, CardCells> cells{};

    // Sets a cell from its eight hexadecimal digits, first byte first ("05020000").
    void set(int index, const std::string &hex8);
    // The cell as eight uppercase hexadecimal digits.
    std::string text(int index) const;
};

// What a station does wrong, for the exchanges it applies to.
enum class Fault {
    // The command is carried out (a write stores) but no input report comes back.
    NoReply,
    // The reply is cut after the cell index: no cell bytes.
    ShortReply,
    // The reply's command byte is 0x02 instead of the command sent.
    WrongEcho,
    // The exchange's own read gets nothing (it waits its time-out); the next read gets the reply. With a
    // repeated reply, both come late: two reports queued for the next command.
    LateReply,
    // A write answers as usual but does not store.
    WriteIgnored,
    // The reply names the next cell (63 wraps to 0) and carries that cell's bytes.
    OtherCellReply,
    // The connection's previous reply comes again, ahead of this command's own (the first exchange of a
    // connection has none to repeat).
    RepeatedReply,
};

struct StationStats {
    int opens = 0;      // successful opens of this station (hid_open_path, hid_open)
    int closes = 0;     // hid_close calls on its handles
    int exchanges = 0;  // well-formed read and write commands received (not the signal)
    int beeps = 0;      // signal reports received
    int cellWrites = 0; // cells actually stored
    // Reads on this station's handles that got nothing, and the time they waited on the bus's clock.
    int emptyReads = 0;
    std::chrono::milliseconds longestWait{0}; // Endless when a read would have blocked
    std::chrono::milliseconds totalWait{0};   // Endless when a read would have blocked
};

class Station {
public:
    // Card on the station.
    void layCard(const Card &card = Card{});
    void removeCard();
    bool hasCard() const { return hasCard_; }
    Card &card() { return card_; }
    const Card &card() const { return card_; }
    // Cells written since the card was laid, in order of writing (indexes, repeats included).
    const std::vector<int> &writtenCells() const { return writtenCells_; }

    // Faults. A fault applies to the exchanges that touch `cell` (AnyCell: all), `count` times
    // (Forever: until cleared).
    void setFault(Fault fault, int cell = AnyCell, int count = Forever);
    void clearFaults();
    // While set, opening the station fails; hid_error(NULL) then gives `reason` as hidapi words it.
    void setOpenFails(bool fails, std::string reason = "Permission denied") {
        openFails_ = fails;
        openFailReason_ = std::move(reason);
    }
    // After this many further exchanges the station is unplugged, or its card taken away: the unplug
    // happens when the next report is written to it (that write fails), the card goes just before the
    // next exchange. 0 means before the next one.
    void unplugAfter(int exchanges) { unplugAfter_ = exchanges; }
    void removeCardAfter(int exchanges) { removeCardAfter_ = exchanges; }
    // Time each report takes on the wire, written or read (a full-speed round trip is two of them).
    void setLatency(std::chrono::microseconds perReport) { latency_ = perReport; }

    // What the host sent: every output report exactly as written (report ID first).
    const std::vector<Report> &reportsWritten() const { return reports_; }
    const StationStats &stats() const { return stats_; }
    bool isOpen() const { return openHandles_ > 0; }
    int openHandles() const { return openHandles_; }

    uint16_t vendorId() const { return vendor_; }
    uint16_t productId() const { return product_; }
    const std::string &path() const { return path_; }
    bool attached() const { return attached_; }

private:
    friend class Bus;
    friend struct DeviceAccess;

    uint16_t vendor_ = MasterVendorId;
    uint16_t product_ = MasterProductId;
    std::string path_;
    bool attached_ = true;
    bool hasCard_ = false;
    Card card_;
    std::vector<int> writtenCells_;
    struct ActiveFault {
        Fault fault;
        int cell;
        int remaining;
    };
    std::vector<ActiveFault> faults_;
    bool openFails_ = false;
    std::string openFailReason_;
    int unplugAfter_ = Forever;
    int removeCardAfter_ = Forever;
    std::chrono::microseconds latency_{0};
    std::vector<Report> reports_;
    StationStats stats_;
    int openHandles_ = 0;
};

// The emulated USB bus with its HID devices, in the order hid_enumerate lists them.
class Bus {
public:
    static Bus &instance();
    Bus();
    ~Bus();
    Bus(const Bus &) = delete;
    Bus &operator=(const Bus &) = delete;

    // Removes every device and forgets all traffic; handles still open become dead.
    void reset();
    // Plugs in a device; a master station by default. The path is made up when empty.
    Station &attach(uint16_t vendor = MasterVendorId, uint16_t product = MasterProductId,
                    std::string path = {});
    // Unplugs a device: open handles fail from now on, and it leaves the enumeration.
    void detach(Station &station);
    // Plugs an unplugged device back in, at the end of the enumeration.
    void reattach(Station &station);

    std::deque<Station> &stations() { return stations_; }
    // The first attached master station, or nullptr.
    Station *master();
    // Every hidapi call made, by name ("hid_enumerate", "hid_open_path", ...), in order.
    const std::vector<std::string> &calls() const { return calls_; }
    int openHandles() const;
    // Device lists returned by hid_enumerate and not yet freed.
    int enumerationsOutstanding() const { return static_cast<int>(enumerations_.size()); }
    void recordCall(const char *name);
    // The bus's clock: wire time and the time-outs of reads that got nothing, since the last reset.
    std::chrono::microseconds now() const { return now_; }
    // Whether calls and written reports are kept (on after reset); benchmarks turn it off.
    void setRecording(bool on) { recording_ = on; }
    // What hid_error(NULL) gives: the failure of the latest open, "Success" when it succeeded.
    const std::wstring &lastOpenError() const { return lastOpenError_; }

private:
    friend struct DeviceAccess;
    struct Enumeration;

    std::deque<Station> stations_;
    std::vector<Station *> plugged_; // attached stations, in enumeration order
    std::vector<std::unique_ptr<hid_device_>> handles_;
    std::vector<std::unique_ptr<Enumeration>> enumerations_;
    std::vector<std::string> calls_;
    int nextPath_ = 0;
    bool recording_ = true;
    std::wstring lastOpenError_ = L"Success";
    std::chrono::microseconds now_{0};
};

} // namespace sim
