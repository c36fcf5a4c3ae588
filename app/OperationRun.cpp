/*
 * Collects link and exchange facts while a station operation runs and turns them into one outcome
 * for the form. begin() takes the open's fact and starts the gathering, cells() hands out commands
 * whose exchanges are recorded, and finish() or refuse() reports.
 */
#include "app/OperationRun.h"

#include "widgets/OutcomeLine.h"
#include "app/Unit1.h"
#include "model/TimeSource.h"

#include <QCoreApplication>

OperationRun::OperationRun(TForm1 &form, Operation operation, OperationParameters parameters) : form_(form) {
    outcome_.operation = operation;
    outcome_.parameters = std::move(parameters);
    outcome_.started = TimeSource::Now();
    clock_.start();
}

OperationRun::~OperationRun() = default;

bool OperationRun::begin(bool holdsStation, Display display) {
    if (!holdsStation) {
        refuse(Reason::StationBusy);
        return false;
    }
    open_ = form_.station().latest();
    begun_ = true;
    if (display == Display::Running)
        form_.ShowOperationRunning(RunningText(outcome_.operation, outcome_.parameters));
    return true;
}

void OperationRun::refuse(Reason reason) {
    outcome_.reason = reason;
    report();
}

void OperationRun::finish(bool succeeded) {
    // No gathered exchange means the latest link report must tell the story: a failed open
    // replaces open_, anything else counts as the single exchange.
    if (exchanges_.empty()) {
        // The latest fact is the operation's own open or exchange.
        const LinkReport &latest = form_.station().latest();
        const bool openFailed = latest.result == LinkResult::NoStation || latest.result == LinkResult::OpenFailed;
        open_ = openFailed ? latest : LinkReport{};
        if (!openFailed)
            exchanges_.push_back({latest, std::nullopt, {}});
    }
    begun_ = false;
    if (!succeeded) {
        OperationOutcome failure = FailureFrom(outcome_.operation, open_, exchanges_);
        // FailureFrom() builds a new outcome, so parameters and start time are carried over before
        // it replaces outcome_.
        failure.parameters = std::move(outcome_.parameters);
        failure.started = outcome_.started;
        outcome_ = std::move(failure);
    }
    report();
}

// The listener captures this run, so the returned cells must not be used after it is destroyed.
CardCells OperationRun::cells() {
    CardCells::Listener listener;
    listener.exchanged = [this](const ExchangeFact &fact, const CellTrace &trace) {
        if (begun_)
            exchanges_.push_back(fact);
        form_.ShowCellTrace(trace);
    };
    listener.pump = [] { QCoreApplication::processEvents(); };
    // Closing the window ends the operation at its next exchange.
    listener.cancelled = [this] { return form_.IsClosing(); };
    return CardCells(form_.station(), std::move(listener));
}

void OperationRun::report() {
    // Set here because finish() may have replaced the whole outcome.
    outcome_.durationMs = clock_.elapsed();
    form_.ReportOutcome(outcome_);
}
