#pragma once

#include "app/ReceiptsAfterReadout.h"
#include "receipts/ReceiptDestination.h"

#include <QObject>

#include <memory>
#include <optional>

class ReaderCycle;
class ReceiptPrinter;
class ResultOutbox;
class Services;

// The receipts of a run: the printer with the kept settings (the command line's destination in place of
// the kept one, for this run only), a slip after each confirmed readout. Made with the outbox, once the
// database is open: never before the window's first frame.
class ReceiptsBinding : public QObject {
    Q_OBJECT
public:
    ReceiptsBinding(Services &services, ReaderCycle &cycle, std::optional<ReceiptDestination> destinationForRun,
                    QObject *parent = nullptr);
    ~ReceiptsBinding() override;

    // Null until the outbox is made.
    ReceiptPrinter *printer() { return printer_.get(); }

private:
    void bind(ResultOutbox &outbox);

    Services &services_;
    ReaderCycle &cycle_;
    std::optional<ReceiptDestination> destinationForRun_;
    std::unique_ptr<ReceiptPrinter> printer_;
    std::unique_ptr<ReceiptsAfterReadout> afterReadout_;
};
