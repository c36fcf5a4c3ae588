#include "device/Station.h"

#include <hidapi.h>

#include "model/HexDigits.h"

#include <QScopeGuard>

#include <array>

namespace {
bool isMasterStation(const hid_device_info &device) {
    return device.vendor_id == StationProtocol::VendorId && device.product_id == StationProtocol::ProductId;
}

// hidapi's words for the latest failure on `device` (null: of the latest open or enumeration); empty
// when it has none.
QString hidErrorText(hid_device *device) {
    const wchar_t *text = hid_error(device);
    return text ? QString::fromWCharArray(text) : QString();
}

// Opens the first master station in the enumeration. Null when none opens; `report` says why. An
// enumeration that fails finds no station, with hidapi's words for it.
hid_device *openFirstMasterStation(LinkReport &report) {
    hid_device_info *const devices = hid_enumerate(0, 0);
    const auto freeDevices = qScopeGuard([devices] {
        if (devices)
            hid_free_enumeration(devices);
    });
    for (const hid_device_info *device = devices; device; device = device->next) {
        if (!isMasterStation(*device))
            continue;
        hid_device *const handle = hid_open_path(device->path);
        if (!handle)
            report = {LinkResult::OpenFailed, -1, hidErrorText(nullptr)};
        return handle;
    }
    report = {LinkResult::NoStation, -1, {}};
    return nullptr;
}

// Reads away the input reports still queued from earlier exchanges (late or repeated replies), so that
// the next read gets the reply to the next command. Zero time-out: it never waits.
void drainStaleReports(hid_device *device) {
    HidReport stale;
    for (int i = 0; i < StationProtocol::MaxStaleReports; ++i) {
        if (hid_read_timeout(device, stale.data(), stale.size(), 0) <= 0)
            return;
    }
}

// Reply text positions (0-based) of a read cell's four bytes: reply frame bytes 3 to 6.
constexpr std::array CellBytesAt = {9, 12, 15, 18};
} // namespace

Station::~Station() {
    close();
}

bool Station::open() {
    close();
    latest_ = {};
    handle_ = openFirstMasterStation(latest_);
    if (!handle_)
        return false;
    // Reads always name their time-out; a station that refuses the mode is one we cannot drive safely.
    if (hid_set_nonblocking(handle_, 1) != 0) {
        latest_ = {LinkResult::OpenFailed, -1, hidErrorText(handle_)};
        close();
        return false;
    }
    return true;
}

void Station::close() {
    if (handle_)
        hid_close(handle_);
    handle_ = nullptr;
}

QString Station::exchange(const uint8_t *data, int n) {
    current_ = std::make_unique<TUniCommand>(MakeCommand(data, n));
    const std::vector<uint8_t> frame = SerializeCommand(*current_);
    const uint8_t code = n > 0 ? data[0] : 0;
    const int cell = n > 1 ? data[1] : -1;
    QString reply;
    if (handle_) {
        drainStaleReports(handle_);
        HidReport buffer = OutputReport(frame);
        // A failed write is followed by the read all the same; the fact is kept.
        const bool written = hid_write(handle_, buffer.data(), buffer.size()) >= 0;
        buffer.fill(0);
        const int count = hid_read_timeout(handle_, buffer.data(), buffer.size(), StationProtocol::ReplyTimeoutMs);
        reply = ReplyText(buffer, count);
        latest_ = {written ? ReplyResult(count, reply, code, static_cast<uint8_t>(cell)) : LinkResult::WriteFailed,
                   cell,
                   {}};
    } else if (latest_.result == LinkResult::OpenFailed) {
        latest_.cell = cell; // the open's failure and its reason stay the fact
    } else {
        latest_ = {LinkResult::NoStation, cell, {}};
    }
    current_.reset();
    return reply;
}

QString Station::readCell(uint8_t cell) {
    const uint8_t data[] = {StationProtocol::ReadCellCode, cell};
    const QString reply = exchange(data, static_cast<int>(std::size(data)));
    // Only the reply to this read counts: a late, repeated or foreign one would put another cell's bytes
    // here.
    QString value;
    if (ReplyAnswers(reply, StationProtocol::ReadCellCode, cell)) {
        for (const int at : CellBytesAt)
            value += reply.mid(at, 2);
    }
    return value;
}

void Station::writeCell(uint8_t cell, const QString &value) {
    const auto byteAt = [&value](int pos) { return static_cast<uint8_t>(HexByteAt(value, pos)); };
    const uint8_t data[] = {StationProtocol::WriteCellCode, cell, byteAt(0), byteAt(2), byteAt(4), byteAt(6)};
    exchange(data, static_cast<int>(std::size(data)));
}

bool Station::beep() {
    if (!handle_) {
        if (latest_.result != LinkResult::OpenFailed)
            latest_ = {LinkResult::NoStation, -1, {}};
        return false;
    }
    const bool taken = hid_write(handle_, SignalReport.data(), SignalReport.size()) >= 0;
    latest_ = {taken ? LinkResult::Ok : LinkResult::WriteFailed, -1, taken ? QString() : hidErrorText(handle_)};
    return taken;
}
