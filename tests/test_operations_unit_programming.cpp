// Unit programming with no window: the setting card for each role, the target time from the time source,
// the role's name in the journal, and the numbers no card can carry.
#include "support/OperationsStation.h"

#include "clock/PcClockState.h"
#include "device/StationSession.h"
#include "model/OperationOutcome.h"
#include "operations/UnitProgramming.h"

namespace {

using Role = UnitProgramming::Role;

class UnitProgrammingRun : public OperationsStation {
protected:
    UnitProgramming::Result program(Role role, std::optional<int32_t> number = 31) {
        return UnitProgramming(*services).run({role, number});
    }
};

struct RoleCase {
    Role role;
    std::optional<int32_t> number;
    const char *cell5;
    const char *name;
};

const RoleCase RoleCases[] = {
    {Role::Control, 31, "1F102034", "Control"},   {Role::Control, 0, "00102034", "Control"},
    {Role::Control, 240, "F0102034", "Control"},  {Role::Control, 255, "FF102034", "Control"},
    {Role::Clearing, 31, "F3102034", "Clearing"}, {Role::Start, {}, "F1102034", "Start"},
    {Role::Finish, 999, "F0102034", "Finish"},
};

TEST_F(UnitProgrammingRun, WritesTheSettingCardForEachRoleAndNamesItInTheJournal) {
    standAt(QTime(10, 20, 30, 20));
    for (const RoleCase &c : RoleCases) {
        SCOPED_TRACE(c.name);
        const UnitProgramming::Result r = program(c.role, c.number);
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.targetTime, "10:20:34");
        EXPECT_EQ(cell(4), "00010000");
        EXPECT_EQ(cell(5), c.cell5);
        EXPECT_EQ(cell(6), "00250000");
        const OperationRecord row = journal().front();
        EXPECT_EQ(row.role, c.name);
        EXPECT_EQ(row.targetTime, "10:20:34");
        EXPECT_EQ(row.controlNumber, c.role == Role::Control ? c.number : std::nullopt);
    }
    EXPECT_EQ(master->writtenCells().size(), 3 * std::size(RoleCases));
    EXPECT_EQ(beeps(), 0) << "the countdown beeps, not the programming";
}

// Each programming keeps whether the PC clock it took its time from was synchronized, as the system says
// now (on Linux the kernel knows either way; Unknown is kept as not known).
TEST_F(UnitProgrammingRun, KeepsThePcClocksStateWithTheRow) {
    OperationParameters now;
    RecordPcClock(now, CurrentPcClockState());
    ASSERT_TRUE(program(Role::Start).written);
    EXPECT_EQ(journal().front().clockSynchronized, now.clockSynchronized);
#ifdef Q_OS_LINUX
    EXPECT_TRUE(journal().front().clockSynchronized.has_value()) << "the kernel always answers";
#endif
}

// The target comes from the time source when the card is written, never from what a clock display
// showed before its first tick.
TEST_F(UnitProgrammingRun, TheTargetIsTheTimeSourcesPlusFourSecondsWrappedAtMidnight) {
    standAt(QTime(23, 59, 58, 500));
    const UnitProgramming::Result r = program(Role::Finish);
    EXPECT_EQ(r.targetTime, "00:00:02");
    EXPECT_EQ(cell(5), "F0000002");
}

TEST_F(UnitProgrammingRun, AControlNumberNoByteHoldsIsRefusedBeforeTheStation) {
    for (const std::optional<int32_t> number :
         {std::optional<int32_t>{256}, std::optional<int32_t>{-1}, std::optional<int32_t>{}}) {
        const UnitProgramming::Result r = program(Role::Control, number);
        EXPECT_FALSE(r.written);
        EXPECT_TRUE(r.targetTime.isEmpty());
        EXPECT_EQ(r.outcome.reason, Reason::NumberOutOfRange);
    }
    EXPECT_EQ(master->stats().opens, 0);
    EXPECT_EQ(journal().size(), 3u);
}

TEST_F(UnitProgrammingRun, StopsAtTheFirstCellThatDoesNotReadBack) {
    master->setFault(sim::Fault::WriteIgnored, 5);
    const UnitProgramming::Result r = program(Role::Start);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.targetTime, "09:05:34") << "the card was begun: its target is told";
    EXPECT_EQ(r.outcome.reason, Reason::ReadBackDiffers);
    EXPECT_EQ(r.outcome.cell, 5);
    EXPECT_EQ(cell(4), "00010000");
    EXPECT_EQ(cell(6), Untouched);
}

TEST_F(UnitProgrammingRun, DoesNothingWhileAnotherOperationHoldsTheStation) {
    StationSession held(services->station());
    const UnitProgramming::Result r = program(Role::Finish);
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(r.targetTime.isEmpty());
    EXPECT_EQ(r.outcome.reason, Reason::StationBusy);
    EXPECT_TRUE(written().empty());
    held.close();
}

} // namespace
