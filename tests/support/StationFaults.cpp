/*
 * Holds the table of station faults and the steps that set one up, end it and check how long an
 * operation waited. A test takes a row from StationFaults, passes it to Inject before the
 * operation, and calls Recover before it expects the station to work again.
 */
#include "support/StationFaults.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Each row sets either a cell fault or a function, never both; Inject calls the function whenever
// the cell fault is absent, so a row with neither would call a null pointer.
const StationFault Faults[] = {
    {"NoStation", {}, [](sim::Station &s, int) { sim::Bus::instance().detach(s); }, true},
    {"OpenFails", {}, [](sim::Station &s, int) { s.setOpenFails(true); }, true},
    {"NoCard", {}, [](sim::Station &s, int) { s.removeCard(); }},
    {"CardRemoved", {}, [](sim::Station &s, int before) { s.removeCardAfter(before); }},
    {"Unplugged", {}, [](sim::Station &s, int before) { s.unplugAfter(before); }},
    {"NoReply", sim::Fault::NoReply},
    {"ShortReply", sim::Fault::ShortReply},
    {"WrongEcho", sim::Fault::WrongEcho},
    {"LateReply", sim::Fault::LateReply},
    {"OtherCellReply", sim::Fault::OtherCellReply},
    {"RepeatedReply", sim::Fault::RepeatedReply},
    {"WriteIgnored", sim::Fault::WriteIgnored},
};

constexpr std::chrono::milliseconds ReadTimeOut{200};

} // namespace

std::span<const StationFault> StationFaults() {
    return Faults;
}

void Inject(const StationFault &fault, sim::Station &station, int faultCell, int exchangesBefore) {
    if (fault.atCell)
        station.setFault(*fault.atCell, faultCell);
    else
        fault.onStation(station, exchangesBefore);
}

void Recover(sim::Station &station) {
    sim::Bus::instance().reattach(station);
    station.setOpenFails(false);
    station.clearFaults();
    station.unplugAfter(sim::Forever);
    station.removeCardAfter(sim::Forever);
    // A fault may have taken the card off; a copy of it goes back, so its contents survive.
    if (!station.hasCard())
        station.layCard(sim::Card(station.card()));
}

void ExpectWaitsBounded(const sim::Station &station) {
    EXPECT_LE(station.stats().longestWait.count(), ReadTimeOut.count()) << "ms; a read waited too long";
    EXPECT_LE(station.stats().totalWait.count(), 2 * ReadTimeOut.count()) << "ms; the operation kept waiting";
}
