#include "app/ReceiptsBinding.h"

#include "operations/Services.h"
#include "receipts/ReceiptPrinter.h"
#include "receipts/SlipFromResult.h"
#include "storage/EventStations.h"

ReceiptsBinding::ReceiptsBinding(Services &services, ReaderCycle &cycle,
                                 std::optional<ReceiptDestination> destinationForRun, QObject *parent)
    : QObject(parent), services_(services), cycle_(cycle), destinationForRun_(std::move(destinationForRun)) {
    if (ResultOutbox *outbox = services_.outboxIfMade())
        bind(*outbox);
    else
        connect(&services_, &Services::outboxMade, this, &ReceiptsBinding::bind);
}

ReceiptsBinding::~ReceiptsBinding() = default;

void ReceiptsBinding::bind(ResultOutbox &outbox) {
    if (printer_)
        return;
    printer_ = std::make_unique<ReceiptPrinter>(services_.database());
    ReceiptSettings settings = LoadReceiptSettings(services_.keptSettings());
    if (destinationForRun_)
        settings.destination = *destinationForRun_;
    printer_->setSettings(settings);
    afterReadout_ = std::make_unique<ReceiptsAfterReadout>(
        cycle_, outbox, *printer_,
        [this](const KeptResult &result) {
            return SlipFromResult(result, EventStations(services_.database()).event());
        });
}
