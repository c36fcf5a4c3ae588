// The receipts in the window: the binding of the printer to the reader cycle, "Receipts" on the reader
// page while its settings are open, the receipts page, "Print receipt" in the results list and the
// printer's trouble on the results line.
#include "app/Unit1.h"

#include "app/ReceiptsBinding.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "event/FinishJudge.h"
#include "storage/ResultsJournal.h"
#include "widgets/Panel.h"

void TForm1::bindReceipts() {
    receipts_ = new ReceiptsBinding(
        services_, *readerCycle_,
        [this](const KeptResult &result) { return finishJudge().judge(result.number, result.punches, result.readAt); },
        this);
    connect(receipts_, &ReceiptsBinding::printerMade, this, [this](ReceiptPrinter &printer) {
        connect(&printer, &ReceiptPrinter::slipNotPrinted, this, &TForm1::showResultsState);
        connect(&printer, &ReceiptPrinter::slipPrinted, this, &TForm1::showResultsState);
        connect(&printer, &ReceiptPrinter::waitingChanged, this, &TForm1::showResultsState);
    });
    connect(ERreceipts, &ButtonPanel::clicked, this, [this] {
        receipts_->makePrinter();
        receiptsPage().open();
    });
}

ReceiptsPage &TForm1::receiptsPage() {
    if (ERreceiptsPage)
        return *ERreceiptsPage;
    ERreceiptsPage = new ReceiptsPage(*receipts_, ExternalReaderPage);
    connect(ERreceiptsPage, &Overlay::openChanged, this, &TForm1::showReaderTitle);
    return *ERreceiptsPage;
}

void TForm1::printReceiptOf(qint64 resultId) {
    const ReceiptPrinter::Queued queued = receipts_->printAgain(resultId);
    QString text = receipts_->queuedText(queued, tr("Receipt queued for printing"));
    if (queued == ReceiptPrinter::Queued::Off)
        text += tr(": \"Receipts\" under \"Show settings\"");
    ERresultsList->tell(text);
}

QString TForm1::receiptTrouble() const {
    const ReceiptPrinter *printer = receipts_ ? receipts_->printer() : nullptr;
    if (!printer || printer->lastProblem().isEmpty() || printer->waitingCount() == 0)
        return QString();
    return tr("Receipt not printed: %1").arg(printer->lastProblem(Wording::shown()));
}
