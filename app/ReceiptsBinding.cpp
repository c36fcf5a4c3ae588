/*
 * Ties receipt printing to the reader: it makes the printer on first need, starts printing after
 * readouts once there is an outbox, and serves reprints and test slips. Settings come from the
 * kept ones until a printer exists and from the printer afterwards, with a destination set for
 * this run laid over the kept one. Slips of results, automatic or reprinted, go through the same
 * slipOf.
 */
#include "app/ReceiptsBinding.h"

#include "event/Verdict.h"
#include "model/EventStation.h"
#include "model/TimeSource.h"
#include "operations/Services.h"
#include "receipts/SlipFromResult.h"
#include "receipts/SlipVerdict.h"
#include "storage/EventStations.h"
#include "storage/KeptSettings.h"
#include "storage/ResultsJournal.h"

ReceiptsBinding::ReceiptsBinding(Services &services, ReaderCycle &cycle, Judge judge, QObject *parent)
    : QObject(parent), services_(services), cycle_(cycle), judge_(std::move(judge)) {
    if (ResultOutbox *outbox = services_.outboxIfMade())
        bind(*outbox);
    else
        connect(&services_, &Services::outboxMade, this, &ReceiptsBinding::bind);
}

ReceiptsBinding::~ReceiptsBinding() = default;

void ReceiptsBinding::setDestinationForRun(const ReceiptDestination &destination) {
    // Remembered as well as applied, because a printer made later takes it through keptSettings.
    destinationForRun_ = destination;
    if (printer_) {
        ReceiptSettings settings = printer_->settings();
        settings.destination = destination;
        printer_->setSettings(settings);
    }
}

ReceiptSettings ReceiptsBinding::keptSettings() const {
    ReceiptSettings settings = LoadReceiptSettings(services_.keptSettings());
    if (destinationForRun_)
        settings.destination = *destinationForRun_;
    return settings;
}

ReceiptSettings ReceiptsBinding::settings() const {
    return printer_ ? printer_->settings() : keptSettings();
}

bool ReceiptsBinding::apply(const ReceiptSettings &settings) {
    ReceiptSettings toKeep = settings;
    // With A kept and B set for this run, applying B writes A back, so the run's choice stays out
    // of the kept settings; applying C drops the run's choice and keeps C.
    if (destinationForRun_) {
        if (settings.destination == *destinationForRun_)
            toKeep.destination = LoadReceiptSettings(services_.keptSettings()).destination;
        else
            destinationForRun_.reset(); // the operator chose another: it is the kept one from now on
    }
    if (printer_)
        printer_->setSettings(settings);
    // Tells only of the keeping: a printer already made has the new settings either way.
    return KeepReceiptSettings(services_.keptSettings(), toKeep);
}

ReceiptPrinter &ReceiptsBinding::makePrinter() {
    if (!printer_) {
        printer_ = std::make_unique<ReceiptPrinter>(services_.database());
        // Set before printerMade, so listeners get a printer that already has its settings.
        printer_->setSettings(keptSettings());
        emit printerMade(*printer_);
    }
    return *printer_;
}

void ReceiptsBinding::bind(ResultOutbox &outbox) {
    // A second ReceiptsAfterReadout would answer the same signals and ask for each slip twice.
    if (afterReadout_)
        return;
    makePrinter();
    afterReadout_ = std::make_unique<ReceiptsAfterReadout>(cycle_, outbox, *printer_,
                                                           [this](const KeptResult &result) { return slipOf(result); });
}

SlipContent ReceiptsBinding::slipOf(const KeptResult &result) const {
    SlipContent slip = SlipFromResult(result, EventStations(services_.database()).event());
    // Without a judge or a number the slip stays as SlipFromResult made it.
    if (judge_ && !result.number.isEmpty())
        LayVerdictOnSlip(slip, judge_(result));
    return slip;
}

ReceiptPrinter::Queued ReceiptsBinding::printAgain(qint64 resultId) {
    const std::optional<KeptResult> result = services_.resultsJournal().result(resultId);
    // Leaves before makePrinter, so a missing result does not cause a printer to be made.
    if (!result)
        return ReceiptPrinter::Queued::NotKept;
    return makePrinter().printAgain(resultId, slipOf(*result));
}

ReceiptPrinter::Queued ReceiptsBinding::printTestSlip() {
    const EventInfo event = EventStations(services_.database()).event();
    SlipContent slip;
    slip.eventName = event.name;
    slip.eventDate = event.date.isValid() ? event.date : TimeSource::Now().date();
    slip.name = QCoreApplication::translate("ReceiptsBinding", "Test slip");
    // No kept result stands behind this slip, so 0 goes in place of an id.
    return makePrinter().printAgain(0, slip);
}

QString ReceiptsBinding::queuedText(ReceiptPrinter::Queued queued, const QString &done) const {
    switch (queued) {
    case ReceiptPrinter::Queued::Yes:
    // A repeated request counts as done, since its slip is already queued.
    case ReceiptPrinter::Queued::AlreadyQueued:
        return done;
    case ReceiptPrinter::Queued::Off:
        return QCoreApplication::translate("ReceiptsBinding", "No receipt printer is set");
    case ReceiptPrinter::Queued::NotKept:
        return QCoreApplication::translate("ReceiptsBinding", "Receipt not printed: %1")
            .arg(printer_ && !printer_->lastProblem().isEmpty()
                     ? printer_->lastProblem(Wording::shown())
                     : QCoreApplication::translate("ReceiptsBinding", "that result is no longer kept"));
    }
    return QString();
}
