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

// Opens the first master station in the enumeration; a second one is never tried, even when the first
// cannot be opened. Null when none opens.
hid_device *openFirstMasterStation() {
    hid_device_info *const devices = hid_enumerate(0, 0);
    const auto freeDevices = qScopeGuard([devices] { hid_free_enumeration(devices); });
    for (const hid_device_info *device = devices; device; device = device->next) {
        if (isMasterStation(*device))
            return hid_open_path(device->path);
    }
    return nullptr;
}
} // namespace

bool TForm1::OpenStation() {
    StationHandle = openFirstMasterStation();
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
    QString reply;
    if (StationHandle) {
        HidReport buffer = OutputReport(frame);
        hid_write(StationHandle, buffer.data(), buffer.size()); // a failed write shows as a missing reply
        buffer.fill(0);
        const int count =
            hid_read_timeout(StationHandle, buffer.data(), buffer.size(), StationProtocol::ReplyTimeoutMs);
        reply = ReplyText(buffer, count);
    }
    CurrentCommand.reset();
    return reply;
}

int TForm1::HexDigitValue(QChar C) const {
    return ::HexDigitValue(C.unicode());
}
