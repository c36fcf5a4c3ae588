// Receipts at readout, on the reader engine and the simulated station (1 ms per report):
//  - ConfirmationToLastByte: from the operator's confirmation of a number to the last byte of its slip at
//    a raw printer on the loopback (the printer's connection closed after it). Goal: under 300 ms.
//  - ReaderCycleWithPrinter/0 and /1: the reader's cycle time over 500 readouts in a row, without a
//    printer and with a printer that takes the connection and never reads (each slip, of a 40-control
//    course, fills its TCP window and waits for its time-out). Goal: within 5% of each other.
#include "app/ReceiptsAfterReadout.h"
#include "model/EventStation.h"
#include "operations/ReaderCycle.h"
#include "operations/Services.h"
#include "receipts/ReceiptPrinter.h"
#include "receipts/SlipFromResult.h"
#include "sim/SimStation.h"
#include "storage/Database.h"
#include "support/LoopbackPrinter.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

const std::vector<std::string> Punches = {"F1100000", "1F100512", "20100900", "21101200", "F2101500"};

// A card of its own for readout `n` (its write time in cell 1), with `number` in cell 3 (0: the operator
// confirms it) and five punches.
sim::Card cardNumber(int n, const std::string &number) {
    sim::Card card;
    char writeTime[9];
    std::snprintf(writeTime, sizeof writeTime, "%08X", 0x00100000 + n);
    card.set(1, writeTime);
    card.set(3, number);
    card.set(4, "09000000");
    int cell = 5;
    for (const std::string &punch : Punches)
        card.set(cell++, punch);
    return card;
}

// The reader engine on a data folder of its own with a receipt printer bound as the window binds it.
struct ReaderWithReceipts {
    QTemporaryDir dir;
    sim::Station *master = nullptr;
    std::unique_ptr<Services> services;
    std::unique_ptr<ReaderCycle> cycle;
    std::unique_ptr<ReceiptPrinter> printer;
    std::unique_ptr<ReceiptsAfterReadout> receipts;

    // The slip of a course of 40 controls: more than a printer's full TCP window holds.
    static SlipContent courseSlip(const KeptResult &result) {
        SlipContent slip = SlipFromResult(result, EventInfo{});
        slip.verdict = SlipVerdict::Ok;
        for (int order = 1; order <= 40; ++order) {
            SlipRow row;
            row.order = order;
            row.code = QString::number(30 + order);
            row.legMs = 60000;
            row.cumulativeMs = order * 60000;
            slip.rows.push_back(row);
        }
        return slip;
    }

    explicit ReaderWithReceipts(const QString &printerAddress) {
        Database::setDataFolder(dir.path());
        sim::Bus::instance().reset();
        master = &sim::Bus::instance().attach();
        master->setLatency(std::chrono::milliseconds(1));
        services = std::make_unique<Services>();
        services->open();
        cycle = std::make_unique<ReaderCycle>(*services);
        // Posts go to a port where nothing listens: alike in every run, and fast to fail.
        cycle->setAddress({QStringLiteral("http://127.0.0.1:9/result"), QStringLiteral("club"), QString()});
        printer = std::make_unique<ReceiptPrinter>(services->database());
        ReceiptSettings settings;
        settings.destination = ParseReceiptDestination(printerAddress).destination;
        printer->setSettings(settings);
        receipts = std::make_unique<ReceiptsAfterReadout>(
            *cycle, services->outbox(), *printer, &courseSlip);
    }
    ~ReaderWithReceipts() {
        receipts.reset();
        printer.reset();
        cycle.reset();
        services.reset();
        Database::setDataFolder(QString());
        sim::Bus::instance().reset();
    }

    bool waitForCycleEnd() {
        return QTest::qWaitFor([this] { return !cycle->running(); }, 10000);
    }
};

void ConfirmationToLastByte(benchmark::State &state) {
    LoopbackPrinter printer;
    ReaderWithReceipts reader(printer.address());
    QEventLoop untilRecorded;
    QObject::connect(&printer, &LoopbackPrinter::slipRecorded, &untilRecorded, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &untilRecorded, &QEventLoop::quit);
    int readouts = 0;
    for (auto _ : state) {
        reader.master->layCard(cardNumber(++readouts, "00000000"));
        reader.cycle->tick();
        if (!reader.cycle->waitingForNumber()) {
            state.SkipWithError("the cycle did not wait for the number");
            break;
        }
        const Clock::time_point confirmed = Clock::now();
        reader.cycle->confirm(QStringLiteral("5"));
        giveUp.start(5000);
        if (printer.slips().size() < readouts)
            untilRecorded.exec();
        const Clock::time_point lastByte = Clock::now();
        giveUp.stop();
        if (printer.slips().size() != readouts) {
            state.SkipWithError("the slip did not reach the printer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(lastByte - confirmed).count());
        reader.waitForCycleEnd();
    }
    state.counters["slips"] = double(printer.slips().size());
}
BENCHMARK(ConfirmationToLastByte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Arg 0: no printer; 1: a printer that never reads (each slip waits for its time-out, one at a time).
void ReaderCycleWithPrinter(benchmark::State &state) {
    LoopbackPrinter stuck(LoopbackPrinter::Behaviour::NeverReads);
    ReaderWithReceipts reader(state.range(0) == 1 ? stuck.address() : QString());
    int readouts = 0;
    for (auto _ : state) {
        reader.master->layCard(cardNumber(++readouts, "05000000")); // the number on the card: no wait
        const Clock::time_point start = Clock::now();
        reader.cycle->tick();
        if (!reader.waitForCycleEnd()) {
            state.SkipWithError("the cycle did not end");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The window's event loop between ticks: queued work (the receipt's queueing) runs here.
        QCoreApplication::processEvents();
    }
    state.counters["slips_waiting"] = reader.printer->waitingCount();
    state.counters["printer_connections"] = stuck.connections();
}
BENCHMARK(ReaderCycleWithPrinter)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace
