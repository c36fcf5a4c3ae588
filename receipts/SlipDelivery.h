#pragma once

#include "receipts/PrintProblem.h"
#include "receipts/PrinterCodePage.h"
#include "receipts/ReceiptDestination.h"
#include "receipts/SlipContent.h"
#include "receipts/SlipLines.h"

// One slip to print, with everything its printing needs: no setting is read while it prints.
struct SlipJob {
    qint64 slipId = 0; // in the queue
    ReceiptDestination destination;
    SlipWidth width = SlipWidth::Mm80Columns42;
    PrinterCodePage codePage = PrinterCodePage::Pc858;
    SlipContent slip;
    int timeoutMs = 8000;
};

// Prints the slip where the job says, within its time-out where the destination can be waited on with one.
// Empty when it printed, else why not. Blocks: the printing thread runs it.
PrintProblem DeliverSlip(const SlipJob &job);
