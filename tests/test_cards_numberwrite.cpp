// "Write" and "Format Card" against the simulated station: the card's cells, the history, the increment.
#include "support/CardsStation.h"
#include "support/Tap.h"
#include "support/TapOnPage.h"

#include "model/EventEntry.h"
#include "model/TimeSource.h"
#include "operations/Services.h"
#include "storage/EventEntries.h"
#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

class NumberWriting : public CardsStation {
protected:
    void SetUp() override {
        CardsStation::SetUp();
        // No punch records (index 0), so nothing to ask before writing; the other cells keep the marker.
        setCells({{4, "00A5A5A5"}});
    }

    void write() {
        ASSERT_TRUE(tap(form->NumberWrite));
        LetTheBeepEnd(*form);
    }
    void format() {
        ASSERT_TRUE(tap(form->FormatCard));
        LetTheBeepEnd(*form);
    }
    // Types the number into its field; an empty one is rubbed out with Backspace.
    void enterNumber(const QString &number) {
        ASSERT_TRUE(typeInto(form->NumToWrite, number));
        if (number.isEmpty())
            pressKey(Qt::Key_Backspace);
        ASSERT_EQ(form->NumToWrite->text(), number);
    }

    QStringList history() const {
        QStringList items;
        for (int i = 0; i < form->WrNumHist->count(); ++i)
            items << form->WrNumHist->item(i)->text();
        return items;
    }

    // Cells 1..6 of a competitor card written at 09:05:30 with the number cell `numberCell`.
    void expectCompetitorCard(const std::string &numberCell) {
        EXPECT_EQ(cell(0), Untouched);
        EXPECT_EQ(cell(1), "00090530");
        EXPECT_EQ(cell(2), "00000000");
        EXPECT_EQ(cell(3), numberCell);
        EXPECT_EQ(cell(4), "05000000");
        EXPECT_EQ(cell(5), "00000000");
        EXPECT_EQ(cell(6), "00000000");
    }
    void expectCellsFrom7(const std::string &value) {
        for (int i = 7; i < sim::CardCells; ++i)
            ASSERT_EQ(cell(i), value) << "cell " << i;
    }
};

TEST_F(NumberWriting, WriteWithoutClearingWritesCellsOneToSix) {
    ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
    enterNumber(QStringLiteral("12345"));
    write();
    expectCompetitorCard("913D0000");
    expectCellsFrom7(Untouched);
    EXPECT_EQ(written(), CellRange(1, 6));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(history(), QStringList{QStringLiteral("12345")});
    EXPECT_EQ(form->NumToWrite->text(), "12346");
    EXPECT_EQ(form->CellToWrite->text(), "06");

    // The old records past cell 6 no longer count: a check lists nothing.
    ASSERT_TRUE(tap(form->CheckU));
    EXPECT_EQ(form->CUgrid->Cells(0, 1), QString());
    EXPECT_EQ(beeps(), 2);
}

TEST_F(NumberWriting, WriteWithClearingWritesCellsOneTo63) {
    enterNumber(QStringLiteral("12345"));
    write();
    expectCompetitorCard("913D0000");
    expectCellsFrom7("00000000");
    EXPECT_EQ(written(), CellRange(1, 63));
    EXPECT_EQ(station().stats().exchanges, 3 + 126) << "cells 1, 3 and 4 read first";
    EXPECT_EQ(beeps(), 1);
}

TEST_F(NumberWriting, FormatWritesEveryCellAndLeavesNumberAlone) {
    for (const bool clearing : {false, true}) {
        SCOPED_TRACE(clearing);
        station().layCard(sim::Card{});
        setCells({{0, Untouched}});
        ASSERT_TRUE(setTicked(form->WriteNumberClear, clearing));
        enterNumber(QStringLiteral("10240000")); // the number plays no part
        format();
        expectCompetitorCard("00000000");
        expectCellsFrom7("00000000");
        EXPECT_EQ(written(), CellRange(1, 63));
        EXPECT_TRUE(history().isEmpty());
        EXPECT_EQ(form->NumToWrite->text(), "10240000");
    }
    EXPECT_EQ(beeps(), 2);
}

TEST_F(NumberWriting, NumberTable) {
    struct Case {
        const char *field;
        const char *cell3;
        const char *listed;
        const char *next;
    };
    const Case cases[] = {
        {"1", "01000000", "1", "2"},
        {"15", "0F000000", "15", "16"},
        {"200", "00010000", "200", "201"},
        {"12345", "913D0000", "12345", "12346"},
        {"10239999", "C7C7FF00", "10239999", "10240000"},
        {"0", "00000000", "0", "1"},
        {"", "0F000000", "15", "16"},
        {"007", "07000000", "7", "8"},
    };
    ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
    QStringList listed;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        enterNumber(QString::fromLatin1(c.field));
        write();
        EXPECT_EQ(cell(3), c.cell3);
        listed << QString::fromLatin1(c.listed);
        EXPECT_EQ(history(), listed);
        EXPECT_EQ(form->WrNumHist->currentRow(), listed.size() - 1);
        EXPECT_EQ(form->NumToWrite->text(), c.next);
    }
    EXPECT_EQ(beeps(), static_cast<int>(std::size(cases)));
}

TEST_F(NumberWriting, WithoutIncrementTheFieldKeepsItsNumber) {
    ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
    ASSERT_TRUE(setTicked(form->IncNumToWrite, false));
    enterNumber(QStringLiteral("5"));
    write();
    EXPECT_EQ(cell(3), "05000000");
    EXPECT_EQ(history(), QStringList{QStringLiteral("5")});
    EXPECT_EQ(form->NumToWrite->text(), "5");
}

// A number that does not fit cell 3 fails before anything reaches the station. The field takes digits
// only: a negative number, which no key enters, is put there as text for the bounds check behind "Write".
TEST_F(NumberWriting, NumberOutsideTheCellWritesNothing) {
    const std::pair<const char *, bool> numbers[] = {
        {"10240000", true}, {"99999999", true}, {"-1", false}, {"2147483648", true},
        {"12345678901234567890", true}, {"-2147483649", false},
    };
    for (const auto &[field, typed] : numbers) {
        SCOPED_TRACE(field);
        if (typed)
            enterNumber(QString::fromLatin1(field));
        else
            form->NumToWrite->setText(QString::fromLatin1(field));
        write();
        EXPECT_TRUE(station().reportsWritten().empty());
        EXPECT_EQ(station().stats().opens, 0);
        EXPECT_TRUE(written().empty());
        EXPECT_TRUE(history().isEmpty());
        EXPECT_EQ(form->NumToWrite->text(), field);
        EXPECT_TRUE(form->NumberWrite->isEnabled());
        EXPECT_TRUE(form->FormatCard->isEnabled());
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(NumberWriting, ButtonsAreDisabledWhileCellsAreWritten) {
    ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
    int samples = 0;
    int enabledSamples = 0;
    QObject::connect(form->ValueRead, &QLineEdit::textChanged, form.get(), [&] {
        ++samples;
        enabledSamples += form->NumberWrite->isEnabled() + form->FormatCard->isEnabled();
    });
    write();
    EXPECT_GT(samples, 0);
    EXPECT_EQ(enabledSamples, 0);
    EXPECT_TRUE(form->NumberWrite->isEnabled());
    EXPECT_TRUE(form->FormatCard->isEnabled());
}

// Another station operation started while "Write" holds the connection does nothing at all, and does not
// give the buttons back early. The handlers are called from inside the running write, as a re-entry
// would reach them: their own guard is under test (the Write and Format buttons are disabled then).
TEST_F(NumberWriting, OperationStartedMeanwhileDoesNothing) {
    const std::pair<const char *, std::function<void()>> operations[] = {
        {"Check", [this] { form->CheckUClick(form->CheckU); }},
        {"Write", [this] { form->NumberWriteClick(form->NumberWrite); }},
        {"Format", [this] { form->NumberWriteClick(form->FormatCard); }},
        {"Mode", [this] { form->SAactONClick(form->SAactOff); }},
    };
    ASSERT_TRUE(setTicked(form->WriteNumberClear, false));
    for (const auto &[name, operation] : operations) {
        SCOPED_TRACE(name);
        station().layCard(sim::Card{});
        const int beepsBefore = beeps();
        form->CUgrid->setCells(0, 1, QStringLiteral("kept"));
        bool buttonsStayedDisabled = true;
        bool ran = false;
        const auto connection = QObject::connect(form->ValueRead, &QLineEdit::textChanged, form.get(), [&] {
            if (ran || form->CellToRead->text() != QStringLiteral("02"))
                return;
            ran = true;
            operation();
            buttonsStayedDisabled = !form->NumberWrite->isEnabled() && !form->FormatCard->isEnabled();
        });
        enterNumber(QStringLiteral("7"));
        write();
        QObject::disconnect(connection);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(buttonsStayedDisabled);
        EXPECT_EQ(written(), CellRange(1, 6));
        EXPECT_EQ(cell(3), "07000000");
        EXPECT_EQ(form->CUgrid->Cells(0, 1), "kept");
        EXPECT_EQ(beeps(), beepsBefore + 1);
    }
}

} // namespace

namespace {

// Once the event's entries are kept, the outcome line names the runner a written number belongs to, and
// warns when the number is on another card already.
TEST_F(NumberWriting, NamesTheEntryTheNumberBelongsTo) {
    EventEntry anna;
    anna.given = QStringLiteral("Anna");
    anna.family = QStringLiteral("Berg");
    anna.className = QStringLiteral("W21");
    anna.numbers = {QStringLiteral("101")};
    ASSERT_TRUE(EventEntries(form->services().database()).replace(QStringLiteral("Club night"), {anna}, TimeSource::Now()));

    const struct {
        const char *number;
        const char *line;
        OutcomeLine::State state;
    } writes[] = {
        {"101", "Written: 101, Anna Berg, W21", OutcomeLine::State::Succeeded},
        {"555", "Written: 555, not in the entries", OutcomeLine::State::Succeeded},
        {"101", "Written: 101, Anna Berg, W21. 101 is on another card too: one of them must be written again",
         OutcomeLine::State::Failed},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.number);
        enterNumber(QString::fromLatin1(w.number));
        write();
        EXPECT_EQ(form->OPoutcome->text(), QString::fromLatin1(w.line));
        EXPECT_EQ(form->OPoutcome->state(), w.state);
    }
}

// The window before its clock's first tick: the Clock panel still shows its placeholder.
class BeforeTheFirstTick : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        form->Timer2->stop();
        showAndLayOut();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_EQ(form->Clock->Caption(), "00:00:00");
        TimeSource::Set([] { return QDateTime(QDate::currentDate(), QTime(10, 11, 12)); });
    }
    void TearDown() override {
        SimFixture::TearDown();
        TimeSource::UseSystemClock();
    }
};

TEST_F(BeforeTheFirstTick, WriteTakesTheTimeFromTheTimeSourceNotThePlaceholder) {
    ASSERT_TRUE(typeInto(form->NumToWrite, QStringLiteral("7")));
    ASSERT_TRUE(tap(form->NumberWrite));
    EXPECT_EQ(master->card().text(1), "00101112");
    EXPECT_EQ(master->card().text(3), "07000000");
    EXPECT_EQ(form->WrNumHist->count(), 1);
}

} // namespace
