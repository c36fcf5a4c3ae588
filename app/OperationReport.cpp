// How the operations tell the operator what happened: the outcome line, the station indicator and the
// operation journal.
#include "app/Unit1.h"

#include "app/OperationLogPage.h"
#include "widgets/OutcomeLine.h"
#include "widgets/PageControl.h"
#include "model/OperationOutcome.h"
#include "app/OperationRun.h"
#include "model/HexDigits.h"
#include "device/StationPresence.h"
#include "storage/Database.h"
#include "storage/OperationJournal.h"
#include "storage/ReadOutCards.h"

#include <QLineEdit>
#include <QToolButton>

void TForm1::ShowOperationRunning(const QString &text) {
    OPoutcome->showRunning(text);
}

void TForm1::ReportOutcome(const OperationOutcome &outcome) {
    const QString text = OutcomeText(outcome);
    if (outcome.succeeded())
        OPoutcome->showSucceeded(text);
    else
        OPoutcome->showFailed(text);
    // After the operation's own work: a journal that cannot keep it changes nothing of what was done.
    openStorage();
    if (operationJournal_)
        operationJournal_->record(outcome);
    // What the operation's open found is news for the indicator before its next check.
    switch (outcome.reason) {
    case Reason::NoStation:
        stationPresence_->setPresent(false);
        break;
    case Reason::StationBusy:
    case Reason::NumberOutOfRange:
    case Reason::PunchesUnread:
    case Reason::StationUnplugged:
        break;
    default:
        stationPresence_->setPresent(true);
    }
}

void TForm1::runSimpleCommand(Operation operation, QToolButton *button, void (TForm1::*handler)(QObject *)) {
    OperationRun run(*this, operation);
    // The read and the write take a few milliseconds; only the beep's wait is long enough to show.
    const auto display = operation == Operation::Beep ? OperationRun::Display::Running : OperationRun::Display::Quiet;
    if (!run.begin(!station_.inUse(), display)) {
        (this->*handler)(button); // does nothing while another operation holds the station
        return;
    }
    (this->*handler)(button);
    if (operation == Operation::SimpleRead) {
        run.parameters().cell = HexByteAt(CellToRead->text(), 0);
        run.parameters().value = ValueRead->text();
    } else if (operation == Operation::SimpleWrite) {
        run.parameters().cell = HexByteAt(CellToWrite->text(), 0);
    }
    run.finish(station_.latest().result == LinkResult::Ok);
}

void TForm1::openOperationJournal() {
    keptOperations_ = std::make_unique<OperationJournal>(*database_);
    readOutCards_ = std::make_unique<ReadOutCards>(*database_);
    operationJournal_ = keptOperations_.get();
}

void TForm1::UseOperationJournal(OperationJournal *journal) {
    openStorage(); // else its opening would put the window's own journal back
    operationJournal_ = journal;
    if (OperationLog)
        OperationLog->setJournal(journal);
}

void TForm1::OPlogClick(QObject *) {
    openStorage();
    operationLogPage().refresh();
    PageControl1->showOnly(OperationLog);
}
