#pragma once

#include "receipts/SlipContent.h"

#include <QObject>

#include <functional>

class ReaderCycle;
class ReceiptPrinter;
class ResultOutbox;
struct KeptResult;

// Asks for a receipt after each readout the reader cycle confirms: the result the outbox keeps right after
// the cycle starts sending is the confirmed one. The slip is queued once the cycle has returned to the
// event loop, so that not even the queue's write happens inside the cycle; it prints on the printer's
// thread.
class ReceiptsAfterReadout : public QObject {
    Q_OBJECT
public:
    // Makes the slip of a kept result: the verdict laid over SlipFromResult by whoever judges readouts.
    using SlipMaker = std::function<SlipContent(const KeptResult &)>;

    ReceiptsAfterReadout(ReaderCycle &cycle, ResultOutbox &outbox, ReceiptPrinter &printer, SlipMaker makeSlip,
                         QObject *parent = nullptr);

private:
    void resultKept(qint64 id);

    ResultOutbox &outbox_;
    ReceiptPrinter &printer_;
    SlipMaker makeSlip_;
    bool confirmedResultDue_ = false;
};
