#pragma once

#include "app/ReceiptsAfterReadout.h"
#include "receipts/ReceiptPrinter.h"
#include "receipts/ReceiptDestination.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class ReaderCycle;
class ResultOutbox;
class Services;
struct KeptResult;
struct Verdict;

// The receipts of a run: the printer with the kept settings (the command line's destination in place of
// the kept one, for this run only), a slip after each confirmed readout, the finish's verdict laid over
// each slip. The printer (and its thread) is made at its first need: the receipts page, a print asked for,
// or the outbox, whose readouts it is then bound to; never at start.
class ReceiptsBinding : public QObject {
    Q_OBJECT
public:
    // What the finish says of a kept result.
    using Judge = std::function<Verdict(const KeptResult &)>;

    ReceiptsBinding(Services &services, ReaderCycle &cycle, Judge judge, QObject *parent = nullptr);
    ~ReceiptsBinding() override;

    // The command line's destination: used in this run in place of the kept one, never kept.
    void setDestinationForRun(const ReceiptDestination &destination);
    bool destinationIsForRun() const { return destinationForRun_.has_value(); }

    // Null until first needed.
    ReceiptPrinter *printer() const { return printer_.get(); }
    // The printer, made now if it was not; the database is opened for it.
    ReceiptPrinter &makePrinter();
    // The settings in use: the printer's, else the kept ones (with the run's destination).
    ReceiptSettings settings() const;
    // Uses `settings` from now on and keeps them for the next run (a destination given for this run
    // stays unkept unless it was changed); false when the database could not keep them.
    bool apply(const ReceiptSettings &settings);

    // The slip of a kept result, with its verdict when it has a number.
    SlipContent slipOf(const KeptResult &result) const;
    // "Print receipt": the result's slip again, on purpose.
    ReceiptPrinter::Queued printAgain(qint64 resultId);
    // A slip that shows the operator how the printer prints: the event, the time, no runner.
    ReceiptPrinter::Queued printTestSlip();

    // What a print asked for came to: `done` when the slip was queued, else why not.
    QString queuedText(ReceiptPrinter::Queued queued, const QString &done) const;

signals:
    void printerMade(ReceiptPrinter &printer);

private:
    void bind(ResultOutbox &outbox);
    ReceiptSettings keptSettings() const;

    Services &services_;
    ReaderCycle &cycle_;
    Judge judge_;
    std::optional<ReceiptDestination> destinationForRun_;
    std::unique_ptr<ReceiptPrinter> printer_;
    std::unique_ptr<ReceiptsAfterReadout> afterReadout_;
};
