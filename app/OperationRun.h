#pragma once

#include "cards/CardCells.h"
#include "model/OperationOutcome.h"

#include <QElapsedTimer>

#include <optional>
#include <vector>

class TForm1;

// One station operation from its start to its outcome: it shows the operation running on the outcome
// line, gathers the facts of the station's open and of each exchange, and reports how it ended to the
// window (outcome line, station indicator and operation journal). It never changes what the operation
// does.
//
//     OperationRun run(*this, Operation::CardCheck);
//     StationSession session(station());
//     if (!run.begin(session.active()))
//         return;                      // reported: the station is busy
//     ... cell commands ...
//     session.close();
//     run.finish(complete);
class OperationRun {
public:
    enum class Display { Running, Quiet };

    OperationRun(TForm1 &form, Operation operation, OperationParameters parameters = {});
    ~OperationRun();
    OperationRun(const OperationRun &) = delete;
    OperationRun &operator=(const OperationRun &) = delete;

    OperationParameters &parameters() { return outcome_.parameters; }

    // The operation's connection is open (`holdsStation`): the open's fact is taken and the exchanges
    // from now on are gathered. False, with the station reported busy, when another operation holds it.
    bool begin(bool holdsStation, Display display = Display::Running);
    // A failure found before anything reached the station.
    void refuse(Reason reason);
    // How the operation ended; a failure gets its reason from the gathered facts. An operation that ran
    // no cell command of its own (the simple commands, the beep) is judged by the latest link fact.
    void finish(bool succeeded);

    // The operation's cell commands on the window's station. Their exchanges are gathered while the
    // operation is begun, the window's events run between them, and the simple commands' fields show the
    // last cell used.
    CardCells cells();

private:
    void report();

    TForm1 &form_;
    OperationOutcome outcome_;
    QElapsedTimer clock_;
    LinkReport open_;
    std::vector<ExchangeFact> exchanges_;
    bool begun_ = false;
};
