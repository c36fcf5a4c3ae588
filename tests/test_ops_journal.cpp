// The operation journal on a real SQLite file, and its page in the window: newest first, filtered by
// day, outcome and operation, exported as one CSV table.
#include "support/CardsModal.h"
#include "support/FieldEntry.h"
#include "support/Tap.h"
#include "support/TemporaryJournal.h"
#include "support/WindowFixture.h"

#include "app/OperationLogPage.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "model/OperationOutcome.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// The fixed 42 ms lets the reopen and CSV tests expect an exact duration. Role, number, cell and
// clock state stay at their defaults until a caller fills them.
OperationOutcome outcome(Operation operation, const QDateTime &started, Reason reason = Reason::None) {
    OperationOutcome o;
    o.operation = operation;
    o.reason = reason;
    o.started = started;
    o.durationMs = 42;
    return o;
}

const QDate Saturday(2026, 5, 16);
const QDate Sunday(2026, 5, 17);

// The target time follows from the start: 08:01:00 gives 08:01:04. Only CardTakenAway gets a cell,
// because its reason is told with the cell, as in "card taken away at cell 5"; the other reasons
// leave the Cell column empty.
OperationOutcome setUnit(const QDate &day, const QTime &at, const QString &role, std::optional<qint64> number,
                         Reason reason = Reason::None) {
    OperationOutcome o = outcome(Operation::SetUnit, QDateTime(day, at), reason);
    o.parameters.role = role;
    o.parameters.number = number;
    o.parameters.targetTime = at.addSecs(4).toString(QStringLiteral("HH:mm:ss"));
    if (reason == Reason::CardTakenAway)
        o.cell = 5;
    return o;
}

// A weekend's records: three Set Units on Saturday (one failed), a failed Write on Sunday.
void recordWeekend(OperationJournal &journal) {
    // ASSERT returns from this helper only, not from its caller. Both fixtures call it from SetUp,
    // where GoogleTest skips the test body after a fatal failure, so no test runs on a half-filled
    // journal.
    ASSERT_TRUE(journal.isReady()) << journal.error().toStdString();
    // Records go in by rising start time, so newest first puts the Sunday Write at index 0,
    // 08:01:30 at 1, the failed 08:01:00 at 2 and Start at 3. The tests below count on these
    // positions.
    ASSERT_TRUE(journal.record(setUnit(Saturday, QTime(8, 0, 1), "Start", std::nullopt)));
    ASSERT_TRUE(journal.record(setUnit(Saturday, QTime(8, 1, 0), "Control", 31, Reason::CardTakenAway)));
    ASSERT_TRUE(journal.record(setUnit(Saturday, QTime(8, 1, 30), "Control", 31)));
    OperationOutcome write = outcome(Operation::NumberWrite, QDateTime(Sunday, QTime(9, 30)), Reason::NoCard);
    write.parameters.number = 101;
    ASSERT_TRUE(journal.record(write));
}

class OperationJournalTest : public ::testing::Test {
protected:
    void SetUp() override { recordWeekend(*kept.journal); }
    TemporaryJournal kept;
};

TEST_F(OperationJournalTest, KeepsEachOperationNewestFirstAcrossAReopen) {
    // The path is copied first, because the Database it is asked from is destroyed two lines on.
    // The journal goes before the database it was built on.
    const QString path = kept.database->filePath();
    kept.journal.reset();
    kept.database.reset(); // its lock goes with it
    kept.database = std::make_unique<Database>(path);
    kept.journal = std::make_unique<OperationJournal>(*kept.database);
    const std::vector<OperationRecord> rows = kept.records();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].operation, "Write");
    // Both kinds of operation fill the same parameter, number. A Write reads it back as the
    // competitor number and a Set Unit as the control number, so exactly one of the two is set
    // here.
    EXPECT_EQ(rows[0].competitorNumber, 101);
    EXPECT_FALSE(rows[0].controlNumber.has_value());
    EXPECT_EQ(rows[0].reason, "no card on the station");
    EXPECT_EQ(rows[0].text, "Not written: no card on the station");
    EXPECT_EQ(rows[0].started, QDateTime(Sunday, QTime(9, 30)));
    EXPECT_EQ(rows[0].durationMs, 42);
    EXPECT_EQ(rows[2].role, "Control");
    EXPECT_EQ(rows[2].controlNumber, 31);
    EXPECT_EQ(rows[2].targetTime, "08:01:04");
    EXPECT_EQ(rows[2].cell, 5);
    EXPECT_EQ(rows[2].reason, "card taken away at cell 5");
    EXPECT_EQ(rows[3].role, "Start");
    EXPECT_TRUE(rows[3].succeeded);
    // Days come back distinct and newest first: Saturday's three records give one entry.
    EXPECT_EQ(kept.journal->days(), (std::vector<QDate>{Sunday, Saturday}));
}

TEST_F(OperationJournalTest, FiltersByDayOutcomeAndOperation) {
    // An empty filter field sets no condition. The outcome field is true for succeeded and false
    // for failed, so {{}, false, {}} finds the failed Set Unit on Saturday and the failed Write on
    // Sunday.
    EXPECT_EQ(kept.records(OperationFilter{Saturday, {}, {}}).size(), 3u);
    EXPECT_EQ(kept.records(OperationFilter{Sunday, {}, {}}).size(), 1u);
    EXPECT_EQ(kept.records(OperationFilter{{}, false, {}}).size(), 2u);
    EXPECT_EQ(kept.records(OperationFilter{Saturday, true, QStringLiteral("Set Unit")}).size(), 2u);
    EXPECT_EQ(kept.records(OperationFilter{Sunday, {}, QStringLiteral("Set Unit")}).size(), 0u);
}

TEST_F(OperationJournalTest, ExportIsOneTableWithQuotedFields) {
    // At Sunday 10:00 this is the newest record, so it becomes the first row under the header. Its
    // system reason holds a comma and double quotes, which force the field to be quoted and its
    // inner quotes doubled.
    OperationOutcome odd = outcome(Operation::SetUnit, QDateTime(Sunday, QTime(10, 0)), Reason::OpenFailed);
    odd.parameters.role = QStringLiteral("Control");
    odd.systemReason = QStringLiteral("Permission denied, \"hidraw0\"");
    ASSERT_TRUE(kept.journal->record(odd));
    // The filter drops the Write, leaving the header and four Set Units: five lines. Empty parts
    // are skipped so that a line break after the last row doesn't count as a sixth.
    const QString csv = QString::fromUtf8(OperationRecordsCsv(kept.records(OperationFilter{{}, {}, "Set Unit"})));
    const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Started,Operation,Role,Control number,Target time,Competitor number,Cell,Outcome,"
                        "Reason,Duration ms,PC clock synchronized,PC clock error ms,PC clock move ms");
    EXPECT_TRUE(lines[1].startsWith("2026-05-17 10:00:00,Set Unit,Control,,,,,Failed,\"the station could not "
                                    "be opened (Permission denied, \"\"hidraw0\"\")"))
        << lines[1].toStdString();
    // Empty fields keep their commas, so the columns stay aligned: no competitor number, no cell,
    // no reason, and three clock columns at the end that setUnit never fills.
    EXPECT_EQ(lines[2], "2026-05-16 08:01:30,Set Unit,Control,31,08:01:34,,,Succeeded,,42,,,");
    EXPECT_EQ(lines[3], "2026-05-16 08:01:00,Set Unit,Control,31,08:01:04,,5,Failed,card taken away at cell 5,42,,,");
    EXPECT_EQ(lines[4], "2026-05-16 08:00:01,Set Unit,Start,,08:00:05,,,Succeeded,,42,,,");
}

TEST(OperationJournalClosed, ADatabaseThatCannotOpenKeepsNothingAndSaysWhy) {
    QTemporaryDir dir;
    // A plain file stands where the database path needs a directory, so "file/k7.sqlite" can be
    // neither opened nor created, whatever rights the test runs with.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Database database(dir.filePath(QStringLiteral("file/k7.sqlite")));
    OperationJournal journal(database);
    EXPECT_FALSE(journal.isReady());
    EXPECT_FALSE(journal.error().isEmpty());
    EXPECT_FALSE(journal.record(outcome(Operation::Beep, QDateTime::currentDateTime())));
    EXPECT_TRUE(journal.records().empty());
}

class OperationLogPageTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        recordWeekend(*kept.journal);
        form->UseOperationJournal(kept.journal.get());
        showAndLayOut();
        ASSERT_TRUE(tap(form->OPlog));
    }
    // The page is given up its journal first: kept is a member of this class and is destroyed
    // before the base fixture, so the form must not hold the pointer any longer.
    void TearDown() override {
        form->UseOperationJournal(nullptr);
        WindowFixture::TearDown();
    }
    // QTableWidget::item gives null outside the table, so a test asserts the row count before it
    // reads a cell. Column 1 is the operation, 2 the role and 7 the reason.
    QString cell(int row, int col) const { return form->OperationLog->Table->item(row, col)->text(); }

    // Taps "Export" and names the file in its dialog.
    void exportAs(const QString &path) {
        // The handler is set before the tap that opens the dialog, and it writes to this local by
        // reference. If the dialog never shows, named stays false and the last assertion fails.
        bool named = false;
        WhenModalShown(QStringLiteral("OPexportDialog"), [path, &named](QWidget *modal) {
            named = nameFile(qobject_cast<QFileDialog *>(modal), path, QDialogButtonBox::Save);
        });
        ASSERT_TRUE(tap(form->OperationLog->Export));
        ASSERT_TRUE(named);
    }

    TemporaryJournal kept;
};

TEST_F(OperationLogPageTest, OpensFromThePanelWithTheNewestFirstAndReturns) {
    EXPECT_EQ(form->PageControl1->currentWidget(), form->OperationLog);
    EXPECT_FALSE(form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->HardwareSetupPage)));
    QTableWidget *table = form->OperationLog->Table;
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(cell(0, 1), "Write");
    EXPECT_EQ(cell(0, 7), "no card on the station");
    EXPECT_EQ(cell(3, 2), "Start");
    EXPECT_GE(table->verticalHeader()->defaultSectionSize(), 36) << "rows can be tapped";
    EXPECT_FALSE(form->OperationLog->State->isVisible());

    ASSERT_TRUE(tap(form->OperationLog->Return));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->HardwareSetupPage);
}

TEST_F(OperationLogPageTest, FiltersAndExportsWhatItShows) {
    OperationLogPage &page = *form->OperationLog;
    ASSERT_EQ(page.Day->count(), 3); // all days, Sunday, Saturday
    ASSERT_TRUE(chooseItem(page.Day, 2));
    EXPECT_EQ(page.Table->rowCount(), 3);
    // Of Saturday's three records only the one at 08:01:00 failed, so day and outcome together
    // leave one row.
    ASSERT_TRUE(chooseItem(page.Outcome, 2)); // failed
    ASSERT_EQ(page.Table->rowCount(), 1);
    EXPECT_EQ(cell(0, 7), "card taken away at cell 5");

    const QString path = kept.dir.filePath(QStringLiteral("export.csv"));
    exportAs(path);
    EXPECT_FALSE(page.State->isVisible()) << page.State->text().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing the whole file with the CSV of the same filter shows that the export follows the
    // page's filters and not the full journal.
    EXPECT_EQ(file.readAll(), OperationRecordsCsv(kept.records(OperationFilter{Saturday, false, {}})));

    // A new record shows on the next visit, with the filters kept.
    ASSERT_TRUE(kept.journal->record(setUnit(Saturday, QTime(9, 0), "Finish", std::nullopt, Reason::NoCard)));
    ASSERT_TRUE(tap(page.Return));
    ASSERT_TRUE(tap(form->OPlog));
    EXPECT_EQ(page.Day->currentText(), page.Day->itemText(2));
    // Two rows now match Saturday and failed: the card taken away at 08:01:00 and the new one at
    // 09:00.
    EXPECT_EQ(page.Table->rowCount(), 2);
}

} // namespace
