// hidapi's C functions over the simulated bus, and the station's side of the wire format.
#include "sim/SimDevice.h"

#include <algorithm>
#include <optional>
#include <span>
#include <thread>

namespace sim {
namespace {

constexpr std::size_t ReportSize = 64;
constexpr uint8_t ReportId = 0x3F;
constexpr uint8_t FrameStart = 0xFD;
constexpr uint8_t FrameEnd = 0xFE;
constexpr uint8_t ReadCell = 0x01;
constexpr uint8_t WriteCell = 0x02;
constexpr uint8_t Signal = 0x03;
constexpr std::size_t ShortReplySize = 5; // report ID, length, start, command, cell index

// The station's checksum: signed 8-bit addition, a sum of -256 folded to 0xFF.
uint8_t checksum(std::span<const uint8_t> data) {
    uint8_t sum = 0;
    for (const uint8_t b : data) {
        // Two signed bytes add up to between -256 and 254, and the cast keeps the low 8 bits. Only
        // 0x80 + 0x80 reaches -256, which the cast alone would turn into 0x00.
        const int s = static_cast<int8_t>(sum) + static_cast<int8_t>(b);
        sum = s == -256 ? 0xFF : static_cast<uint8_t>(s);
    }
    return sum;
}

// The data bytes of a well-formed output report: 3F len FD <data> cs FE, zeros after.
std::optional<std::span<const uint8_t>> commandData(std::span<const uint8_t> report) {
    if (report.size() != ReportSize || report[0] != ReportId)
        return std::nullopt;
    // The length counts start, data, checksum and end, so 4 means one data byte. Reading cell 5 is
    // 3F 05 FD 01 05 06 FE: a length of 5, the data 01 05 and their checksum 06. The length is
    // checked against the report before anything is sliced by it.
    const std::size_t carried = report[1];
    if (carried < 4 || 2 + carried > report.size())
        return std::nullopt;
    const auto frame = report.subspan(2, carried);
    const auto data = frame.subspan(1, carried - 3);
    if (frame.front() != FrameStart || frame.back() != FrameEnd || frame[carried - 2] != checksum(data))
        return std::nullopt;
    return data;
}

// The size is compared first, so data[0] is read only if it exists.
bool isCommand(std::span<const uint8_t> data, uint8_t code, std::size_t size) {
    return data.size() == size && data[0] == code;
}

Report cellReply(uint8_t code, uint8_t index, const Cell &cell) {
    const std::array<uint8_t, 6> data = {code, index, cell[0], cell[1], cell[2], cell[3]};
    // The 3 stands for start, checksum and end. The length byte is therefore 9 and the whole reply
    // 11 bytes, without padding up to the report size.
    Report reply = {ReportId, static_cast<uint8_t>(data.size() + 3), FrameStart};
    reply.insert(reply.end(), data.begin(), data.end());
    reply.push_back(checksum(data));
    reply.push_back(FrameEnd);
    return reply;
}

// The time a report spends on the wire, kept to the microsecond: the scheduler's sleep ends up to a few
// hundred microseconds late, so it sleeps short of the deadline and waits out the rest.
void wireTime(std::chrono::microseconds latency) {
    if (latency.count() <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::microseconds SchedulerSlack{300};
    const Clock::time_point deadline = Clock::now() + latency;
    // A latency of 1000 microseconds sleeps for 700 and spins for the rest; one of 300 or less
    // only spins.
    if (latency > SchedulerSlack)
        std::this_thread::sleep_until(deadline - SchedulerSlack);
    while (Clock::now() < deadline) {
    }
}

std::chrono::milliseconds saturatingSum(std::chrono::milliseconds a, std::chrono::milliseconds b) {
    // Compared by subtraction, because a + b could overflow before it was tested. Both must not be
    // negative.
    return a > Endless - b ? Endless : a + b;
}

} // namespace

void DeviceAccess::passWireTime(Bus &bus, const Station &station) {
    wireTime(station.latency_);
    bus.now_ += station.latency_;
}

// Nothing sleeps here: a time-out of 500 ms moves the bus's clock by 500 ms at once. An endless
// wait leaves the clock alone but is recorded as Endless, which makes the longest and the total
// wait Endless as well.
void DeviceAccess::waitEmpty(Bus &bus, Station &station, int timeoutMs) {
    const std::chrono::milliseconds wait = timeoutMs < 0 ? Endless : std::chrono::milliseconds(timeoutMs);
    if (wait != Endless)
        bus.now_ += wait;
    StationStats &stats = station.stats_;
    ++stats.emptyReads;
    stats.longestWait = std::max(stats.longestWait, wait);
    stats.totalWait = saturatingSum(stats.totalWait, wait);
}

// Returns the full length even for a report the station does not answer; the caller notices that
// only when its read comes back empty.
int DeviceAccess::write(Bus &bus, hid_device *handle, const unsigned char *data, size_t length) {
    if (!find(bus, handle) || handle->dead || !data)
        return -1;
    Station &station = *handle->station;
    // The count is checked here but runs down in answer(), once per cell exchange. With 2, two
    // exchanges go through and the next write, a signal included, finds the device gone. It is
    // reset so that it fires once.
    if (station.unplugAfter_ == 0) {
        station.unplugAfter_ = Forever;
        bus.detach(station);
        return -1;
    }
    passWireTime(bus, station);
    const std::span<const uint8_t> report(data, length);
    // Recorded before it is parsed, so malformed reports are kept too.
    if (bus.recording_)
        station.reports_.emplace_back(report.begin(), report.end());
    for (InputReport &reply : answer(station, handle, report))
        handle->inbound.push_back(std::move(reply));
    return static_cast<int>(length);
}

// The order of the steps matters: signals leave before the countdowns, faults are taken before the
// card is looked at, and the cell is written before the reply is built from it.
std::vector<InputReport> DeviceAccess::answer(Station &station, hid_device *handle,
                                              std::span<const uint8_t> report) {
    const auto command = commandData(report);
    if (!command)
        return {};
    // A beep is no exchange: it uses up no fault and no countdown.
    if (isCommand(*command, Signal, 2) && (*command)[1] == 0x01) {
        ++station.stats_.beeps;
        return {};
    }
    const bool write = isCommand(*command, WriteCell, 6);
    if (!write && !isCommand(*command, ReadCell, 2))
        return {};

    ++station.stats_.exchanges;
    // Checked before the countdown runs, so a count of 1 still lets this exchange reach the card
    // and takes the card away at the next one.
    if (station.removeCardAfter_ == 0) {
        station.removeCardAfter_ = Forever;
        station.removeCard();
    }
    for (int *countdown : {&station.unplugAfter_, &station.removeCardAfter_})
        if (*countdown > 0)
            --*countdown;

    const uint8_t index = (*command)[1];
    // Taken even if the card is absent or the index out of range, so such an exchange uses up a
    // fault as well.
    const std::vector<Fault> faults = takeFaults(station, index);
    const auto has = [&faults](Fault f) {
        return std::find(faults.begin(), faults.end(), f) != faults.end();
    };
    if (!station.hasCard_ || index >= CardCells)
        return {};

    Cell &cell = station.card_.cells[index];
    // With WriteIgnored the cell keeps its old bytes and the reply shows them, which is how the
    // caller can tell.
    if (write && !has(Fault::WriteIgnored)) {
        std::copy_n(command->begin() + 2, cell.size(), cell.begin());
        station.writtenCells_.push_back(index);
        ++station.stats_.cellWrites;
    }
    // Comes after the write: the cell may have changed although no reply says so.
    if (has(Fault::NoReply))
        return {};
    std::vector<InputReport> replies;
    // The earlier reply goes in front of the right one. On a new connection there is none to
    // repeat.
    if (has(Fault::RepeatedReply) && !handle->lastReply.empty())
        replies.push_back({handle->lastReply});
    // The reply names the next cell and carries that cell's bytes; after the last cell comes cell
    // 0.
    const uint8_t named = has(Fault::OtherCellReply) ? static_cast<uint8_t>((index + 1) % CardCells) : index;
    InputReport reply{
        cellReply(has(Fault::WrongEcho) ? WriteCell : (*command)[0], named, station.card_.cells[named])};
    // Cut after it was built, so the length byte still says 9 while only 5 bytes arrive.
    if (has(Fault::ShortReply))
        reply.bytes.resize(ShortReplySize);
    handle->lastReply = reply.bytes;
    replies.push_back(std::move(reply));
    // Held back, the first report holds back those behind it: all come after the exchange's own read.
    if (has(Fault::LateReply))
        replies.front().heldReads = 1;
    return replies;
}

std::vector<Fault> DeviceAccess::takeFaults(Station &station, int cell) {
    std::vector<Fault> taken;
    for (auto &active : station.faults_) {
        // A negative count never runs out; a positive one drops with each use, and at 0 the fault
        // is removed after the loop, since erasing inside it would invalidate the iteration.
        if (active.remaining != 0 && (active.cell == AnyCell || active.cell == cell)) {
            taken.push_back(active.fault);
            if (active.remaining > 0)
                --active.remaining;
        }
    }
    std::erase_if(station.faults_, [](const auto &active) { return active.remaining == 0; });
    return taken;
}

// The handle must be known to the bus: this dereferences it at once, so hid_read and
// hid_read_timeout look it up first.
int DeviceAccess::read(Bus &bus, hid_device *handle, unsigned char *data, size_t length, int timeoutMs) {
    if (handle->dead || !data)
        return -1;
    Station &station = *handle->station;
    // Only the front report is tested. One held for 1 read makes this read come back empty and is
    // delivered by the next.
    if (handle->inbound.empty() || handle->inbound.front().heldReads > 0) {
        // Nothing comes within the time-out; a late reply arrives just after it.
        if (!handle->inbound.empty())
            --handle->inbound.front().heldReads;
        waitEmpty(bus, station, timeoutMs);
        return 0;
    }
    // Reading costs wire time as writing does, so an answered exchange takes the latency twice.
    passWireTime(bus, station);
    const InputReport &next = handle->inbound.front();
    // A buffer that is too short gets the front of the report and the rest is dropped with it: 8
    // bytes of room for an 11-byte reply return 8.
    const std::size_t count = std::min(length, next.bytes.size());
    std::copy_n(next.bytes.begin(), count, data);
    handle->inbound.pop_front();
    return static_cast<int>(count);
}

} // namespace sim

using sim::Bus;
using sim::DeviceAccess;

extern "C" {

int hid_init(void) {
    Bus::instance().recordCall("hid_init");
    return 0;
}

int hid_exit(void) {
    Bus::instance().recordCall("hid_exit");
    return 0;
}

hid_device_info *hid_enumerate(unsigned short vendor_id, unsigned short product_id) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_enumerate");
    return DeviceAccess::enumerate(bus, vendor_id, product_id);
}

void hid_free_enumeration(hid_device_info *devs) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_free_enumeration");
    DeviceAccess::freeEnumeration(bus, devs);
}

hid_device *hid_open_path(const char *path) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_open_path");
    sim::Station *station = DeviceAccess::plugged(bus, path);
    if (!station) {
        // A null path becomes an empty one, because a std::string cannot be built from null.
        DeviceAccess::openFailed(bus, path ? path : "", "No such file or directory");
        return nullptr;
    }
    return DeviceAccess::open(bus, *station);
}

hid_device *hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t *) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_open");
    // The serial number is ignored; the first attached station with both ids is opened.
    for (sim::Station &station : bus.stations()) {
        if (station.attached() && station.vendorId() == vendor_id && station.productId() == product_id)
            return DeviceAccess::open(bus, station);
    }
    return nullptr;
}

int hid_set_nonblocking(hid_device *dev, int nonblock) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_set_nonblocking");
    if (!DeviceAccess::find(bus, dev))
        return -1;
    // Only hid_read goes by this flag; hid_read_timeout uses the time-out it is given.
    dev->nonblocking = nonblock != 0;
    return 0;
}

int hid_write(hid_device *dev, const unsigned char *data, size_t length) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_write");
    return DeviceAccess::write(bus, dev, data, length);
}

int hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_read_timeout");
    return DeviceAccess::find(bus, dev) ? DeviceAccess::read(bus, dev, data, length, milliseconds) : -1;
}

int hid_read(hid_device *dev, unsigned char *data, size_t length) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_read");
    if (!DeviceAccess::find(bus, dev))
        return -1;
    // Non-blocking means a time-out of 0. A blocking read with nothing to deliver also returns 0
    // at once, with an endless wait recorded, so a test does not hang.
    return DeviceAccess::read(bus, dev, data, length, dev->nonblocking ? 0 : -1);
}

void hid_close(hid_device *dev) {
    Bus &bus = Bus::instance();
    bus.recordCall("hid_close");
    DeviceAccess::close(bus, dev);
}

const wchar_t *hid_error(hid_device *dev) {
    Bus &bus = Bus::instance();
    if (!dev)
        return bus.lastOpenError().c_str();
    // A closed handle is no longer found, an unplugged one is found but dead; both give the same
    // text.
    const hid_device *open = DeviceAccess::find(bus, dev);
    return open && !open->dead ? L"Success" : L"No such device";
}

} // extern "C"
