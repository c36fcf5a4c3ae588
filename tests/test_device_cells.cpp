// The read and write commands driven through the "Simple commands" buttons and fields.
#include "device/StationPresence.h"
#include "support/SimFixture.h"
#include "support/SimpleCommands.h"

#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

using CellCommands = AdvancedSettingsShown;

// The cell index carried by the last report written (frame byte 2).
int lastReportCell(const sim::Station &station) {
    // Report bytes 0 and 1 are the report ID and the length byte, so the frame starts at byte 2:
    // start byte, command, cell. At least one report must have been written, because back() on an
    // empty list is undefined.
    return station.reportsWritten().back().at(4);
}

// The field keeps what was typed, padded on the left to two characters, while the cell is taken
// from the first two characters only. A lowercase letter counts as 0, so "4a" reads cell 0x40 (64)
// and "3f" reads cell 0x30 (48).
TEST_F(CellCommands, ReadPadsTheCellIndexAndShowsTheValue) {
    const struct {
        QString typed;
        QString shown;
        int cell;
    } cases[] = {
        {"", "00", 0x00},   {"4", "04", 0x04},  {"3F", "3F", 0x3F},
        {"4a", "4a", 0x40}, {"3f", "3f", 0x30}, {"04 extra", "04 extra", 0x04},
    };
    // Every cell gets its own first byte, so a read of the wrong cell shows a different value.
    // Cell 4, for example, holds 04 AB 0C FF.
    for (int i = 0; i < sim::CardCells; ++i)
        master->card().cells[i] = {static_cast<uint8_t>(i), 0xAB, 0x0C, 0xFF};

    // The cases share one window. The "4a" case follows a successful read of cell 63, so its empty
    // result also shows that the earlier value is cleared.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(tapRead(*form, c.typed));
        EXPECT_EQ(form->CellToRead->text(), c.shown);
        EXPECT_EQ(lastReportCell(*master), c.cell);
        const std::string expected = c.cell < sim::CardCells ? master->card().text(c.cell) : "";
        EXPECT_EQ(form->ValueRead->text().toStdString(), expected) << "a cell above 63 is not answered";
        EXPECT_FALSE(form->services().station().isOpen());
    }
    // One open and one close per case: a press makes its own connection, even when the cell is not
    // answered.
    EXPECT_EQ(master->stats().opens, static_cast<int>(std::size(cases)));
    EXPECT_EQ(master->stats().closes, static_cast<int>(std::size(cases)));
}

// The length byte 05 counts FD, 01, 04, the checksum 05 and FE. The checksum is 01 + 04.
TEST_F(CellCommands, ReadOfCell4SendsTheExactReport) {
    master->card().set(4, "05020000");
    ASSERT_TRUE(tapRead(*form, "4"));
    EXPECT_EQ(master->reportsWritten(),
              std::vector<sim::Report>{report64({0x3F, 0x05, 0xFD, 0x01, 0x04, 0x05, 0xFE})});
    EXPECT_EQ(form->ValueRead->text(), "05020000");
}

// The index is padded on the left ("5" becomes "05"), the value on the right ("5" becomes
// "50000000"). Only eight digits reach the card, though the field keeps a ninth. Lowercase letters
// are stored as 0, so "a1B2c3D4" becomes 01B203D4.
TEST_F(CellCommands, WritePadsIndexAndValueAndStoresTheFirstEightDigits) {
    const struct {
        QString cell, cellShown, value, valueShown;
        int index;
        std::string stored;
    } cases[] = {
        {"4", "04", "05020000", "05020000", 0x04, "05020000"},
        {"5", "05", "5", "50000000", 0x05, "50000000"},
        {"", "00", "", "00000000", 0x00, "00000000"},
        {"06", "06", "123456789", "123456789", 0x06, "12345678"},
        {"3a", "3a", "a1B2c3D4", "a1B2c3D4", 0x30, "01B203D4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell.toStdString() + " " + c.value.toStdString());
        // Filled with EE first, so that the case storing 00000000 cannot pass on a cell that was
        // never written.
        master->card().cells[c.index] = {0xEE, 0xEE, 0xEE, 0xEE};
        ASSERT_TRUE(tapWrite(*form, c.cell, c.value));
        EXPECT_EQ(form->CellToWrite->text(), c.cellShown);
        EXPECT_EQ(form->ValueToWrite->text(), c.valueShown);
        EXPECT_EQ(master->card().text(c.index), c.stored);
        EXPECT_FALSE(form->services().station().isOpen());
    }
    // The first case, value 05020000 to cell 4. Its checksum 0D is 02 + 04 + 05 + 02.
    EXPECT_EQ(master->reportsWritten().front(),
              report64({0x3F, 0x09, 0xFD, 0x02, 0x04, 0x05, 0x02, 0x00, 0x00, 0x0D, 0xFE}));
    EXPECT_EQ(master->stats().closes, static_cast<int>(std::size(cases)));
}

// The faults set with a count of 1 are used up by the first command, so a second attempt would be
// answered and fill the field. The empty field therefore also shows that a failed read is not
// repeated.
TEST_F(CellCommands, FailedReadsLeaveValueReadEmpty) {
    const struct {
        const char *what;
        std::function<void(sim::Station &)> arrange;
        QString cell;
    } cases[] = {
        {"echo 0x02", [](sim::Station &s) { s.setFault(sim::Fault::WrongEcho, sim::AnyCell, 1); }, "04"},
        {"short reply", [](sim::Station &s) { s.setFault(sim::Fault::ShortReply, sim::AnyCell, 1); }, "04"},
        {"no reply", [](sim::Station &s) { s.setFault(sim::Fault::NoReply, sim::AnyCell, 1); }, "04"},
        {"late reply", [](sim::Station &s) { s.setFault(sim::Fault::LateReply, sim::AnyCell, 1); }, "04"},
        {"reply for cell 05",
         [](sim::Station &s) { s.setFault(sim::Fault::OtherCellReply, sim::AnyCell, 1); }, "04"},
        {"no card", [](sim::Station &s) { s.removeCard(); }, "04"},
        {"card taken away", [](sim::Station &s) { s.removeCardAfter(0); }, "04"},
        {"cell 64", [](sim::Station &) {}, "40"},
        {"open fails", [](sim::Station &s) { s.setOpenFails(true); }, "04"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The reset leaves no station on the bus, so master has to be pointed at a new one before
        // it is used. It also keeps one case's fault from reaching the next.
        bus().reset();
        master = &bus().attach();
        master->layCard();
        master->card().set(4, "05020000");
        c.arrange(*master);
        form->ValueRead->setText("stale"); // as an earlier read left it
        ASSERT_TRUE(tapRead(*form, c.cell));
        EXPECT_EQ(form->ValueRead->text(), "");
        EXPECT_FALSE(form->services().station().isOpen());
        // Counted on the bus as well as asked of the station object, so a handle that the object
        // had lost track of would still show up here.
        EXPECT_EQ(bus().openHandles(), 0);
    }
}

TEST_F(CellCommands, WithoutAStationNothingIsWritten) {
    // The window looks for the station once a second while it shows: only the presses' looks are counted.
    form->findChild<StationPresence *>()->stop();
    // Stopping the timed search before this reset keeps its calls out of the log counted below.
    // The two expected searches are one for the read and one for the write.
    bus().reset();
    form->ValueRead->setText("stale"); // as an earlier read left it
    ASSERT_TRUE(tap(form->SimpleRead));
    ASSERT_TRUE(tap(form->SimpleWrite));
    EXPECT_EQ(form->ValueRead->text(), "");
    EXPECT_EQ(std::count(bus().calls().begin(), bus().calls().end(), "hid_write"), 0);
    EXPECT_EQ(std::count(bus().calls().begin(), bus().calls().end(), "hid_enumerate"), 2);
}

} // namespace
