// The operation log reads what it shows from the journal: a page of rows at a time, the filters in the
// query, the next page as the table is scrolled to its end; the export holds every row the filters let
// through, not only those shown.
#include "support/TemporaryJournal.h"

#include "app/OperationLogPage.h"
#include "model/OperationOutcome.h"
#include "storage/JournalExport.h"
#include "support/FieldEntry.h"
#include "support/QStringPrinter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fills a temporary journal with a little over two pages of operations and compares what the log
// page shows and exports with what the journal returns for the same filter. The page reads through
// the journal pointer it gets in SetUp, so the tests work its combo boxes and scroll bar and then
// count table rows. The last test leaves the page aside and runs ExportRows directly over a file
// that already exists. The expected counts follow from Records and the pattern recordMany lays
// down.
const QDate Friday(2026, 5, 15);
// Two full pages and a short one of 50 rows, so the last read comes back with less than a page.
const int Records = 2 * OperationLogPage::PageSize + 50;

// Records `count` operations on two days: Beeps, every fifth failed, and on Friday one Write at the end.
void recordMany(OperationJournal &journal, int count) {
    for (int i = 0; i < count; ++i) {
        OperationOutcome o;
        // The single Write has the highest index, which puts it on the second day and makes it the
        // newest row.
        o.operation = i == count - 1 ? Operation::NumberWrite : Operation::Beep;
        // Index 0 fails too, so (n + 4) / 5 of the first n operations fail: of 12 it is 3, namely
        // 0, 5 and 10.
        o.reason = i % 5 == 0 ? Reason::NoStation : Reason::None;
        // Start times rise with i, across the change of day as well, so newest first is exactly
        // the reverse of the order recorded.
        o.started = QDateTime(Friday.addDays(i < count / 2 ? 0 : 1), QTime(8, 0).addSecs(i));
        ASSERT_TRUE(journal.record(o)) << qPrintable(journal.error());
    }
}

class StorageOperationLog : public ::testing::Test {
protected:
    void SetUp() override {
        recordMany(*kept.journal, Records);
        page.setJournal(kept.journal.get());
        page.resize(900, 500);
        page.show();
        // Only after the journal is filled and set, as this is what brings the first page of rows
        // into the table.
        page.refresh();
    }
    // Moving the bar to its end is what makes the page read on. Without the events first,
    // maximum() could still be that of the rows before, and setting the same value again would
    // change nothing.
    void scrollToEnd() {
        QCoreApplication::processEvents(); // the table lays out its new rows
        page.Table->verticalScrollBar()->setValue(page.Table->verticalScrollBar()->maximum());
    }

    // Declared before the page, so it is destroyed after it: the page holds a plain pointer to
    // this journal.
    TemporaryJournal kept;
    OperationLogPage page;
};

TEST_F(StorageOperationLog, ReadsAPageAtATimeAsTheTableScrolls) {
    ASSERT_EQ(page.Table->rowCount(), OperationLogPage::PageSize);
    EXPECT_EQ(page.Table->item(0, 1)->text(), QStringLiteral("Write")); // newest first
    scrollToEnd();
    EXPECT_EQ(page.Table->rowCount(), 2 * OperationLogPage::PageSize);
    scrollToEnd();
    ASSERT_EQ(page.Table->rowCount(), Records);
    // Nothing older is left, so one more scroll must not repeat rows.
    scrollToEnd();
    EXPECT_EQ(page.Table->rowCount(), Records);
    EXPECT_EQ(page.Table->item(Records - 1, 0)->text(), QStringLiteral("2026-05-15 08:00:00"));
}

TEST_F(StorageOperationLog, FiltersAreTheQuerysAndTheExportHoldsEveryRowTheyLetThrough) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Entry 0 stands for all days; the days that have records follow, newest first.
    ASSERT_EQ(page.Day->count(), 3);
    EXPECT_EQ(page.Day->itemData(1).toDate(), Friday.addDays(1));
    EXPECT_EQ(page.Day->itemData(2).toDate(), Friday);
    ASSERT_TRUE(chooseItem(page.Day, 2));     // Friday: the first half
    ASSERT_TRUE(chooseItem(page.Outcome, 2)); // failed: every fifth
    const auto expected = kept.journal->records(OperationFilter{Friday, false, {}});
    // Friday has the indexes 0 to Records / 2 - 1, and since index 0 failed the division by 5
    // rounds up.
    ASSERT_EQ(static_cast<int>(expected.size()), (Records / 2 + 4) / 5);
    EXPECT_EQ(page.Table->rowCount(), static_cast<int>(expected.size()));

    ASSERT_TRUE(chooseItem(page.Day, 0));
    // Four fifths of Records match, 1.6 pages and 40 rows: the table stops at one page, the file
    // must hold them all.
    ASSERT_TRUE(chooseItem(page.Outcome, 1)); // succeeded, all days: more than a page
    EXPECT_EQ(page.Table->rowCount(), OperationLogPage::PageSize);
    const QString path = kept.dir.filePath(QStringLiteral("ops.csv"));
    EXPECT_EQ(page.exportTo(path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), OperationRecordsCsv(kept.journal->records(OperationFilter{{}, true, {}})));

    // The filters add up. Success is still chosen, so the Write shows only because its index,
    // Records - 1, is not a multiple of 5.
    const int write = page.OperationKind->findText(QStringLiteral("Write"));
    ASSERT_GE(write, 0);
    ASSERT_TRUE(chooseItem(page.OperationKind, write));
    ASSERT_EQ(page.Table->rowCount(), 1);
}

TEST_F(StorageOperationLog, ACancelledOrFailedExportLeavesNoHalfFile) {
    const QString path = kept.dir.filePath(QStringLiteral("ops.csv"));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("an earlier export\r\n");
    before.close();
    // Opens the file anew at each call. One that cannot be opened reads as empty, so a lost
    // earlier export fails the comparison too.
    const auto read = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    std::vector<std::pair<qint64, qint64>> heard;
    const auto progress = [&](qint64 written, qint64 total) { heard.emplace_back(written, total); };

    std::atomic<bool> cancel{true};
    EXPECT_EQ(ExportRows(kept.journal->exportSource({}), path, cancel, progress), QStringLiteral("cancelled"));
    EXPECT_EQ(read(), "an earlier export\r\n");

    ExportSource broken = kept.journal->exportSource({});
    // The source carries its query as text, so this makes the export fail in the database and not
    // at the file.
    broken.select = QStringLiteral("SELECT nothing FROM nowhere");
    // Left set, it could end the next exports as cancelled and hide the failures they are meant to
    // meet.
    cancel = false;
    EXPECT_FALSE(ExportRows(broken, path, cancel, progress).isEmpty());
    EXPECT_EQ(read(), "an earlier export\r\n");
    EXPECT_FALSE(ExportRows(kept.journal->exportSource({}), kept.dir.filePath(QStringLiteral("no/such/folder.csv")),
                            cancel, progress)
                     .isEmpty());

    // Drops anything the runs above reported, so that front() and back() belong to the complete
    // export alone.
    heard.clear();
    EXPECT_EQ(ExportRows(kept.journal->exportSource({}), path, cancel, progress), QString());
    EXPECT_EQ(read(), OperationRecordsCsv(kept.journal->records()));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), std::make_pair(qint64(0), qint64(Records)));
    EXPECT_EQ(heard.back(), std::make_pair(qint64(Records), qint64(Records)));
}

} // namespace
