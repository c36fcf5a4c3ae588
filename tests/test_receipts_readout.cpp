// A slip after each readout the reader cycle confirms, on the reader engine with the simulated station:
// one per readout, none for a card that lies on, and a printer that never reads costs the reader nothing.
#include "app/ReceiptsAfterReadout.h"
#include "model/EventStation.h"
#include "receipts/ReceiptPrinter.h"
#include "receipts/SlipFromResult.h"
#include "support/LoopbackPrinter.h"
#include "support/ReaderEngineFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> TwoPunches = {"F1100000", "1F100512"}; // Start 10:00:00, 31 10:05:12

class ReceiptsAtReadout : public ReaderEngineFixture {
protected:
    // A slip of a long course: more than a printer's full TCP window holds.
    static SlipContent longSlip(const KeptResult &result) {
        SlipContent slip = SlipFromResult(result, EventInfo{});
        slip.verdict = SlipVerdict::Ok;
        // Sixty controls a minute apart, added after the rows the readout itself gave: order 1 has
        // code 31 at 60000 ms, order 60 has code 90 at 3600000 ms.
        for (int order = 1; order <= 60; ++order) {
            SlipRow row;
            row.order = order;
            row.code = QString::number(30 + order);
            row.legMs = 60000;
            row.cumulativeMs = order * 60000;
            slip.rows.push_back(row);
        }
        return slip;
    }

    // Call it once in a test, after the fixture is set up: the printer needs the services'
    // database, and the receipts object takes references to the cycle, the outbox and the printer.
    // A second call would replace the printer while the old receipts object still referred to it.
    // Without a makeSlip, slips come from SlipFromResult with an empty event.
    void bindPrinter(const QString &destination, ReceiptsAfterReadout::SlipMaker makeSlip = {}) {
        printer = std::make_unique<ReceiptPrinter>(services->database());
        printer->setTimeouts(400, 60000);
        ReceiptSettings settings;
        settings.destination = ParseReceiptDestination(destination).destination;
        settings.width = SlipWidth::Mm58Columns32;
        printer->setSettings(settings);
        receipts = std::make_unique<ReceiptsAfterReadout>(
            *cycle, services->outbox(), *printer,
            makeSlip ? makeSlip : [](const KeptResult &result) { return SlipFromResult(result, EventInfo{}); });
    }
    // Taken down against the order of building: first the object that refers to the printer, then
    // the printer that uses the database, and last the base fixture that owns the services.
    void TearDown() override {
        receipts.reset();
        printer.reset();
        ReaderEngineFixture::TearDown();
    }

    std::unique_ptr<ReceiptPrinter> printer;
    std::unique_ptr<ReceiptsAfterReadout> receipts;
};

} // namespace

TEST_F(ReceiptsAtReadout, each_confirmed_readout_prints_once) {
    LoopbackPrinter lp;
    bindPrinter(lp.address());
    master->layCard(CompetitorCard("00100000", "11000000", "06000000", TwoPunches)); // No. 17, on the card
    runCycle();
    runCycle(); // the card lies on: no new readout
    master->layCard(CompetitorCard("00200000", "00000000", "06000000", TwoPunches));
    // Here the number comes from the operator: the cycle waits, and confirming 18 is what releases
    // the slip.
    runCycle([this] { cycle->confirm(QStringLiteral("18")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() >= 2; }, 20000));
    // Waiting for both posts as well gives a slip wrongly printed for the card that lay on more
    // time to show up before the exact count.
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_EQ(lp.slips().size(), 2);
    EXPECT_TRUE(lp.slips().at(0).contains("Number  17\n"));
    EXPECT_TRUE(lp.slips().at(0).contains("  31      10:05:12\n"));
    EXPECT_TRUE(lp.slips().at(1).contains("Number  18\n"));
}

TEST_F(ReceiptsAtReadout, a_skipped_readout_prints_nothing) {
    LoopbackPrinter lp;
    bindPrinter(lp.address());
    master->layCard(CompetitorCard("00100000", "00000000", "06000000", TwoPunches));
    // Skipping ends the wait without a number, so the readout is never confirmed and no slip is
    // made.
    runCycle([this] { cycle->skip(); });
    master->layCard(CompetitorCard("00200000", "11000000", "06000000", TwoPunches));
    runCycle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lp.slips().isEmpty(); }, 20000));
    ASSERT_TRUE(waitForRequests(1));
    // The second card serves as a marker: a slip for the skipped readout would have been queued
    // ahead of number 17 and so would have been printed first.
    ASSERT_EQ(lp.slips().size(), 1);
    EXPECT_TRUE(lp.slips().first().contains("Number  17\n"));
}

TEST_F(ReceiptsAtReadout, a_printer_that_never_reads_leaves_the_reader_as_it_was) {
    LoopbackPrinter stuck(LoopbackPrinter::Behaviour::NeverReads);
    bindPrinter(stuck.address(), &longSlip);
    QSignalSpy notPrinted(printer.get(), &ReceiptPrinter::slipNotPrinted);
    // Longer than the 400 ms set by bindPrinter, so that the first slip is still hanging while the
    // next two cards are read.
    printer->setTimeouts(2000, 60000);
    master->layCard(CompetitorCard("00100000", "11000000", "06000000", TwoPunches));
    runCycle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer->printing(); }, 5000));
    // The next readouts come while the first slip hangs at the printer.
    for (int card = 2; card <= 3; ++card) {
        // The card's first field changes with each round, 00200000 and then 00300000, so each
        // counts as a new readout although the number stays the same.
        master->layCard(CompetitorCard("00" + std::to_string(card) + "00000", "11000000", "06000000", TwoPunches));
        runCycle();
    }
    // All three results reach the server and the journal while the printer is stuck: posting does
    // not queue up behind printing.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(keptResults().size(), 3u);
    // The reader is back to waiting for a card, with the printer's trouble leaving no trace in its
    // status.
    EXPECT_EQ(statuses.back(), ReaderCycle::Status::WaitingForCard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notPrinted.isEmpty(); }, 20000));
    // The signal's second argument is the reason; the first is the id of the result.
    EXPECT_TRUE(notPrinted.first().at(1).toString().contains(QStringLiteral("no more in time")));
    // The slip that timed out and the two queued behind it: none is lost.
    EXPECT_EQ(printer->waitingCount(), 3);
}
