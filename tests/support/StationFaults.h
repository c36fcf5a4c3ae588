#pragma once

#include "sim/SimStation.h"

#include <optional>
#include <ostream>
#include <span>

// The faults the simulated station can show an operation, as one table for every operation's tests: a
// station fault on the exchanges of the operation's fault cell, or something that happens to the station
// as a whole.
struct StationFault {
    const char *name;
    std::optional<sim::Fault> atCell;
    // For faults of the whole station: sets it up, given the exchanges the card or station lasts.
    void (*onStation)(sim::Station &station, int exchangesBefore) = nullptr;
    bool noReport = false; // the station never gets a report
};

inline void PrintTo(const StationFault &fault, std::ostream *out) {
    *out << fault.name;
}

std::span<const StationFault> StationFaults();

// Sets `fault` up on `station`: on the exchanges of `faultCell`, for ever, or for the whole station with
// the card or the station gone after `exchangesBefore` exchanges.
void Inject(const StationFault &fault, sim::Station &station, int faultCell, int exchangesBefore);

// Ends every fault: the station plugged in, openable, without faults, its card (as it is) on it.
void Recover(sim::Station &station);

// An operation that meets a fault waits for no reply longer than the read time-out, never without end,
// and gives up at the first cell that fails: its write and its read-back may each wait once.
void ExpectWaitsBounded(const sim::Station &station);
