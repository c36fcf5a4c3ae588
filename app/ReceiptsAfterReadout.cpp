/*
 * Two signals meet in one flag: the reader cycle's status arms or disarms it, and the first
 * resultChanged that finds it armed takes it and queues a slip for that result's id.
 */
#include "app/ReceiptsAfterReadout.h"

#include "operations/ReaderCycle.h"
#include "reader/ResultOutbox.h"
#include "receipts/ReceiptPrinter.h"
#include "storage/ResultsJournal.h"

ReceiptsAfterReadout::ReceiptsAfterReadout(ReaderCycle &cycle, ResultOutbox &outbox, ReceiptPrinter &printer,
                                           SlipMaker makeSlip, QObject *parent)
    : QObject(parent), outbox_(outbox), printer_(printer), makeSlip_(std::move(makeSlip)) {
    connect(&cycle, &ReaderCycle::statusChanged, this, [this](ReaderCycle::Status status) {
        // A status other than Sending disarms the flag, so a change the outbox reports then prints
        // nothing.
        confirmedResultDue_ = status == ReaderCycle::Status::Sending;
    });
    connect(&outbox, &ResultOutbox::resultChanged, this, &ReceiptsAfterReadout::resultKept);
}

void ReceiptsAfterReadout::resultKept(qint64 id) {
    if (!confirmedResultDue_)
        return;
    // Cleared before queuing, so a further change of the same result brings no second slip.
    confirmedResultDue_ = false;
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            // A result the journal could not keep has no row to print from; its slip is not asked for.
            if (const std::optional<KeptResult> result = outbox_.journal().result(id))
                printer_.printAfterReadout(*result, makeSlip_(*result));
        },
        Qt::QueuedConnection);
}
