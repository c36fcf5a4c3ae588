// The reader cycle under every fault the simulated station injects: nothing is posted, nothing written,
// no beep, no read waiting past its time-out; laid again, or left lying once the fault clears, the card
// is read whole and posted once, right.
#include "support/ReaderFixture.h"
#include "support/StationFaults.h"

#include "operations/ReaderCycle.h"

#include <QTest>

namespace {

const sim::Card Card17 =
    CompetitorCard("00100000", "11000000", "07000000", {"F1100000", "1F100512", "F0102000"});
const QByteArray Card17Body =
    "Login=club&Password=&Number=17&Start=10:00:00&31=10:05:12&Finish=10:20:00&MD5=";

// The cell the fault is on: the competitor number, or the last punch (Finish).
struct FaultCell {
    const char *name;
    int cell;
};
const FaultCell FaultCells[] = {{"NumberCell", 3}, {"FinishCell", 7}};

void PrintTo(const FaultCell &at, std::ostream *out) {
    *out << at.name;
}
constexpr int ExchangesBeforeRemoval = 3; // cells 1, 3 and 4 are read, then the card or station goes

using ReaderFaultCase = std::tuple<FaultCell, StationFault>;

class ReaderFaults : public ReaderCycleFixture, public ::testing::WithParamInterface<ReaderFaultCase> {
protected:
    // Card 17 on the station meets the fault in one cycle: nothing is written, beeped or left open.
    void failOnce() {
        const auto &[at, fault] = GetParam();
        master->layCard(Card17);
        Inject(fault, *master, at.cell, ExchangesBeforeRemoval);
        runCycle();

        EXPECT_EQ(master->stats().beeps, 0);
        EXPECT_TRUE(master->writtenCells().empty());
        EXPECT_EQ(master->openHandles(), 0);
        ExpectWaitsBounded(*master);
    }

    // Card 17's result, and only it, was posted once.
    void expectPostedOnce() {
        ASSERT_TRUE(waitForPage(QStringLiteral("Result stored")));
        QTest::qWait(50); // a post of the failed cycle, or a second one, would be here by now
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_TRUE(server.requests().front().body.startsWith(Card17Body))
            << server.requests().front().body.data();
        EXPECT_TRUE(digestMatches(server.requests().front().body));
    }
};

TEST_P(ReaderFaults, PostsNothingUntilTheCardIsReadWhole) {
    failOnce();
    // The operator lifts the card and lays it again.
    Recover(*master);
    master->removeCard();
    runCycle();
    master->layCard(Card17);
    runCycle();
    expectPostedOnce();
}

TEST_P(ReaderFaults, ReadsTheCardLeftLyingOnceTheFaultClears) {
    failOnce();
    EXPECT_EQ(server.requests().size(), 0u);
    // The card stays where it is (a card the fault took away is laid back); the next tick reads it.
    Recover(*master);
    runCycle();
    EXPECT_EQ(form->readerCycle().LastCard(), "00100000/11000000");
    expectPostedOnce();
    // Read whole, it is not read again while it lies there.
    const int exchanges = master->stats().exchanges;
    runCycle();
    EXPECT_EQ(master->stats().exchanges, exchanges + 2) << "only its cells 1 and 3 were read, to know it";
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1u);
}

// Every fault but an ignored write: the reader writes nothing.
std::vector<ReaderFaultCase> ApplicableCases() {
    std::vector<ReaderFaultCase> cases;
    for (const FaultCell &at : FaultCells)
        for (const StationFault &fault : StationFaults())
            if (fault.atCell != sim::Fault::WriteIgnored && (fault.atCell || at.cell == FaultCells[0].cell))
                cases.emplace_back(at, fault);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFault, ReaderFaults, ::testing::ValuesIn(ApplicableCases()),
                         [](const ::testing::TestParamInfo<ReaderFaultCase> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
