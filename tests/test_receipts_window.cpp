// Receipts in the window, as the operator reaches them: "Receipts" below the reader's settings opens the
// receipts page, where the printer, the paper and the characters are set and kept; each readout then
// prints its slip with the finish's verdict, "Print receipt" in the results list prints a result again,
// and a printer that is off is told on the results line while its slip waits. The real window offscreen,
// the simulated station, a real HTTP server and raw printers on 127.0.0.1.
#include "support/LoopbackPrinter.h"
#include "support/ReaderFixture.h"
#include "support/Tap.h"

#include "app/ReceiptsBinding.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "receipts/ReceiptSettings.h"
#include "storage/KeptSettings.h"
#include "widgets/ElidedLine.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

class ReceiptsWindow : public FinishReaderFixture {
protected:
    // "Show settings", "Receipts": the receipts page over the reader page.
    ReceiptsPage &openReceipts() {
        EXPECT_TRUE(tap(form->ERshow));
        EXPECT_TRUE(tap(form->ERreceipts));
        EXPECT_NE(form->ERreceiptsPage, nullptr);
        EXPECT_TRUE(form->ERreceiptsPage->isVisible());
        return *form->ERreceiptsPage;
    }

    // Sets the printer on the receipts page as the operator does, the paper at 58 mm (and, unless
    // `afterEachReadout`, no receipt after each readout), and returns to the reader page with the reader
    // started.
    void setPrinter(const QString &destination, bool afterEachReadout = true) {
        ReceiptsPage &page = openReceipts();
        ASSERT_TRUE(typeInto(page.destination, destination));
        ASSERT_TRUE(tap(page.paperButtons[0]));
        if (!afterEachReadout) {
            ASSERT_TRUE(tap(page.afterEachReadout));
        }
        ASSERT_TRUE(tap(page.returnButton));
        ASSERT_FALSE(page.isVisible());
        ASSERT_TRUE(typeInto(form->ERpassword, QStringLiteral("pw")));
        ASSERT_TRUE(tap(form->ERhide));
    }

    void readCard(const std::string &writeTime, const std::string &number) {
        FinishReaderFixture::readCard(writeTime, number, ShortCourseRun);
    }

    ReceiptPrinter &printer() { return *form->receipts().printer(); }
};

} // namespace

TEST_F(ReceiptsWindow, APrinterSetOnThePageIsKeptAndEachReadoutPrintsItsJudgedSlip) {
    LoopbackPrinter lp;
    setPrinter(lp.address());
    const ReceiptSettings kept = LoadReceiptSettings(form->services().keptSettings());
    EXPECT_EQ(kept.destination.text(), lp.address());
    EXPECT_EQ(kept.width, SlipWidth::Mm58Columns32);
    EXPECT_TRUE(kept.afterEachReadout);

    readCard("00100000", "2A000000"); // No. 42, Anna Berg
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() == 1; }, 10000));
    const QByteArray slip = lp.slips().front();
    for (const char *line : {"Anna Berg\n", "Class   W21\n", "Number  42\n", "Result  OK\n", "Time    20:00\n",
                             "  1 31           5:12       5:12\n"})
        EXPECT_TRUE(slip.contains(line)) << line << " not in\n" << slip.toStdString();

    // The next run starts with them; the page shows them.
    restartMainWindow();
    openReaderPage();
    ReceiptsPage &page = openReceipts();
    EXPECT_EQ(page.destination->text(), lp.address());
    EXPECT_TRUE(page.paperButtons[0]->Caption().startsWith(QStringLiteral("\u2713")));
    EXPECT_TRUE(page.afterEachReadout->isChecked());
    EXPECT_EQ(form->PageControl1->tabText(form->PageControl1->currentIndex()), QStringLiteral("Receipts"));
    pressKey(Qt::Key_Escape); // as its "Return"
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(form->PageControl1->currentWidget(), form->ExternalReaderPage);
    EXPECT_EQ(form->PageControl1->tabText(form->PageControl1->currentIndex()), QStringLiteral("External reader mode"));
}

// Without a receipt after each readout a readout prints nothing; "Print receipt" prints the chosen one.
TEST_F(ReceiptsWindow, PrintReceiptPrintsTheChosenResultWhenReadoutsPrintNothing) {
    LoopbackPrinter lp;
    setPrinter(lp.address(), false);
    EXPECT_FALSE(LoadReceiptSettings(form->services().keptSettings()).afterEachReadout);
    readCard("00100000", "2A000000");
    ASSERT_TRUE(waitForRequests(1));

    ResultsListPage &list = openResultsList();
    ASSERT_TRUE(tap(list.printButton));
    EXPECT_EQ(list.message->text(), QStringLiteral("Choose a result first"));
    chooseResult(0);
    ASSERT_TRUE(tap(list.printButton));
    EXPECT_EQ(list.message->text(), QStringLiteral("Receipt queued for printing"));
    // The printer prints one slip at a time, oldest first: a slip of the readout would have come first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer().waitingCount() == 0 && !printer().printing(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() >= 1; }, 5000));
    ASSERT_EQ(lp.slips().size(), 1);
    EXPECT_TRUE(lp.slips().front().contains("Anna Berg\n"));
    EXPECT_TRUE(lp.slips().front().contains("Result  OK\n"));
}

TEST_F(ReceiptsWindow, APrinterThatIsOffIsToldOnTheResultsLineWhileTheReaderGoesOn) {
    setPrinter(QStringLiteral("tcp://127.0.0.1:%1").arg(ClosedLoopbackPort()));
    readCard("00100000", "2A000000");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !printer().lastProblem().isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->ERresultsBar->secondLine().startsWith(QStringLiteral("Receipt not printed: ")); }, 5000))
        << form->ERresultsBar->secondLine().toStdString();
    // The readout was kept and posted all the same, and the next card is read.
    ASSERT_TRUE(waitForRequests(1));
    readCard("00200000", "2B000000");
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(printer().waitingCount(), 2);

    form->ERtimer->stop();
    ReceiptsPage &page = openReceipts();
    EXPECT_TRUE(page.waitingLine->wholeText().startsWith(QStringLiteral("2 slips waiting: receipt not printed: ")))
        << page.waitingLine->wholeText().toStdString();
    EXPECT_EQ(page.waitingList->count(), 2);
    ASSERT_TRUE(tap(page.dropWaitingButton));
    EXPECT_EQ(page.message->wholeText(), QStringLiteral("2 slips dropped"));
    EXPECT_EQ(printer().waitingCount(), 0);
    EXPECT_EQ(page.waitingList->count(), 0);
    EXPECT_FALSE(form->ERresultsBar->secondLine().startsWith(QStringLiteral("Receipt not printed")));
}

TEST_F(ReceiptsWindow, ADestinationThatNamesNoPrinterIsToldAndNotKept) {
    ReceiptsPage &page = openReceipts();
    ASSERT_TRUE(typeInto(page.destination, QStringLiteral("tcp://")));
    ASSERT_TRUE(tap(page.paperButtons[2]));
    EXPECT_FALSE(page.destinationNote->wholeText().isEmpty());
    EXPECT_EQ(page.destinationNote->palette().color(page.destinationNote->foregroundRole()), QColor(192, 0, 0));
    const ReceiptSettings kept = LoadReceiptSettings(form->services().keptSettings());
    EXPECT_TRUE(kept.destination.isOff());
    EXPECT_EQ(kept.width, SlipWidth::Mm80Columns48);
    ASSERT_TRUE(tap(page.testButton));
    EXPECT_EQ(page.message->wholeText(), QStringLiteral("No receipt printer is set"));
    ASSERT_TRUE(tap(page.returnButton));
}
