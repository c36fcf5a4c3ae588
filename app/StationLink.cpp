// The connection to the master station and the exchange of one command with it.
#include "app/Unit1.h"

#include "device/CommandFrame.h"
#include "device/HexDigits.h"

#include <QScopeGuard>

#include <memory>

namespace {
bool isMasterStation(const hid_device_info &device) {
    return device.vendor_id == StationProtocol::VendorId && device.product_id == StationProtocol::ProductId;
}

// hidapi's words for the latest failure on `device` (null: of the latest open); empty when it has none.
QString hidErrorText(hid_device *device) {
    const wchar_t *text = hid_error(device);
    return text ? QString::fromWCharArray(text) : QString();
}

// Opens the first master station in the enumeration; a second one is never tried, even when the first
// cannot be opened. Null when none opens; `report` says why.
hid_device *openFirstMasterStation(LinkReport &report) {
    hid_device_info *const devices = hid_enumerate(0, 0);
    const auto freeDevices = qScopeGuard([devices] { hid_free_enumeration(devices); });
    for (const hid_device_info *device = devices; device; device = device->next) {
        if (!isMasterStation(*device))
            continue;
        hid_device *const handle = hid_open_path(device->path);
        if (!handle)
            report = {LinkResult::OpenFailed, -1, hidErrorText(nullptr)};
        return handle;
    }
    report.result = LinkResult::NoStation;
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
} // namespace

bool TForm1::OpenStation() {
    LastLink = {};
    StationHandle = openFirstMasterStation(LastLink);
    if (!StationHandle)
        return false;
    hid_set_nonblocking(StationHandle, 1);
    return true;
}

void TForm1::CloseStation() {
    if (StationHandle)
        hid_close(StationHandle);
    StationHandle = nullptr;
}

QString TForm1::ExchangeCommand(const uint8_t *Data, int N) {
    CurrentCommand = std::make_unique<TUniCommand>(MakeCommand(Data, N));
    const std::vector<uint8_t> frame = SerializeCommand(*CurrentCommand);
    const uint8_t code = N > 0 ? Data[0] : 0;
    const int cell = N > 1 ? Data[1] : -1;
    QString reply;
    if (StationHandle) {
        drainStaleReports(StationHandle);
        HidReport buffer = OutputReport(frame);
        // A failed write is followed by the read all the same; the fact is kept.
        const bool written = hid_write(StationHandle, buffer.data(), buffer.size()) >= 0;
        buffer.fill(0);
        const int count =
            hid_read_timeout(StationHandle, buffer.data(), buffer.size(), StationProtocol::ReplyTimeoutMs);
        reply = ReplyText(buffer, count);
        LastLink = {written ? ReplyResult(count, reply, code, static_cast<uint8_t>(cell))
                            : LinkResult::WriteFailed,
                    cell,
                    {}};
    } else if (LastLink.result == LinkResult::OpenFailed) {
        LastLink.cell = cell; // the open's failure and its reason stay the fact
    } else {
        LastLink = {LinkResult::NoStation, cell, {}};
    }
    CurrentCommand.reset();
    return reply;
}

int TForm1::HexDigitValue(QChar C) const {
    return ::HexDigitValue(C.unicode());
}
