// The simple commands and the mode commands with no window: the texts padded as typed, the values read,
// their journal parameters, the beep, and nothing at all while another operation holds the station.
#include "support/OperationsStation.h"

#include "device/StationSession.h"
#include "operations/CellCommands.h"
#include "operations/ModeCommand.h"
#include "operations/StationBeep.h"

namespace {

using CellCommandsRun = OperationsStation;

TEST_F(CellCommandsRun, ReadPadsTheCellAndKeepsItsCellAndValueInTheJournal) {
    master->card().set(5, "0A0B0C0D");
    // The cell is typed as one digit. The trace shows it padded to "05", while the journal keeps
    // it as the number 5.
    const CellCommands::Read r = CellCommands(*services).read(QStringLiteral("5"));
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.value, "0A0B0C0D");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].cellToRead, "05");
    EXPECT_EQ(traces[0].valueRead, "0A0B0C0D");
    EXPECT_TRUE(traces[0].cellToWrite.isEmpty());
    EXPECT_EQ(r.outcome.parameters.cell, 5);
    EXPECT_EQ(r.outcome.parameters.value, "0A0B0C0D");
    ASSERT_EQ(journal().size(), 1u);
    EXPECT_EQ(journal().front().cell, 5);
    // A read without a beep lets go of the station before it returns.
    EXPECT_FALSE(master->isOpen());
}

TEST_F(CellCommandsRun, WritePadsCellAndValueAndKeepsTheCell) {
    // The cell is padded on the left, "6" to "06", but the value on the right, "0A0B" to
    // "0A0B0000", so the bytes typed stay first in the cell.
    const OperationOutcome o = CellCommands(*services).write(QStringLiteral("6"), QStringLiteral("0A0B"));
    EXPECT_TRUE(o.succeeded());
    EXPECT_EQ(cell(6), "0A0B0000");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].cellToWrite, "06");
    EXPECT_EQ(traces[0].valueToWrite, "0A0B0000");
    EXPECT_TRUE(traces[0].cellToRead.isEmpty()) << "nothing was read";
    EXPECT_EQ(journal().front().cell, 6);
}

TEST_F(CellCommandsRun, AFailedReadGivesNothingAndFails) {
    master->removeCard();
    const CellCommands::Read r = CellCommands(*services).read(QStringLiteral("04"));
    EXPECT_TRUE(r.value.isEmpty());
    EXPECT_FALSE(r.outcome.succeeded());
    // The listener is told of the failed read too, with an empty value in place of an old one.
    EXPECT_EQ(traces.back().valueRead, QString());
}

TEST_F(CellCommandsRun, NothingAtAllWhileAnotherOperationHoldsTheStation) {
    // While this session is held, each command has to turn back before it reports a trace or
    // reaches the station.
    StationSession held(services->station());
    CellCommands commands(*services);
    EXPECT_FALSE(commands.read(QStringLiteral("4")).ran);
    EXPECT_EQ(commands.write(QStringLiteral("5"), QStringLiteral("1")).reason, Reason::StationBusy);
    EXPECT_EQ(commands.beep().reason, Reason::StationBusy);
    EXPECT_TRUE(traces.empty()) << "not even the fields change";
    EXPECT_EQ(master->stats().exchanges, 0);
    EXPECT_EQ(beeps(), 0);
    held.close();
}

TEST_F(CellCommandsRun, TheBeepSignalsAndHoldsTheStationForItsWait) {
    const OperationOutcome o = CellCommands(*services).beep();
    EXPECT_TRUE(o.succeeded());
    EXPECT_EQ(beeps(), 1);
    // beep() returns before its wait is over: the timer still runs and the station stays in use.
    // Another operation started now would find it busy, which is why tests call letTheBeepEnd()
    // between operations.
    EXPECT_TRUE(services->beep().timer().isActive());
    EXPECT_TRUE(services->station().inUse());
}

// Moved from the window's tests: the beep of an operation with no station still waits its 500 ms.
TEST_F(CellCommandsRun, ABeepWithoutAStationStillWaits) {
    SimBus::bus().reset();
    // Cleared with the bus, so that it does not go on pointing at a station from before the reset.
    master = nullptr;
    services->beep().beep();
    // No report is sent, yet the timer runs as it does with a station.
    EXPECT_EQ(std::count(SimBus::bus().calls().begin(), SimBus::bus().calls().end(), "hid_write"), 0);
    EXPECT_TRUE(services->beep().timer().isActive());
}

TEST_F(CellCommandsRun, EachModeCommandWritesItsWordIntoCellFourOnlyAndBeeps) {
    const std::pair<ModeCommand::Command, const char *> commands[] = {
        {ModeCommand::Command::ActiveModeOn, "05020000"},
        {ModeCommand::Command::ActiveModeOff, "03030303"},
        {ModeCommand::Command::ResetBatteryCheck, "05050505"},
    };
    // The count of beeps runs on through the cases, unlike written(), which must show cell 4 alone
    // for each newly laid card.
    int expectedBeeps = 0;
    for (const auto &[command, word] : commands) {
        SCOPED_TRACE(word);
        // The beep of the command before still holds the station, and the next command would be
        // refused.
        letTheBeepEnd();
        master->layCard(sim::Card{});
        EXPECT_TRUE(ModeCommand(*services).run(command).succeeded());
        EXPECT_EQ(cell(4), word);
        EXPECT_EQ(written(), std::vector<int>{4});
        EXPECT_EQ(beeps(), ++expectedBeeps);
    }
    letTheBeepEnd();
    // The card still holds 05050505 from the last command, so the ignored write of 05020000 shows
    // when the cell is read back. No beep is added.
    master->setFault(sim::Fault::WriteIgnored, 4);
    EXPECT_EQ(ModeCommand(*services).run(ModeCommand::Command::ActiveModeOn).reason, Reason::ReadBackDiffers);
    EXPECT_EQ(beeps(), expectedBeeps);
}

} // namespace
