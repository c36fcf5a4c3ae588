// The receipts in the window: the binding of the printer to the reader cycle, "Receipts" on the reader
// page while its settings are open, the receipts page, "Print receipt" in the results list and the
// printer's trouble on the results line.
#include "app/Unit1.h"

#include "app/ReceiptsBinding.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "event/FinishJudge.h"
#include "storage/ResultsJournal.h"
#include "widgets/PageControl.h"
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
        openStorage();
        receiptsPage().open();
    });
}

ReceiptsPage &TForm1::receiptsPage() {
    if (ERreceiptsPage)
        return *ERreceiptsPage;
    ERreceiptsPage = new ReceiptsPage(*receipts_, ExternalReaderPage);
    const QString readerTitle = PageControl1->tabText(PageControl1->indexOf(ExternalReaderPage));
    connect(ERreceiptsPage, &ReceiptsPage::openChanged, this, [this, readerTitle](bool open) {
        PageControl1->setTabText(PageControl1->indexOf(ExternalReaderPage),
                                 open ? QStringLiteral("Receipts") : readerTitle);
    });
    return *ERreceiptsPage;
}

void TForm1::printReceiptOf(qint64 resultId) {
    switch (receipts_->printAgain(resultId)) {
    case ReceiptPrinter::Queued::Yes:
    case ReceiptPrinter::Queued::AlreadyQueued:
        ERresultsList->tell(QStringLiteral("Receipt queued for printing"));
        break;
    case ReceiptPrinter::Queued::Off:
        ERresultsList->tell(QStringLiteral("No receipt printer is set: \"Receipts\" under \"Show settings\""));
        break;
    case ReceiptPrinter::Queued::NotKept:
        ERresultsList->tell(QStringLiteral("Receipt not printed: %1")
                                .arg(receipts_->printer() ? receipts_->printer()->lastProblem()
                                                          : QStringLiteral("that result is no longer kept")));
        break;
    }
}

QString TForm1::receiptTrouble() const {
    const ReceiptPrinter *printer = receipts_ ? receipts_->printer() : nullptr;
    if (!printer || printer->lastProblem().isEmpty() || printer->waitingCount() == 0)
        return QString();
    return QStringLiteral("Receipt not printed: %1").arg(printer->lastProblem());
}
