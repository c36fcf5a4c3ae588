/*
 * Programs a simulated card through the main window and checks what reaches the card, the number
 * field and the countdown. Most tests set the clock and tap a role panel through programAt, then
 * read back cells 4 to 6; cell 5 holds a byte for the role or control number, followed by a target
 * time four seconds ahead. Two tables drive the parameterized tests, one of roles and numbers, one
 * of faults at a single cell. The other tests cover the plain course, refused numbers, a missing
 * card or station, a station already held, and a clock that has not ticked yet.
 */
#include "support/ClockFixture.h"
#include "support/FieldEntry.h"
#include "support/Tap.h"

#include "widgets/Panel.h"
#include "app/Countdown.h"
#include "device/StationSession.h"
#include "model/TimeSource.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <vector>

using UnitProgramming = ClockFixture;

TEST_F(UnitProgramming, FinishWritesTheSettingCardAndStartsTheCountdown) {
    // A value in the cell after the last one written, to show that programming leaves it alone.
    station().card().set(7, "12345678");
    programAt(at("10:20:30"), form->SAfinish);

    EXPECT_EQ(cell(4), "00010000");
    EXPECT_EQ(cell(5), "F0102034");
    EXPECT_EQ(cell(6), "00250000");
    EXPECT_EQ(station().writtenCells(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(cell(7), "12345678");
    EXPECT_EQ(countdown->Label1->text(), "10:20:34");
    EXPECT_EQ(countdown->Panel1->Caption(), "   Finish");
    EXPECT_EQ(countdownDigit(), "3");
    EXPECT_EQ(countdownColor(), Countdown::Red);
    EXPECT_TRUE(countdownVisible());
    EXPECT_TRUE(countdown->isMaximized());
    EXPECT_EQ(beeps(), 0); // the countdown beeps, not the programming
    EXPECT_FALSE(station().isOpen());
}

namespace {

enum class Role { Control, Clearing, Start, Finish };

// Input and expected outcome of one programming; the number field starts at 31 unless a test
// changes it.
struct RoleCase {
    Role role;
    const char *number; // typed into UNedit before the tap
    bool increment;
    const char *cell5;
    const char *line;
    const char *numberAfter;
};

// A control number goes into the first byte of cell 5 in hexadecimal, so 31 gives 1F and 240 gives
// F0, the same byte as Finish. The fixed roles ignore the field for that byte but still advance
// it. An empty field counts as 31 and shows no digits; "007" is shown as typed, yet its successor
// is 8. The successor of 255 is 256, although that number cannot be programmed.
const RoleCase RoleCases[] = {
    {Role::Control, "31", true, "1F102034", "   Control 31", "32"},
    {Role::Control, "", true, "1F102034", "   Control ", "32"},
    {Role::Control, "007", true, "07102034", "   Control 007", "8"},
    {Role::Control, "5", true, "05102034", "   Control 5", "6"},
    {Role::Control, "0", true, "00102034", "   Control 0", "1"},
    {Role::Control, "240", true, "F0102034", "   Control 240", "241"},
    {Role::Control, "255", true, "FF102034", "   Control 255", "256"},
    {Role::Control, "31", false, "1F102034", "   Control 31", "31"},
    {Role::Clearing, "31", true, "F3102034", "   Clearing", "32"},
    {Role::Start, "", true, "F1102034", "   Start", "32"},
    {Role::Finish, "999", true, "F0102034", "   Finish", "1000"},
    {Role::Finish, "31", false, "F0102034", "   Finish", "31"},
    // Not a number (set from code: the field takes digits only, nobody can type it): the default, and no
    // digits shown.
    {Role::Control, "3a", true, "1F102034", "   Control ", "32"},
    // A number beyond 32 bits has no next number; the fixed roles do not need it.
    {Role::Start, "99999999999999999999", true, "F1102034", "   Start", "99999999999999999999"},
};

class UnitProgrammingRoles : public ClockFixture, public ::testing::WithParamInterface<RoleCase> {
protected:
    ButtonPanel *panelFor(Role role) const {
        switch (role) {
        case Role::Control:
            return form->SAcont;
        case Role::Clearing:
            return form->SAclear;
        case Role::Start:
            return form->SAstart;
        case Role::Finish:
            // Finish leaves the switch, so that the function ends in a return on every path.
            break;
        }
        return form->SAfinish;
    }
};

} // namespace

TEST_P(UnitProgrammingRoles, WritesTheRoleShowsItsLineAndAdvancesTheNumber) {
    const RoleCase &c = GetParam();
    const QString number = QString::fromLatin1(c.number);
    // What the field takes is typed; what it refuses can only come from code.
    QString probe = number;
    int position = 0;
    // The validator may alter the text and position it is given, hence the copy. setText bypasses
    // the validator, which is the only way to get "3a" into the field.
    if (form->UNedit->validator()->validate(probe, position) == QValidator::Acceptable) {
        ASSERT_TRUE(typeOver(form->UNedit, number));
    } else {
        form->UNedit->setText(number);
    }
    ASSERT_EQ(form->UNedit->text(), number);
    // A tap toggles the box, so it is made only when the state differs from the one wanted.
    if (form->UNinc->isChecked() != c.increment) {
        ASSERT_TRUE(tap(form->UNinc));
    }
    ASSERT_EQ(form->UNinc->isChecked(), c.increment);
    programAt(at("10:20:30"), panelFor(c.role));

    EXPECT_EQ(cell(5), c.cell5);
    EXPECT_EQ(countdown->Panel1->Caption(), QString::fromLatin1(c.line));
    EXPECT_EQ(form->UNedit->text(), QString::fromLatin1(c.numberAfter));
    EXPECT_TRUE(countdownVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryRole, UnitProgrammingRoles, ::testing::ValuesIn(RoleCases));

TEST_F(UnitProgramming, ControlNumberAboveOneByteOrBeyond32BitsFailsBeforeAnyWrite) {
    // The values sit at the edges: 256 is the first above one byte, 2147483647 the largest signed
    // 32-bit number, 2147483648 the next, and the last exceeds even 64 bits.
    for (const char *number : {"256", "4096", "2147483647", "2147483648", "99999999999999999999"}) {
        ASSERT_TRUE(typeOver(form->UNedit, QString::fromLatin1(number)));
        programAt(at("10:20:30"), form->SAcont);

        EXPECT_TRUE(station().reportsWritten().empty()) << number;
        // No opening at all means that the number is checked before the station is touched.
        EXPECT_EQ(station().stats().opens, 0) << number;
        EXPECT_EQ(cell(5), "00000000") << number;
        EXPECT_FALSE(countdownVisible()) << number;
        EXPECT_EQ(form->UNedit->text(), QString::fromLatin1(number));
        EXPECT_TRUE(countdown->Label1->text().isEmpty()) << number;
    }
}

namespace {

struct MismatchCase {
    int cell;
    sim::Fault fault;
};

// Each of the three cells fails in two ways: the write is ignored, or the reply is too short.
const MismatchCase MismatchCases[] = {
    {4, sim::Fault::WriteIgnored}, {5, sim::Fault::WriteIgnored}, {6, sim::Fault::WriteIgnored},
    {4, sim::Fault::ShortReply},   {5, sim::Fault::ShortReply},   {6, sim::Fault::ShortReply},
};

class UnitProgrammingMismatch : public ClockFixture, public ::testing::WithParamInterface<MismatchCase> {};

} // namespace

TEST_P(UnitProgrammingMismatch, StopsAtTheCellWithoutWindowIncrementOrBeep) {
    const MismatchCase &c = GetParam();
    for (int i = 4; i <= 6; ++i)
        station().card().set(i, "DEADBEEF");
    station().setFault(c.fault, c.cell);
    programAt(at("10:20:30"), form->SAcont);

    // What a full programming would write, indexed from cell 4: 1F is control number 31 and 102034
    // the target time.
    const char *written[] = {"00010000", "1F102034", "00250000"};
    for (int i = 4; i <= 6; ++i) {
        if (i < c.cell) {
            EXPECT_EQ(cell(i), written[i - 4]) << "cell " << i << " before the failing one";
        }
        // With a fault at cell 5, cell 4 is already written and cell 6 must be untouched. The
        // failing cell itself is checked only for an ignored write; after a short reply its
        // content is left open.
        if (i > c.cell || (i == c.cell && c.fault == sim::Fault::WriteIgnored)) {
            EXPECT_EQ(cell(i), "DEADBEEF") << "cell " << i;
        }
    }
    // The field stays at the failing cell, for example "05", and so tells the user where
    // programming stopped.
    EXPECT_EQ(form->CellToWrite->text(), QStringLiteral("0%1").arg(c.cell));
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(form->UNedit->text(), "31");
    EXPECT_FALSE(station().isOpen());
    // The target time this programming would have had; a countdown started in spite of the failure
    // could give itself away by a beep.
    tickAt(at("10:20:34"));
    EXPECT_EQ(beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachCell, UnitProgrammingMismatch, ::testing::ValuesIn(MismatchCases));

TEST_F(UnitProgramming, WithoutCardOrStationNothingFollows) {
    station().removeCard();
    programAt(at("10:20:30"), form->SAstart);
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(form->UNedit->text(), "31");

    // The card is still missing here, so this second part adds the missing station to it.
    sim::Bus::instance().detach(station());
    programAt(at("10:20:30"), form->SAstart);
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(form->UNedit->text(), "31");
}

TEST_F(UnitProgramming, DoesNothingWhileAnotherOperationHoldsTheStation) {
    tickAt(at("10:20:30"));
    {
        // The session holds the station until the closing brace, so the tap must stay inside the
        // block.
        StationSession held(form->services().station());
        ASSERT_TRUE(held.active());
        ASSERT_TRUE(tap(form->SAfinish));
    }
    EXPECT_TRUE(station().reportsWritten().empty());
    EXPECT_TRUE(countdown->Label1->text().isEmpty());
    EXPECT_FALSE(countdownVisible());
    EXPECT_EQ(form->UNedit->text(), "31");
}


// Before the clock's first tick the Clock panel shows its placeholder: the target comes from the time source.
TEST_F(UnitProgramming, BeforeTheFirstTickTheTargetComesFromTheTimeSource) {
    ASSERT_EQ(form->Clock->Caption(), "00:00:00");
    TimeSource::Set([] { return QDateTime(QDate::currentDate(), QTime(10, 11, 12)); });
    ASSERT_TRUE(tap(form->SAfinish));
    // 10:11:12 plus four seconds. A target taken from the placeholder would have given F0000004.
    EXPECT_EQ(cell(5), "F0101116");
    EXPECT_EQ(countdown->Label1->text(), "10:11:16");
    EXPECT_TRUE(countdownVisible());
}
