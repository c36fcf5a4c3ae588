// Every card operation under every fault the simulated station injects: no beep, no history, increment
// or countdown, no device handle left behind, the Set Card buttons usable, no cell written past the
// failing one, no read waiting past its time-out; and the same operation succeeds once the fault is gone.
#include "support/CardsStation.h"
#include "support/StationFaults.h"
#include "support/Tap.h"
#include "support/TapOnPage.h"

#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {

struct Operation {
    const char *name;
    ButtonPanel *TForm1::*panel;
    int faultCell;    // a cell the operation reads or writes on a good card
    int removalAfter; // exchanges before the card goes, the last one good
    bool beeps;       // success beeps; unit programming shows the countdown instead
};

const Operation Operations[] = {
    {"Check", &TForm1::CheckU, 7, 3, true},
    // Write and Format read cells 1, 3 and 4 before their first write.
    {"Write", &TForm1::NumberWrite, 3, 8, true},
    {"Format", &TForm1::FormatCard, 40, 64, true},
    {"ActiveModeOn", &TForm1::SAactON, 4, 1, true},
    {"SetControl", &TForm1::SAcont, 5, 3, false},
};

void PrintTo(const Operation &op, std::ostream *out) {
    *out << op.name;
}

using FaultCase = std::tuple<Operation, StationFault>;

class CardFaults : public CardsStation, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        CardsStation::SetUp();
        // A competitor card with records, so that a check reads past the fault cell.
        setCells({{4, "0A000000"}, {5, "1F101502"}, {7, "20101633"}});
        ASSERT_TRUE(typeInto(form->NumToWrite, QStringLiteral("12345")));
    }

    // The card's records were never read out: asked whether to overwrite them, the operator agrees.
    void run(const Operation &op) {
        ASSERT_TRUE(tapOnPage(*form, form.get()->*op.panel));
        OverwriteIfAsked(*form);
        LetTheBeepEnd(*form);
    }
};

TEST_P(CardFaults, FailsWithoutBeepOrTraceAndSucceedsOnceTheFaultIsGone) {
    const auto &[op, fault] = GetParam();
    Inject(fault, station(), op.faultCell, op.removalAfter);
    run(op);

    EXPECT_EQ(beeps(), 0);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_FALSE(form->services().station().isOpen());
    EXPECT_EQ(sim::Bus::instance().openHandles(), 0);
    EXPECT_EQ(form->WrNumHist->count(), 0);
    EXPECT_EQ(form->NumToWrite->text(), "12345");
    EXPECT_EQ(form->UNedit->text(), "31");
    EXPECT_TRUE(form->NumberWrite->isEnabled());
    EXPECT_TRUE(form->FormatCard->isEnabled());
    ExpectWaitsBounded(station());

    // Cells are written in order, each once, and none after the one the operation failed at.
    const std::vector<int> cells = written();
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    const int lastWritten = cells.empty() ? 0 : cells.back();
    EXPECT_LE(lastWritten, form->CellToWrite->text().toInt(nullptr, 16));
    EXPECT_LE(lastWritten, fault.atCell ? op.faultCell : sim::CardCells - 1);
    EXPECT_TRUE(!fault.noReport || station().reportsWritten().empty());

    Recover(station());
    run(op);
    EXPECT_EQ(beeps(), op.beeps ? 1 : 0) << "tried again";
    EXPECT_EQ(countdown->isVisible(), !op.beeps) << "tried again";
    EXPECT_FALSE(form->services().station().isOpen());
}

// Every operation under every fault, but an ignored write under the check, which writes nothing.
std::vector<FaultCase> ApplicableCases() {
    std::vector<FaultCase> cases;
    for (const Operation &op : Operations)
        for (const StationFault &fault : StationFaults())
            if (fault.atCell != sim::Fault::WriteIgnored || op.panel != &TForm1::CheckU)
                cases.emplace_back(op, fault);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, CardFaults, ::testing::ValuesIn(ApplicableCases()),
                         [](const ::testing::TestParamInfo<FaultCase> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
