// How the operations tell the operator what happened: the outcome line, the station indicator and the
// operation journal.
#include "app/Unit1.h"

#include "app/OperationLogPage.h"
#include "operations/OperationContext.h"
#include "operations/Services.h"
#include "widgets/OutcomeLine.h"
#include "widgets/PageControl.h"
#include "model/OperationOutcome.h"
#include "device/StationPresence.h"
#include "storage/Database.h"
#include "storage/OperationJournal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

void TForm1::ShowOperationRunning(const QString &text) {
    OPoutcome->showRunning(text);
}

void TForm1::ReportOutcome(const OperationOutcome &outcome) {
    const QString text = OutcomeText(outcome, Wording::shown());
    if (outcome.succeeded())
        OPoutcome->showSucceeded(text);
    else
        OPoutcome->showFailed(text);
    openStorage();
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

void TForm1::runSimpleCommand(Operation, QToolButton *button, void (TForm1::*handler)(QObject *)) {
    (this->*handler)(button); // each handler runs its command as an operation of its own
}

void TForm1::UseOperationJournal(OperationJournal *journal) {
    services_.useOperationJournal(journal);
    if (OperationLog)
        OperationLog->setJournal(journal);
}

void TForm1::listenToOperations() {
    OperationListener &listener = services_.operations().listener;
    listener.running = [this](const QString &text) { ShowOperationRunning(text); };
    listener.ended = [this](const OperationOutcome &outcome) { ReportOutcome(outcome); };
    listener.cellUsed = [this](const CellTrace &trace) { ShowCellTrace(trace); };
    listener.pump = [] { QCoreApplication::processEvents(); };
    // Closing the window ends the operation at its next exchange.
    listener.cancelled = [this] { return IsClosing(); };
}

void TForm1::OPlogClick(QObject *) {
    openStorage();
    operationLogPage().refresh();
    PageControl1->showOnly(OperationLog);
}
