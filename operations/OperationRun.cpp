/*
 * Carries one station operation from the start of its clock to its report. begin() turns the
 * gathering on, the callback set in cells() appends each exchange, and finish() turns it off and
 * derives a failure from what was gathered. Both refuse() and finish() end in report().
 */
#include "operations/OperationRun.h"

#include "device/Station.h"
#include "model/TimeSource.h"
#include "operations/OperationContext.h"
#include "storage/OperationJournal.h"

OperationRun::OperationRun(OperationContext &context, Operation operation, OperationParameters parameters)
    : context_(context) {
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
    open_ = context_.station.latest();
    begun_ = true;
    if (display == Display::Running && context_.listener.running)
        context_.listener.running(RunningText(outcome_.operation, outcome_.parameters));
    return true;
}

void OperationRun::refuse(Reason reason) {
    outcome_.reason = reason;
    report();
}

void OperationRun::finish(bool succeeded) {
    if (exchanges_.empty()) {
        // The latest fact is the operation's own open or exchange.
        const LinkReport &latest = context_.station.latest();
        // With no exchange gathered, a latest result of NoStation counts as a failed open and
        // leaves the exchanges empty; any other result clears the open's fact and becomes the one
        // exchange.
        const bool openFailed = latest.result == LinkResult::NoStation || latest.result == LinkResult::OpenFailed;
        open_ = openFailed ? latest : LinkReport{};
        if (!openFailed)
            exchanges_.push_back({latest, std::nullopt, {}});
    }
    begun_ = false;
    if (!succeeded) {
        // A new outcome replaces the old one, so the parameters and the start time are carried
        // over by hand.
        OperationOutcome failure = FailureFrom(outcome_.operation, open_, exchanges_);
        failure.parameters = std::move(outcome_.parameters);
        failure.started = outcome_.started;
        outcome_ = std::move(failure);
    }
    report();
}

CardCells OperationRun::cells() {
    const OperationListener &listener = context_.listener;
    CardCells::Listener cellListener;
    // The callback holds this run's address, so the run must outlive the CardCells.
    cellListener.exchanged = [this](const ExchangeFact &fact, const CellTrace &trace) {
        if (begun_)
            exchanges_.push_back(fact);
        if (context_.listener.cellUsed)
            context_.listener.cellUsed(trace);
    };
    // Copied now, so a pump set later does not reach these cells; cellUsed is looked up at each
    // exchange.
    cellListener.pump = listener.pump;
    cellListener.cancelled = listener.cancelled;
    return CardCells(context_.station, std::move(cellListener));
}

void OperationRun::report() {
    // Taken first, so the listener's and the journal's time is not counted.
    outcome_.durationMs = clock_.elapsed();
    if (context_.listener.ended)
        context_.listener.ended(outcome_);
    // After the operation's own work: a journal that cannot keep it changes nothing of what was done.
    if (OperationJournal *journal = context_.journal ? context_.journal() : nullptr)
        journal->record(outcome_);
}
