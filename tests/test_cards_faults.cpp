// Every card operation under every fault the simulated station injects: no beep, no history or increment,
// no device handle left behind, the Set Card buttons usable, and no cell written past the failing one.
#include "support/CardsStation.h"

#include "app/Panel.h"
#include "app/StringGrid.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <optional>

namespace {

struct Operation {
    const char *name;
    ButtonPanel *TForm1::*panel;
    void (TForm1::*handler)(QObject *);
    int faultCell;    // a cell the operation reads or writes on a good card
    int removalAfter; // exchanges before the card goes, the last one good
};

const Operation Operations[] = {
    {"Check", &TForm1::CheckU, &TForm1::CheckUClick, 7, 3},
    {"Write", &TForm1::NumberWrite, &TForm1::NumberWriteClick, 3, 5},
    {"Format", &TForm1::FormatCard, &TForm1::NumberWriteClick, 40, 61},
    {"ActiveModeOn", &TForm1::SAactON, &TForm1::SAactONClick, 4, 1},
};

// A fault and how it is set up: a station fault on the exchanges of the operation's fault cell, or
// something that happens to the station as a whole.
struct Injected {
    const char *name;
    std::optional<sim::Fault> atCell;
    void (*onStation)(sim::Station &station, const Operation &op) = nullptr;
    bool noReport = false; // the station never gets a report
};

const Injected Faults[] = {
    {"NoStation", {}, [](sim::Station &s, const Operation &) { sim::Bus::instance().detach(s); }, true},
    {"OpenFails", {}, [](sim::Station &s, const Operation &) { s.setOpenFails(true); }, true},
    {"NoCard", {}, [](sim::Station &s, const Operation &) { s.removeCard(); }},
    {"CardRemoved", {}, [](sim::Station &s, const Operation &op) { s.removeCardAfter(op.removalAfter); }},
    {"Unplugged", {}, [](sim::Station &s, const Operation &op) { s.unplugAfter(op.removalAfter); }},
    {"NoReply", sim::Fault::NoReply},
    {"ShortReply", sim::Fault::ShortReply},
    {"WrongEcho", sim::Fault::WrongEcho},
    {"LateReply", sim::Fault::LateReply},
    {"WriteIgnored", sim::Fault::WriteIgnored},
};

void PrintTo(const Operation &op, std::ostream *out) {
    *out << op.name;
}
void PrintTo(const Injected &fault, std::ostream *out) {
    *out << fault.name;
}

using FaultCase = std::tuple<Operation, Injected>;

class CardFaults : public CardsStation, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        CardsStation::SetUp();
        // A competitor card with records, so that a check reads past the fault cell.
        setCells({{4, "0A000000"}, {5, "1F101502"}, {7, "20101633"}});
        form->NumToWrite->setText(QStringLiteral("12345"));
    }
};

TEST_P(CardFaults, FailsWithoutBeepOrTrace) {
    const auto &[op, fault] = GetParam();
    if (fault.atCell)
        station().setFault(*fault.atCell, op.faultCell);
    else
        fault.onStation(station(), op);
    (form.get()->*op.handler)(form.get()->*op.panel);

    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(form->StationHandle, nullptr);
    EXPECT_EQ(sim::Bus::instance().openHandles(), 0);
    EXPECT_EQ(form->WrNumHist->count(), 0);
    EXPECT_EQ(form->NumToWrite->text(), "12345");
    EXPECT_TRUE(form->NumberWrite->isEnabled());
    EXPECT_TRUE(form->FormatCard->isEnabled());

    // Cells are written in order, each once, and none after the one the operation failed at.
    const std::vector<int> cells = written();
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    const int lastWritten = cells.empty() ? 0 : cells.back();
    EXPECT_LE(lastWritten, form->CellToWrite->text().toInt(nullptr, 16));
    EXPECT_LE(lastWritten, fault.atCell ? op.faultCell : sim::CardCells - 1);
    EXPECT_TRUE(!fault.noReport || station().reportsWritten().empty());
}

// Every operation under every fault, but an ignored write under the check, which writes nothing.
std::vector<FaultCase> ApplicableCases() {
    std::vector<FaultCase> cases;
    for (const Operation &op : Operations)
        for (const Injected &fault : Faults)
            if (fault.atCell != sim::Fault::WriteIgnored || op.handler != &TForm1::CheckUClick)
                cases.emplace_back(op, fault);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, CardFaults, ::testing::ValuesIn(ApplicableCases()),
                         [](const ::testing::TestParamInfo<FaultCase> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
