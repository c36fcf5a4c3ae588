// Every operation under every fault the simulated station injects ends with the right reason: on the
// outcome line, in red, and as exactly one row of the operation journal. Successes say what was done.
#include "support/CardsStation.h"
#include "support/FieldEntry.h"
#include "support/SimpleCommands.h"
#include "support/Tap.h"
#include "support/TemporaryJournal.h"

#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"
#include "widgets/TouchQuestion.h"
#include "model/OperationOutcome.h"
#include "app/Language.h"
#include "device/StationPresence.h"
#include "device/StationSession.h"

#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

// Couples the name shown in test names and messages with the taps that carry the operation out.
// The tables below refer to these objects by address, so each operation is defined once and can be
// compared for identity, as with &Check.
struct Operation {
    const char *name;
    std::function<void(TForm1 &)> run;
};

// The card's records were never read out: asked whether to overwrite them, the operator agrees.
void overwriteIfAsked(TForm1 &f) {
    // The question does not always come: without a station or a card the operation ends before
    // asking, and an unconditional tap would then fail the test for the wrong reason.
    if (f.OPquestion->isAsking()) {
        EXPECT_TRUE(tap(f.OPquestion->yesButton()));
    }
}

const Operation Check{"Check", [](TForm1 &f) { EXPECT_TRUE(tap(f.CheckU)); }};
const Operation Write{"Write", [](TForm1 &f) {
                          EXPECT_TRUE(tap(f.NumberWrite));
                          overwriteIfAsked(f);
                      }};
const Operation Format{"Format", [](TForm1 &f) {
                           EXPECT_TRUE(tap(f.FormatCard));
                           overwriteIfAsked(f);
                       }};
// The button sits among settings that have to be shown first. The && leaves the tap out when that
// fails, so one expectation covers both steps.
const Operation ActiveModeOn{"ActiveModeOn",
                             [](TForm1 &f) { EXPECT_TRUE(showAdvancedSettings(f) && tap(f.SAactON)); }};
const Operation SetControl{"SetControl", [](TForm1 &f) { EXPECT_TRUE(showSetUnit(f) && tap(f.SAcont)); }};
const Operation SimpleRead{"SimpleRead", [](TForm1 &f) { EXPECT_TRUE(tapRead(f, QStringLiteral("07"))); }};
const Operation SimpleWrite{"SimpleWrite", [](TForm1 &f) {
                                EXPECT_TRUE(tapWrite(f, QStringLiteral("07"), QStringLiteral("01020304")));
                            }};

using Arrange = std::function<void(sim::Station &)>;

// The lambda runs long after this function has returned, so it holds the fault and the cell by
// value; captured references would dangle.
Arrange atCell(sim::Fault fault, int cell) {
    return [fault, cell](sim::Station &s) { s.setFault(fault, cell); };
}
// The count is the number of exchanges that still succeed. With 3, Check gets three replies and
// its fourth exchange, the one for cell 7, times out, which the line tells as "card taken away at
// cell 7".
Arrange removedAfter(int exchanges) {
    return [exchanges](sim::Station &s) { s.removeCardAfter(exchanges); };
}
// With 0 the station can still be opened and the first exchange already fails, so SimpleRead says
// "station unplugged at cell 7". A station detached beforehand gives "no station found" instead.
Arrange unpluggedAfter(int exchanges) {
    return [exchanges](sim::Station &s) { s.unplugAfter(exchanges); };
}
// FaultCases copies these three function objects while it is initialised. Within a file static
// initialisation follows the order of definition, so they have to stay above the table.
const Arrange NoStation = [](sim::Station &s) { sim::Bus::instance().detach(s); };
const Arrange OpenFails = [](sim::Station &s) { s.setOpenFails(true); };
const Arrange NoCard = [](sim::Station &s) { s.removeCard(); };
// The write of the cell gets no reply and does not store; the read-back answers with the old value.
Arrange writeUnanswered(int cell) {
    // The last argument, 1, limits each fault to one use. The write uses up both, so the read-back
    // after it gets an ordinary reply, and that later answer is what makes the outcome "no reply
    // at cell 2" and not "card taken away".
    return [cell](sim::Station &s) {
        s.setFault(sim::Fault::WriteIgnored, cell, 1);
        s.setFault(sim::Fault::NoReply, cell, 1);
    };
}


// Each row becomes one test, named after its operation and its fault. GoogleTest wants those names
// unique and made of letters, digits and underscores, so a pair may stand in the table only once.
struct FaultCase {
    const Operation *operation;
    const char *fault;
    Arrange arrange;
    const char *line; // the whole text of the outcome line; null: the station could not be opened
};

// GoogleTest finds this overload through the namespace of FaultCase and prints a failing parameter
// as, for example, Write_NoReply; without it the report would show the object's raw bytes.
void PrintTo(const FaultCase &c, std::ostream *out) {
    *out << c.operation->name << "_" << c.fault;
}

// A time-out on an operation's first exchange means no card on the station; after good exchanges, the
// card was taken away. A station that stops answering in the middle looks the same on the wire and is
// told the same way (NoReply at a later cell); "no reply" is said when the station answered a later
// exchange of the operation.
const FaultCase FaultCases[] = {
    {&Check, "NoStation", NoStation, "Card not read: no station found"},
    {&Check, "OpenFails", OpenFails, nullptr},
    {&Check, "NoCard", NoCard, "Card not read: no card on the station"},
    {&Check, "CardRemoved", removedAfter(3), "Card not read: card taken away at cell 7"},
    {&Check, "Unplugged", unpluggedAfter(3), "Card not read: station unplugged at cell 7"},
    {&Check, "NoReply", atCell(sim::Fault::NoReply, 7), "Card not read: card taken away at cell 7"},
    {&Check, "ShortReply", atCell(sim::Fault::ShortReply, 7), "Card not read: a reply that did not belong at cell 7"},
    {&Check, "WrongEcho", atCell(sim::Fault::WrongEcho, 7), "Card not read: a reply that did not belong at cell 7"},

    {&Write, "NoStation", NoStation, "Not written: no station found"},
    {&Write, "OpenFails", OpenFails, nullptr},
    {&Write, "NoCard", NoCard, "Not written: no card on the station"},
    // The card is read twice (cells 1, 3 and 4): before the question and again on "Overwrite".
    {&Write, "CardRemoved", removedAfter(11), "Not written: card taken away at cell 3"},
    {&Write, "Unplugged", unpluggedAfter(11), "Not written: station unplugged at cell 3"},
    {&Write, "NoReply", atCell(sim::Fault::NoReply, 3), "Not written: card taken away at cell 3"},
    {&Write, "ShortReply", atCell(sim::Fault::ShortReply, 3), "Not written: a reply that did not belong at cell 3"},
    {&Write, "WrongEcho", atCell(sim::Fault::WrongEcho, 3), "Not written: a reply that did not belong at cell 3"},
    {&Write, "WriteIgnored", atCell(sim::Fault::WriteIgnored, 3),
     "Not written: read back A5A5A5A5 instead of 913D0000 at cell 3"},
    // Cell 2, which no read before the first write touches.
    {&Write, "WriteUnanswered", writeUnanswered(2), "Not written: no reply at cell 2"},

    {&Format, "NoCard", NoCard, "Not formatted: no card on the station"},
    {&Format, "CardRemoved", removedAfter(67), "Not formatted: card taken away at cell 31"},
    {&Format, "WriteIgnored", atCell(sim::Fault::WriteIgnored, 40),
     "Not formatted: read back A5A5A5A5 instead of 00000000 at cell 40"},

    {&ActiveModeOn, "NoStation", NoStation, "Active Mode On card not written: no station found"},
    {&ActiveModeOn, "NoCard", NoCard, "Active Mode On card not written: no card on the station"},
    {&ActiveModeOn, "CardRemoved", removedAfter(1), "Active Mode On card not written: card taken away at cell 4"},
    {&ActiveModeOn, "Unplugged", unpluggedAfter(1), "Active Mode On card not written: station unplugged at cell 4"},
    {&ActiveModeOn, "WriteIgnored", atCell(sim::Fault::WriteIgnored, 4),
     "Active Mode On card not written: read back 0A000000 instead of 05020000 at cell 4"},

    {&SetControl, "NoStation", NoStation, "Control 31 not set: no station found"},
    {&SetControl, "OpenFails", OpenFails, nullptr},
    {&SetControl, "NoCard", NoCard, "Control 31 not set: no card on the station"},
    {&SetControl, "CardRemoved", removedAfter(3), "Control 31 not set: card taken away at cell 5"},
    {&SetControl, "ShortReply", atCell(sim::Fault::ShortReply, 6),
     "Control 31 not set: a reply that did not belong at cell 6"},
    {&SetControl, "WriteIgnored", atCell(sim::Fault::WriteIgnored, 5),
     "Control 31 not set: read back 1F101502 instead of 1F090534 at cell 5"},

    {&SimpleRead, "NoStation", NoStation, "Cell 07 not read: no station found"},
    {&SimpleRead, "OpenFails", OpenFails, nullptr},
    {&SimpleRead, "NoCard", NoCard, "Cell 07 not read: no card on the station"},
    {&SimpleRead, "Unplugged", unpluggedAfter(0), "Cell 07 not read: station unplugged at cell 7"},
    {&SimpleRead, "WrongEcho", atCell(sim::Fault::WrongEcho, 7), "Cell 07 not read: a reply that did not belong at cell 7"},
    {&SimpleWrite, "NoCard", NoCard, "Cell 07 not written: no card on the station"},
    {&SimpleWrite, "ShortReply", atCell(sim::Fault::ShortReply, 7),
     "Cell 07 not written: a reply that did not belong at cell 7"},
};

// The window shown and active, the number to write typed in.
class OperationOutcomes : public CardsStation {
protected:
    // The base prepares the station and the window first, and typing needs a window that is laid
    // out and active. A failed ASSERT here makes GoogleTest skip the test body, so no operation
    // runs in a half-prepared window.
    void SetUp() override {
        CardsStation::SetUp();
        showAndLayOut();
        ASSERT_TRUE(activate(form.get()));
        // A competitor card with records, so that a check reads past its first cells.
        setCells({{4, "0A000000"}, {5, "1F101502"}, {7, "20101633"}});
        ASSERT_TRUE(typeOver(form->NumToWrite, QStringLiteral("12345")));
        ASSERT_TRUE(kept.journal->isReady()) << qPrintable(kept.journal->error());
        form->UseOperationJournal(kept.journal.get());
    }

    // The one row the journal holds.
    OperationRecord onlyRecord() const {
        const std::vector<OperationRecord> rows = kept.records();
        EXPECT_EQ(rows.size(), 1u) << kept.journal->error().toStdString();
        // An empty journal yields a default record, so the caller's comparisons can go on and
        // report their own failures; front() on an empty vector would be undefined behaviour.
        return rows.empty() ? OperationRecord{} : rows.front();
    }

    TemporaryJournal kept;
};

// The base is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OperationFaults : public OperationOutcomes, public ::testing::WithParamInterface<FaultCase> {};

// The fault is arranged only after SetUp() is through, so it meets nothing but the operation. No
// wait is needed before the checks, because the outcome is on the line and in the journal by the
// time the operation's callable returns.
TEST_P(OperationFaults, TellTheReasonOnTheLineAndInTheJournal) {
    const FaultCase &c = GetParam();
    c.arrange(station());
    c.operation->run(*form);

    EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Failed);
    const QString text = form->OPoutcome->text();
    QString reason = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
    // A null line marks the OpenFails rows. Their text includes words supplied by the system, so
    // only the fixed parts are compared.
    if (c.line) {
        EXPECT_EQ(text, QString::fromUtf8(c.line));
    } else {
        // The system's words as hidapi gives them, and on Linux the way to the permission.
        EXPECT_TRUE(reason.startsWith("the station could not be opened (")) << text.toStdString();
        EXPECT_TRUE(reason.contains("Permission denied")) << text.toStdString();
#if defined(Q_OS_LINUX)
        EXPECT_TRUE(reason.endsWith("; is the udev rule 70-tovra-k7.rules installed?")) << text.toStdString();
#endif
    }
    const OperationRecord row = onlyRecord();
    EXPECT_FALSE(row.succeeded);
    EXPECT_EQ(row.reason, reason);
    EXPECT_EQ(row.text, form->OPoutcome->text());
    EXPECT_EQ(beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, OperationFaults, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<FaultCase> &info) {
                             return std::string(info.param.operation->name) + "_" + info.param.fault;
                         });

// The line speaks the operator's language; the journal keeps the English words, whatever the screen speaks.
TEST_F(OperationOutcomes, InAnotherLanguageTheLineIsTranslatedAndTheJournalKeepsEnglish) {
    ASSERT_TRUE(Language::use(QStringLiteral("de")));
    NoCard(station());
    Write.run(*form);
    const QString shown = form->OPoutcome->text();
    // The expected words are looked up while German is still in use; after the switch back,
    // translate() would return the English ones.
    const QString german = QCoreApplication::translate("Outcome", "Not written") + QStringLiteral(": ") +
                           QCoreApplication::translate("Outcome", "no card on the station");
    const OperationRecord row = onlyRecord();
    // Switched back before the comparisons, so that later tests in the same process start in
    // English whatever these comparisons find.
    Language::use(QStringLiteral("en"));
    EXPECT_EQ(shown, german);
    // translate() returns the source text when it has no translation, so with the German words
    // missing the comparison above would still hold, in English. This one rules that out.
    EXPECT_NE(shown, QStringLiteral("Not written: no card on the station"));
    EXPECT_EQ(row.text, QStringLiteral("Not written: no card on the station"));
    EXPECT_EQ(row.reason, QStringLiteral("no card on the station"));
}

// The operations run one after another on the same card, so their order counts: SimpleRead expects
// 20101633 in cell 7 and has to come before SimpleWrite stores 01020304 there.
TEST_F(OperationOutcomes, SuccessesSayWhatWasDone) {
    struct Success {
        const Operation *operation;
        const char *line;
    };
    const Success successes[] = {
        {&Check, "Card read: 2 punches"},
        {&SimpleRead, "Cell 07: 20101633"},
        {&Write, "Card 12345 written"},
        {&SetControl, "Control 31 set for 09:05:34"},
        {&ActiveModeOn, "Active Mode On card written"},
        {&SimpleWrite, "Cell 07 written"},
    };
    for (const Success &s : successes) {
        // Gives every cell from 5 to 10 a known value. Cells 5 and 7 hold punches and the four
        // zero cells are not counted, which makes the expected "2 punches".
        if (s.operation == &Check)
            setCells({{4, "0A000000"}, {5, "1F101502"}, {6, "00000000"}, {7, "20101633"}, {8, "00000000"},
                      {9, "00000000"}, {10, "00000000"}});
        s.operation->run(*form);
        LetTheBeepEnd(*form);
        EXPECT_EQ(form->OPoutcome->state(), OutcomeLine::State::Succeeded) << s.operation->name;
        EXPECT_EQ(form->OPoutcome->text(), QString::fromUtf8(s.line));
        const std::vector<OperationRecord> rows = kept.records();
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows.front().succeeded);
        EXPECT_EQ(rows.front().text, QString::fromUtf8(s.line));
        EXPECT_EQ(rows.front().reason, "");
    }
    // The loop looks only at the newest row, which comes first. The total of six shows that no
    // operation wrote a second one.
    EXPECT_EQ(kept.records().size(), std::size(successes));
}

TEST_F(OperationOutcomes, SetUnitKeepsRoleNumberAndTargetTime) {
    ASSERT_TRUE(typeOver(form->UNedit, QStringLiteral("57")));
    ASSERT_TRUE(tap(form->SAcont));
    LetTheBeepEnd(*form);
    station().removeCard();
    ASSERT_TRUE(tap(form->SAstart));
    // The first two criteria stay empty, so the operation's name alone selects. Control and Start
    // are both journaled as "Set Unit" and are told apart by their role.
    const std::vector<OperationRecord> rows = kept.records(OperationFilter{{}, {}, QStringLiteral("Set Unit")});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].role, "Start");
    EXPECT_FALSE(rows[0].controlNumber.has_value());
    EXPECT_FALSE(rows[0].succeeded);
    EXPECT_EQ(rows[1].role, "Control");
    EXPECT_EQ(rows[1].controlNumber, 57);
    EXPECT_EQ(rows[1].targetTime, "09:05:34");
    EXPECT_TRUE(rows[1].succeeded);
    EXPECT_GT(rows[0].id, rows[1].id) << "newest first";
}

// 10240000 and 256 are each exactly one above the upper limit, so a comparison that is off by one
// would let them through.
TEST_F(OperationOutcomes, ANumberOutOfRangeIsRefusedBeforeTheStation) {
    ASSERT_TRUE(typeOver(form->NumToWrite, QStringLiteral("10240000")));
    ASSERT_TRUE(tap(form->NumberWrite));
    EXPECT_EQ(form->OPoutcome->text(), "Not written: number 10240000 out of range (0 to 10239999)");
    // Looked up before the second refusal, because onlyRecord() expects the journal to hold
    // exactly one row. The refused number is kept in that row.
    EXPECT_EQ(onlyRecord().competitorNumber, 10240000);
    ASSERT_TRUE(typeOver(form->UNedit, QStringLiteral("256")));
    ASSERT_TRUE(tap(form->SAcont));
    EXPECT_EQ(form->OPoutcome->text(), "Control 256 not set: number 256 out of range (0 to 255)");
    EXPECT_TRUE(station().reportsWritten().empty());
}

TEST_F(OperationOutcomes, AButtonPressedWhileTheStationIsHeldSaysItIsBusy) {
    // This session is taken on the window's own station object and lives until the end of the
    // test, so both taps below meet a station in use.
    StationSession held(form->services().station());
    ASSERT_TRUE(tap(form->CheckU));
    EXPECT_EQ(form->OPoutcome->text(), "Card not read: the station is busy with another operation");
    ASSERT_TRUE(tapBeep(*form));
    EXPECT_EQ(form->OPoutcome->text(), "No beep: the station is busy with another operation");
    EXPECT_EQ(kept.records(OperationFilter{{}, false, {}}).size(), 2u);
    EXPECT_EQ(station().stats().exchanges, 0);
}

TEST_F(OperationOutcomes, TheBeepTellsWhetherTheStationWasThere) {
    // The window's own check once a second would tell it too: stopped, so that only the operation does.
    form->findChild<StationPresence *>()->stop();
    ASSERT_TRUE(tapBeep(*form));
    EXPECT_EQ(form->OPoutcome->text(), "Beep sent");
    LetTheBeepEnd(*form);
    sim::Bus::instance().detach(station());
    ASSERT_TRUE(tapBeep(*form));
    EXPECT_EQ(form->OPoutcome->text(), "No beep: no station found");
    // The answer is an optional: false says that the station was looked for and not found, whereas
    // no value would mean that nothing is known yet.
    EXPECT_EQ(form->OPstation->present(), false) << "the operation's own open tells the indicator";
}

TEST_F(OperationOutcomes, AFailedJournalChangesNothingOfTheOperation) {
    kept.journal.reset();
    kept.database.reset();
    // A folder cannot be made where a file stands, on any system.
    QFile blocker(kept.dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Database unusable(kept.dir.filePath(QStringLiteral("blocker/k7.sqlite")));
    OperationJournal broken(unusable);
    ASSERT_FALSE(broken.isReady());
    form->UseOperationJournal(&broken);
    Write.run(*form);
    LetTheBeepEnd(*form);
    EXPECT_EQ(form->OPoutcome->text(), "Card 12345 written");
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(broken.record({}));
    // The journal is a local object that ends with this scope, while the window lives on in the
    // fixture, so the window has to let go of its pointer first.
    form->UseOperationJournal(nullptr);
}

} // namespace
