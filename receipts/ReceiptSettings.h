#pragma once

#include "receipts/PrinterCodePage.h"
#include "receipts/ReceiptDestination.h"
#include "receipts/SlipLines.h"

class KeptSettings;

// How slips are printed.
struct ReceiptSettings {
    ReceiptDestination destination; // off by default
    SlipWidth width = SlipWidth::Mm80Columns42;
    PrinterCodePage codePage = PrinterCodePage::Pc858;
    bool afterEachReadout = true; // a slip after each confirmed readout, once a printer is set

    bool operator==(const ReceiptSettings &) const = default;
};

// The settings as kept; a kept destination that no longer reads as one is off.
ReceiptSettings LoadReceiptSettings(const KeptSettings &kept);
bool KeepReceiptSettings(KeptSettings &kept, const ReceiptSettings &settings);
