// The simulated bus and stations: the control API, the open handles and the device lists.
#include "sim/SimDevice.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace sim {

// Holds the state behind the simulated HID bus: cards, stations with their scripted faults, open
// handles and device lists. The Bus owns the stations, handles and lists; plugged_ and the handles
// merely point at stations, which live in a deque so that attaching more does not move them.
// Unplugging takes a station out of plugged_ but keeps the object, so its old handles can still be
// closed and counted. DeviceAccess works inside the Bus and gives out raw pointers that end with
// close(), freeEnumeration() or reset().
void Card::set(int index, const std::string &hex8) {
    if (hex8.size() != 8)
        throw std::invalid_argument("a cell value has eight hexadecimal digits");
    // Digit pair i gives byte i: "05020000" becomes 05, 02, 00, 00. An index outside 0 to 63 makes
    // at() throw, a negative one because it turns into a huge size_t.
    for (std::size_t i = 0; i < 4; ++i)
        cells.at(static_cast<std::size_t>(index))[i] =
            static_cast<uint8_t>(std::stoul(hex8.substr(2 * i, 2), nullptr, 16));
}

std::string Card::text(int index) const {
    std::string out;
    for (const uint8_t byte : cells.at(static_cast<std::size_t>(index))) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        out += digits;
    }
    return out;
}

// The card is copied, so later changes must go through card(). Faults and statistics carry over
// from the card before.
void Station::layCard(const Card &card) {
    card_ = card;
    hasCard_ = true;
    writtenCells_.clear();
}

void Station::removeCard() {
    // The cells and the list of written cells stay readable after the card is gone.
    hasCard_ = false;
}

void Station::setFault(Fault fault, int cell, int count) {
    // Faults add up: a second call does not replace the first, even for the same cell.
    faults_.push_back({fault, cell, count});
}

void Station::clearFaults() {
    faults_.clear();
}

// An enumeration result: the nodes of the list and the texts they point at.
struct Bus::Enumeration {
    std::vector<hid_device_info> nodes;
    std::vector<std::string> paths;
    std::wstring blank;
};

Bus &Bus::instance() {
    static Bus bus;
    return bus;
}

// Defined here because destroying the unique_ptr members needs the complete handle and Enumeration
// types.
Bus::Bus() = default;
Bus::~Bus() = default;

void Bus::reset() {
    // Handles go before the stations they point at. References returned by attach() are invalid
    // after the reset.
    handles_.clear();
    enumerations_.clear();
    plugged_.clear();
    stations_.clear();
    calls_.clear();
    nextPath_ = 0;
    recording_ = true;
    lastOpenError_ = L"Success";
    now_ = {};
}

Station &Bus::attach(uint16_t vendor, uint16_t product, std::string path) {
    Station &station = stations_.emplace_back();
    station.vendor_ = vendor;
    station.product_ = product;
    // The counter moves only for made-up paths: sim/hidraw0, then sim/hidraw1, whatever named
    // devices come between.
    station.path_ = path.empty() ? "sim/hidraw" + std::to_string(nextPath_++) : std::move(path);
    plugged_.push_back(&station);
    return station;
}

void Bus::detach(Station &station) {
    station.attached_ = false;
    std::erase(plugged_, &station);
    for (const auto &handle : handles_) {
        if (handle->station == &station) {
            // The handle stays in handles_, dead and without its waiting reports, until it is
            // closed.
            handle->dead = true;
            handle->inbound.clear();
        }
    }
}

void Bus::reattach(Station &station) {
    // Without this check a station could stand in plugged_ twice and be enumerated twice.
    if (station.attached_)
        return;
    station.attached_ = true;
    plugged_.push_back(&station);
}

Station *Bus::master() {
    const auto it = std::find_if(plugged_.begin(), plugged_.end(), [](const Station *s) {
        return s->vendorId() == MasterVendorId && s->productId() == MasterProductId;
    });
    return it == plugged_.end() ? nullptr : *it;
}

int Bus::openHandles() const {
    return static_cast<int>(handles_.size());
}

void Bus::recordCall(const char *name) {
    if (recording_)
        calls_.emplace_back(name);
}

hid_device *DeviceAccess::open(Bus &bus, Station &station) {
    if (station.openFails_) {
        openFailed(bus, station.path(), station.openFailReason_);
        return nullptr;
    }
    bus.lastOpenError_ = L"Success";
    auto handle = std::make_unique<hid_device_>();
    handle->station = &station;
    ++station.openHandles_;
    ++station.stats_.opens;
    return bus.handles_.emplace_back(std::move(handle)).get();
}

void DeviceAccess::openFailed(Bus &bus, const std::string &path, const std::string &reason) {
    // hidapi's hidraw backend words it so.
    const std::string text = "Failed to open a device with path '" + path + "': " + reason;
    bus.lastOpenError_.assign(text.begin(), text.end());
}

// Compares addresses without following the pointer, so a null or already closed handle simply
// gives nullptr.
hid_device *DeviceAccess::find(Bus &bus, hid_device *handle) {
    const auto it = std::find_if(bus.handles_.begin(), bus.handles_.end(),
                                 [handle](const auto &owned) { return owned.get() == handle; });
    return it == bus.handles_.end() ? nullptr : it->get();
}

void DeviceAccess::close(Bus &bus, hid_device *handle) {
    if (!find(bus, handle))
        return;
    // The counts change first, because erasing destroys the handle that leads to the station.
    --handle->station->openHandles_;
    ++handle->station->stats_.closes;
    std::erase_if(bus.handles_, [handle](const auto &owned) { return owned.get() == handle; });
}

Station *DeviceAccess::plugged(Bus &bus, const char *path) {
    const auto it = std::find_if(bus.plugged_.begin(), bus.plugged_.end(),
                                 [path](const Station *s) { return path && s->path() == path; });
    return it == bus.plugged_.end() ? nullptr : *it;
}

hid_device_info *DeviceAccess::enumerate(Bus &bus, unsigned short vendor, unsigned short product) {
    std::vector<const Station *> found;
    for (const Station *station : bus.plugged_) {
        if ((vendor == 0 || vendor == station->vendorId()) &&
            (product == 0 || product == station->productId()))
            found.push_back(station);
    }
    if (found.empty())
        return nullptr;
    auto list = std::make_unique<Bus::Enumeration>();
    // Both vectors are filled completely before an address is taken from them; growing later would
    // move the elements and leave the nodes pointing at old memory.
    list->nodes.resize(found.size());
    for (const Station *station : found)
        list->paths.push_back(station->path());
    for (std::size_t i = 0; i < found.size(); ++i) {
        hid_device_info &node = list->nodes[i];
        node.path = list->paths[i].data();
        node.vendor_id = found[i]->vendorId();
        node.product_id = found[i]->productId();
        node.serial_number = list->blank.data();
        node.manufacturer_string = list->blank.data();
        node.product_string = list->blank.data();
        node.bus_type = HID_API_BUS_USB;
        // With two stations found, node 0 points at node 1 and node 1 ends the list.
        node.next = i + 1 < found.size() ? &list->nodes[i + 1] : nullptr;
    }
    return bus.enumerations_.emplace_back(std::move(list))->nodes.data();
}

void DeviceAccess::freeEnumeration(Bus &bus, hid_device_info *list) {
    // A list is known by the address of its first node, so a null pointer or one from the middle
    // of a list frees nothing.
    std::erase_if(bus.enumerations_, [list](const auto &owned) { return owned->nodes.data() == list; });
}

} // namespace sim
