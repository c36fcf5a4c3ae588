#pragma once

#include "cards/CardCells.h"
#include "model/OperationOutcome.h"

#include <QElapsedTimer>

#include <vector>

struct OperationContext;

// One station operation from its start to its outcome: it tells that the operation runs, gathers the facts
// of the station's open and of each exchange, and reports how it ended to the context's listener and
// journal. It never changes what the operation does.
//
//     OperationRun run(context, Operation::CardCheck);
//     StationSession session(context.station);
//     if (!run.begin(session.active()))
//         return;                      // reported: the station is busy
//     ... cell commands through run.cells() ...
//     session.close();
//     run.finish(complete);
class OperationRun {
public:
    enum class Display { Running, Quiet };

    OperationRun(OperationContext &context, Operation operation, OperationParameters parameters = {});
    ~OperationRun();
    OperationRun(const OperationRun &) = delete;
    OperationRun &operator=(const OperationRun &) = delete;

    OperationParameters &parameters() { return outcome_.parameters; }
    // How it ended, once reported.
    const OperationOutcome &outcome() const { return outcome_; }

    // The operation's connection is open (`holdsStation`): the open's fact is taken and the exchanges
    // from now on are gathered. False, with the station reported busy, when another operation holds it.
    bool begin(bool holdsStation, Display display = Display::Running);
    // A failure found before anything reached the station.
    void refuse(Reason reason);
    // How the operation ended; a failure gets its reason from the gathered facts. An operation that ran
    // no cell command of its own (the simple commands, the beep) is judged by the latest link fact.
    void finish(bool succeeded);

    // The operation's cell commands on the context's station. Their exchanges are gathered while the
    // operation is begun, and each is told to the listener.
    CardCells cells();

private:
    void report();

    OperationContext &context_;
    OperationOutcome outcome_;
    QElapsedTimer clock_;
    LinkReport open_;
    std::vector<ExchangeFact> exchanges_;
    bool begun_ = false;
};
