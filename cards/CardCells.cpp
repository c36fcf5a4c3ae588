/*
 * Reads and writes single card cells through the station, reporting each exchange to the listener
 * and judging a write by reading the cell back.
 */
#include "cards/CardCells.h"

#include "cards/CardLayout.h"
#include "device/Station.h"

CardCells::CardCells(Station &station, Listener listener) : station_(station), listener_(std::move(listener)) {}

QString CardCells::read(int cell) {
    return readExpecting(cell, std::nullopt);
}

bool CardCells::writeVerified(int cell, const QString &value) {
    if (cancelled())
        return false;
    // The trace keeps these through the read-back, so the listener then sees written and read
    // values together.
    trace_.cellToWrite = CardLayout::CellIndexText(cell);
    trace_.valueToWrite = value;
    station_.writeCell(static_cast<uint8_t>(cell), value);
    tell({station_.latest(), std::nullopt, {}});
    if (listener_.pump)
        listener_.pump();
    // A cancel before this read gives an empty string, so a non-empty value counts as unwritten
    // although the station was already told to write it.
    return readExpecting(cell, value) == value;
}

// Empty means cancelled or an empty read; only the latter reaches the listener.
QString CardCells::readExpecting(int cell, std::optional<QString> expected) {
    if (cancelled())
        return {};
    trace_.cellToRead = CardLayout::CellIndexText(cell);
    trace_.valueRead = station_.readCell(static_cast<uint8_t>(cell));
    tell({station_.latest(), std::move(expected), trace_.valueRead});
    if (!trace_.valueRead.isEmpty() && listener_.pump)
        listener_.pump();
    return trace_.valueRead;
}

void CardCells::tell(const ExchangeFact &fact) {
    if (listener_.exchanged)
        listener_.exchanged(fact, trace_);
}
