// Slips printed after a readout: at a raw printer on the loopback (the bytes it records), once per
// readout, again on purpose, to a printer that refuses, and as PDF files in a folder.
#include "model/EventStation.h"
#include "receipts/EscPosSlip.h"
#include "receipts/SlipFromResult.h"
#include "support/LoopbackPrinter.h"
#include "support/ReceiptPrinterFixture.h"
#include "support/ReceiptSlips.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class ReceiptPrinting : public ReceiptPrinterFixture {};

// Gives an expected slip the time the printer stamps on a printed one, 2024-05-01 10:46:02 in
// these tests. It works on its own copy, so the caller's slip stays as it was.
SlipContent printedNow(SlipContent slip) {
    slip.printedAt = ReceiptPrinterFixture::Now;
    return slip;
}

} // namespace

TEST_F(ReceiptPrinting, off_until_a_printer_is_set) {
    EXPECT_EQ(printer->printAfterReadout(ReadoutWithPunches(1, QStringLiteral("5"), 2), JudgedSlip()),
              ReceiptPrinter::Queued::Off);
    EXPECT_EQ(printer->printAgain(1, JudgedSlip()), ReceiptPrinter::Queued::Off);
    // Slips refused with Off are not kept for later either, so setting a printer afterwards does
    // not print them.
    EXPECT_EQ(printer->waitingCount(), 0);
}

TEST_F(ReceiptPrinting, the_slip_reaches_the_raw_printer_whole_with_its_code_page_and_cut) {
    LoopbackPrinter lp;
    printTo(lp.address(), SlipWidth::Mm58Columns32, PrinterCodePage::Pc858);
    ASSERT_EQ(printer->printAfterReadout(ReadoutWithPunches(1, QStringLiteral("1234"), 3), JudgedSlip()),
              ReceiptPrinter::Queued::Yes);
    // The bytes arriving at the printer and the signal for the outcome are two separate events in
    // no fixed order, so each is awaited before its side is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() == 1; }, 20000));
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(printed->count(), 1);
    // The signal's first argument is the id of the result, here the 1 given to ReadoutWithPunches.
    EXPECT_EQ(printed->first().at(0).toLongLong(), 1);

    const QByteArray slip = lp.slips().first();
    EXPECT_EQ(slip, EscPosSlip(SlipLines(printedNow(JudgedSlip()), 32), PrinterCodePage::Pc858));
    // ESC @ resets the printer and ESC t selects the code page. Both must come before any text: a
    // reset after the selection would undo it, and text ahead of it would be printed with the
    // wrong letters.
    EXPECT_TRUE(slip.startsWith(QByteArray("\x1b\x40\x1b\x74\x13", 5)));
    // The name goes out as one byte a letter in Pc858: é is 0x82 and ø is 0x9b.
    EXPECT_TRUE(slip.contains(QByteArray("Zo\x82 S\x9brensen\n")));
    EXPECT_TRUE(slip.contains("Result  Missing: 32\n"));
    EXPECT_TRUE(slip.contains("  2 32                   missing\n"));
    EXPECT_TRUE(slip.contains("Printed 2024-05-01 10:46:02\n"));
    // The paper is fed before the cut command, so that the last lines have passed the blade.
    EXPECT_TRUE(slip.endsWith(QByteArray("\x1b\x64\x05\x1d\x56\x01")));
    EXPECT_EQ(printer->waitingCount(), 0);
    EXPECT_TRUE(printer->lastProblem().isEmpty());
}

TEST_F(ReceiptPrinting, a_name_without_its_letters_in_the_code_page_is_transliterated) {
    LoopbackPrinter lp;
    printTo(lp.address(), SlipWidth::Mm80Columns48, PrinterCodePage::Pc852);
    SlipContent slip = JudgedSlip();
    // In Pc852 é, Ł and Č have bytes of their own while ø has none, so just ø falls back to a
    // plain o and the others are kept.
    slip.name = QStringLiteral("Zoé Sørensen-Łukasiewicz Čapek");
    printer->printAfterReadout(ReadoutWithPunches(1, QStringLiteral("1234"), 3), slip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() == 1; }, 20000));
    EXPECT_TRUE(lp.slips().first().startsWith(QByteArray("\x1b\x40\x1b\x74\x12", 5)));
    // The literal is split after \xac because the a that follows is a hex digit and would be read
    // as part of the escape.
    EXPECT_TRUE(lp.slips().first().contains(QByteArray("Zo\x82 Sorensen-\x9dukasiewicz \xac" "apek\n")));
}

TEST_F(ReceiptPrinting, one_slip_per_readout_read_again_or_after_a_restart_prints_nothing) {
    LoopbackPrinter lp;
    printTo(lp.address());
    const KeptResult readout = ReadoutWithPunches(1, QStringLiteral("21"), 2);
    EXPECT_EQ(printer->printAfterReadout(readout, SlipFromResult(readout, {})), ReceiptPrinter::Queued::Yes);
    KeptResult readAgain = readout;
    // A new id for the same readout: what marks it as already queued is the readout itself, not
    // the id of the result.
    readAgain.id = 2;
    EXPECT_EQ(printer->printAfterReadout(readAgain, SlipFromResult(readAgain, {})),
              ReceiptPrinter::Queued::AlreadyQueued);
    ASSERT_TRUE(waitForOutcomes(1));

    restart();
    printTo(lp.address());
    // The first slip was printed before the restart, so this answer has to come from what was
    // stored, not from memory or from the slips still waiting.
    EXPECT_EQ(printer->printAfterReadout(readout, SlipFromResult(readout, {})), ReceiptPrinter::Queued::AlreadyQueued);
    // Another runner's readout prints; by then any slip of the first readout would have come before it.
    const KeptResult other = ReadoutWithPunches(3, QStringLiteral("22"), 2, QStringLiteral("0F0F0F0F"));
    EXPECT_EQ(printer->printAfterReadout(other, SlipFromResult(other, {})), ReceiptPrinter::Queued::Yes);
    ASSERT_TRUE(waitForOutcomes(1));
    // Waits for two or more and then demands exactly two, so that a repeated slip fails the test
    // instead of going unnoticed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() >= 2; }, 20000));
    ASSERT_EQ(lp.slips().size(), 2);
    EXPECT_TRUE(lp.slips().at(0).contains("Number  21\n"));
    EXPECT_TRUE(lp.slips().at(1).contains("Number  22\n"));
    // One connection for each slip printed, and none for the two that were turned away.
    EXPECT_EQ(lp.connections(), 2);
}

TEST_F(ReceiptPrinting, print_receipt_prints_a_result_again_on_purpose) {
    LoopbackPrinter lp;
    printTo(lp.address());
    const KeptResult readout = ReadoutWithPunches(1, QStringLiteral("21"), 2);
    printer->printAfterReadout(readout, SlipFromResult(readout, {}));
    ASSERT_TRUE(waitForOutcomes(1));
    // Unlike printAfterReadout, this queues a slip each time it is called, even with the readout's
    // own slip printed and another copy still on its way.
    EXPECT_EQ(printer->printAgain(readout.id, SlipFromResult(readout, {})), ReceiptPrinter::Queued::Yes);
    EXPECT_EQ(printer->printAgain(readout.id, SlipFromResult(readout, {})), ReceiptPrinter::Queued::Yes);
    ASSERT_TRUE(waitForOutcomes(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() == 3; }, 20000));
    // Equal to the byte, printed time included, because the fixture's time stands still at Now.
    EXPECT_EQ(lp.slips().at(1), lp.slips().at(0));
    EXPECT_EQ(printed->count(), 3);
}

TEST_F(ReceiptPrinting, a_printer_that_refuses_leaves_the_slip_waiting_with_the_reason) {
    // Nobody listens on this port, so the connection is refused at once and no timeout is
    // involved.
    printTo(QStringLiteral("tcp://127.0.0.1:%1").arg(ClosedLoopbackPort()));
    const KeptResult readout = ReadoutWithPunches(4, QStringLiteral("40"), 2);
    ASSERT_EQ(printer->printAfterReadout(readout, SlipFromResult(readout, {})), ReceiptPrinter::Queued::Yes);
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(notPrinted->count(), 1);
    EXPECT_EQ(notPrinted->first().at(0).toLongLong(), 4);
    EXPECT_TRUE(lastReason().contains(QStringLiteral("refused the connection"))) << lastReason().toStdString();
    // The reason can be had in two ways, from the signal and from the printer itself, and both
    // must tell the same.
    EXPECT_EQ(printer->lastProblem(), lastReason());
    EXPECT_EQ(printer->waitingCount(), 1);
    ASSERT_EQ(printer->waiting().size(), 1u);
    EXPECT_EQ(printer->waiting().front().attempts, 1);

    // The printer is back (here: another one is set): the waiting slip prints.
    LoopbackPrinter lp;
    // Setting the printer is enough to send the waiting slip; nothing here asks for it to be
    // printed again.
    printTo(lp.address());
    // Two outcomes in all: the refusal counted above and now the print.
    ASSERT_TRUE(waitForOutcomes(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() == 1; }, 20000));
    EXPECT_TRUE(lp.slips().first().contains("Number  40\n"));
    EXPECT_EQ(printer->waitingCount(), 0);
    EXPECT_TRUE(printer->lastProblem().isEmpty());
}

TEST_F(ReceiptPrinting, waiting_slips_print_oldest_first_once_the_printer_is_back) {
    printTo(QStringLiteral("tcp://127.0.0.1:%1").arg(ClosedLoopbackPort()));
    for (int i = 1; i <= 3; ++i) {
        const KeptResult readout = ReadoutWithPunches(i, QString::number(100 + i), i);
        printer->printAfterReadout(readout, SlipFromResult(readout, {}));
        // Each slip's failure is awaited before the next is added, so all three are waiting when a
        // working printer appears.
        ASSERT_TRUE(waitForOutcomes(i));
    }
    EXPECT_EQ(printer->waitingCount(), 3);
    LoopbackPrinter lp;
    printTo(lp.address());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.slips().size() == 3; }, 20000));
    // Slip i must carry number 101 + i: 101, 102, 103, in the order in which they were queued.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lp.slips().at(i).contains(QStringLiteral("Number  %1\n").arg(101 + i).toLatin1())) << i;
    // The printer can have the last slip before the queue has marked it as printed, so the count
    // is awaited instead of checked once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return printer->waitingCount() == 0; }, 20000));
}

TEST_F(ReceiptPrinting, a_folder_of_pdf_files_one_per_slip) {
    const QString folder = dir.filePath(QStringLiteral("slips"));
    // The slips folder does not exist yet; printing has to make it.
    printTo(QStringLiteral("pdf:") + folder, SlipWidth::Mm80Columns42);
    printer->printAfterReadout(ReadoutWithPunches(1, QStringLiteral("1234"), 3), JudgedSlip());
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(printed->count(), 1) << lastReason().toStdString();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // The name starts with the date and time of printing and the runner's number, 1234. Comparing
    // the whole list also shows that no second PDF lies beside it.
    ASSERT_EQ(files, QStringList{QStringLiteral("20240501-104602-1234-1.pdf")});
    const QString pdf = QDir(folder).filePath(files.first());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
#ifndef Q_OS_WIN
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test instead of skipping it, so the check of the text cannot drop
    // out silently.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: scripts/deps.sh installs poppler-utils";
    QProcess extract;
    // The option -layout keeps the columns of a slip line together on one line, and the final "-"
    // sends the text to standard output, where it is read below.
    extract.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                              QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(30000));
    ASSERT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    // The text as laid out on the page; spaces between words may differ.
    const QString words = text.simplified();
    // Runs of spaces are collapsed on both sides, so "Number  1234" matches however wide the gap
    // comes out. A blank slip line becomes an empty string, which is always contained.
    for (const QString &expected : SlipLines(printedNow(JudgedSlip()), 42))
        EXPECT_TRUE(words.contains(expected.simplified())) << expected.toStdString() << "\nin:\n" << text.toStdString();
    // The PDF keeps é and ø as they are; the limits of a printer's code page do not apply to it.
    EXPECT_TRUE(text.contains(QStringLiteral("Zoé Sørensen")));
    EXPECT_TRUE(text.contains(QStringLiteral("Missing: 32")));
#endif
}

TEST_F(ReceiptPrinting, a_pdf_folder_that_cannot_be_made_is_told) {
    // A plain file lies where the parent folder would have to be, so making the folder fails
    // whatever rights the test runs with.
    QFile blocker(dir.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    printTo(QStringLiteral("pdf:") + dir.filePath(QStringLiteral("a-file/slips")));
    printer->printAfterReadout(ReadoutWithPunches(1, QStringLiteral("1"), 1), JudgedSlip());
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_TRUE(lastReason().contains(QStringLiteral("cannot be made"))) << lastReason().toStdString();
    EXPECT_EQ(printer->waitingCount(), 1);
}

TEST_F(ReceiptPrinting, a_system_printer_that_does_not_exist_is_told) {
    printTo(QStringLiteral("printer:No Such Receipt Printer"));
    printer->printAfterReadout(ReadoutWithPunches(1, QStringLiteral("1"), 1), JudgedSlip());
    ASSERT_TRUE(waitForOutcomes(1));
    // The reason must name the printer that was asked for, so that the operator can spot a wrong
    // name in the settings.
    EXPECT_TRUE(lastReason().contains(QStringLiteral("No Such Receipt Printer"))) << lastReason().toStdString();
    EXPECT_EQ(printer->waitingCount(), 1);
}
