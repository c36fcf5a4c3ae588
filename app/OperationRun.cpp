#include "app/OperationRun.h"

#include "app/OutcomeLine.h"
#include "app/Unit1.h"

#include <QLineEdit>

OperationRun::OperationRun(TForm1 &form, Operation operation, OperationParameters parameters) : form_(form) {
    outcome_.operation = operation;
    outcome_.parameters = std::move(parameters);
    outcome_.started = QDateTime::currentDateTime();
    clock_.start();
}

OperationRun::~OperationRun() {
    release();
}

bool OperationRun::begin(bool holdsStation, Display display) {
    if (!holdsStation) {
        refuse(Reason::StationBusy);
        return false;
    }
    open_ = form_.LastLink;
    form_.operationRun_ = this;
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
    if (exchanges_.empty()) {
        // The latest fact is the operation's own open or exchange.
        const LinkReport &latest = form_.LastLink;
        const bool openFailed = latest.result == LinkResult::NoStation || latest.result == LinkResult::OpenFailed;
        open_ = openFailed ? latest : LinkReport{};
        if (!openFailed)
            exchanges_.push_back({latest, std::nullopt, {}});
    }
    release();
    if (!succeeded) {
        OperationOutcome failure = FailureFrom(outcome_.operation, open_, exchanges_);
        failure.parameters = std::move(outcome_.parameters);
        failure.started = outcome_.started;
        outcome_ = std::move(failure);
    }
    report();
}

void OperationRun::noteExchange(TForm1 &form, std::optional<QString> expected) {
    if (OperationRun *run = form.operationRun_)
        run->exchanges_.push_back({form.LastLink, std::move(expected), form.ValueRead->text()});
}

void OperationRun::report() {
    outcome_.durationMs = clock_.elapsed();
    form_.ReportOutcome(outcome_);
}

void OperationRun::release() {
    if (begun_ && form_.operationRun_ == this)
        form_.operationRun_ = nullptr;
    begun_ = false;
}
