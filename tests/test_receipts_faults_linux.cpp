// Printers that fail: one that takes the connection and never reads (its TCP window fills), one that
// closes the connection mid-slip, and printer device files that are missing, have no reader or are full.
// The caller never waits for any of them; each slip waits to be printed again with its reason.
#include "receipts/EscPosSlip.h"
#include "support/LoopbackPrinter.h"
#include "support/ReceiptPrinterFixture.h"
#include "support/ReceiptSlips.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ReceiptFaults : public ReceiptPrinterFixture {
protected:
    void SetUp() override {
        ReceiptPrinterFixture::SetUp();
        // The short first value lets a hanging printer be given up after 400 ms, well inside the
        // time the tests wait for an outcome.
        printer->setTimeouts(SlipTimeoutMs, 60000);
    }

    // The slip of a long course, 50 controls: more bytes than a printer's full TCP window holds.
    static SlipContent longSlip() {
        SlipContent slip = JudgedSlip();
        // A copy, not a reference: the clear on the next line would leave a reference to the first
        // row dangling.
        const SlipRow punched = slip.rows.front();
        slip.rows.clear();
        for (int order = 1; order <= 50; ++order) {
            SlipRow row = punched;
            row.order = order;
            // The 50 rows differ only in their order number, 1 to 50; the slip has to be long, not
            // realistic.
            slip.rows.push_back(row);
        }
        // The slip this one starts from is judged as missing a control. Here each row is a copy of
        // a punched one, so the verdict is set to agree with the rows.
        slip.verdict = SlipVerdict::Ok;
        return slip;
    }
    // The bytes expected at the printer. The time is filled in because the printer stamps it on
    // the slip, and 42 columns with Pc858 must stay equal to what printTo sets when it is given
    // only an address, or the byte comparisons fail.
    static QByteArray longSlipBytes() {
        SlipContent slip = longSlip();
        slip.printedAt = Now;
        return EscPosSlip(SlipLines(slip, 42), PrinterCodePage::Pc858);
    }
    void printLongSlip() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on to its next check.
        ASSERT_EQ(printer->printAfterReadout(ReadoutWithPunches(7, QStringLiteral("707"), 50), longSlip()),
                  ReceiptPrinter::Queued::Yes);
    }

    QString fifo() {
        const QString path = dir.filePath(QStringLiteral("lp0"));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. The path is fixed, so a second call in one test would fail because the FIFO
        // exists.
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    static constexpr int SlipTimeoutMs = 400;
};

// Reads what is in the FIFO now.
QByteArray drain(int fd) {
    QByteArray bytes;
    char buffer[4096];
    ssize_t count = 0;
    // Meant for a non-blocking descriptor: read gives -1 when the FIFO is empty and 0 when no
    // writer is left, and both end the loop. A blocking one would hang here while a writer still
    // had the FIFO open.
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

} // namespace

TEST_F(ReceiptFaults, a_printer_that_never_reads_costs_the_caller_nothing) {
    // Guards the premise of the test: a slip that shrank could fit into the socket buffers and
    // would then seem to be printed.
    ASSERT_GT(longSlipBytes().size(), 2000);
    LoopbackPrinter stuck(LoopbackPrinter::Behaviour::NeverReads);
    printTo(stuck.address());
    printLongSlip();
    // The call came back with the slip still on its way.
    EXPECT_TRUE(printer->printing());
    EXPECT_TRUE(printed->isEmpty());
    EXPECT_TRUE(notPrinted->isEmpty());

    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(notPrinted->count(), 1);
    EXPECT_TRUE(lastReason().contains(QStringLiteral("no more in time"))) << lastReason().toStdString();
    EXPECT_EQ(printer->waitingCount(), 1);
    // Still a single connection after the timeout: the failed slip is not sent again at once but
    // stays in the queue.
    EXPECT_EQ(stuck.connections(), 1);
    EXPECT_FALSE(printer->printing());
}

TEST_F(ReceiptFaults, a_printer_that_closes_mid_slip) {
    LoopbackPrinter cut(LoopbackPrinter::Behaviour::ClosesMidSlip, 64);
    printTo(cut.address());
    printLongSlip();
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(notPrinted->count(), 1);
    EXPECT_TRUE(lastReason().contains(QStringLiteral("closed the connection during the slip")))
        << lastReason().toStdString();
    EXPECT_EQ(printer->waitingCount(), 1);
    // At least 64, not exactly: TCP delivers in chunks of its own size, so the printer may have
    // read further before it closes.
    EXPECT_GE(cut.bytesRead(), 64);
}

TEST_F(ReceiptFaults, a_device_file_takes_the_slip_as_raw_bytes) {
    const QString device = dir.filePath(QStringLiteral("lp0"));
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file only has to exist, empty, when the slip comes. It is opened again for reading after
    // the outcome.
    file.close();
    printTo(device);
    printLongSlip();
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(printed->count(), 1) << lastReason().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), longSlipBytes());
}

TEST_F(ReceiptFaults, a_printer_device_with_a_reader_takes_the_slip) {
    const QString device = fifo();
    // The reading end is opened first and without blocking; a blocking open would wait for a
    // writer and hang the test. Nothing is read until the outcome is in, so the whole slip has to
    // fit into the FIFO's buffer.
    const int reader = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    printTo(QStringLiteral("device:") + device);
    printLongSlip();
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(printed->count(), 1) << lastReason().toStdString();
    EXPECT_EQ(drain(reader), longSlipBytes());
    ::close(reader);
}

TEST_F(ReceiptFaults, a_printer_device_nobody_reads_is_not_connected) {
    printTo(QStringLiteral("device:") + fifo());
    printLongSlip();
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_TRUE(lastReason().contains(QStringLiteral("no printer is connected"))) << lastReason().toStdString();
    EXPECT_EQ(printer->waitingCount(), 1);
}

TEST_F(ReceiptFaults, a_missing_printer_device_is_never_created) {
    const QString device = dir.filePath(QStringLiteral("usb/lp0"));
    printTo(QStringLiteral("device:") + device);
    printLongSlip();
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_TRUE(lastReason().contains(QStringLiteral("there is no printer"))) << lastReason().toStdString();
    // Even the usb folder is missing. A plain file created at a device's path would swallow slips
    // and look like a working printer.
    EXPECT_FALSE(QFile::exists(device));
}

TEST_F(ReceiptFaults, a_printer_device_that_takes_nothing_more_times_out) {
    const QString device = fifo();
    const int reader = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A non-blocking open for writing succeeds only because the reader above is already open. That
    // reader takes nothing, so whatever is written stays in the FIFO.
    const int filler = ::open(QFile::encodeName(device).constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    const QByteArray block(4096, 'x');
    // Writes blocks of 4096 bytes until one is refused. Blocks of this size go in whole or not at
    // all on Linux, so no space is left and the slip can place 0 bytes.
    while (::write(filler, block.constData(), size_t(block.size())) > 0) {
    }
    // Tells a full FIFO from any other write error. It must follow the loop directly, since
    // another call could change errno.
    ASSERT_EQ(errno, EAGAIN);
    printTo(QStringLiteral("device:") + device);
    printLongSlip();
    EXPECT_TRUE(printer->printing());
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_TRUE(lastReason().contains(QStringLiteral("took 0 of"))) << lastReason().toStdString();
    EXPECT_EQ(printer->waitingCount(), 1);
    ::close(filler);
    ::close(reader);
}

TEST_F(ReceiptFaults, a_slip_that_waited_prints_once_the_device_reads_again) {
    const QString device = fifo();
    printTo(QStringLiteral("device:") + device);
    printLongSlip();
    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(notPrinted->count(), 1);
    const int reader = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    printer->printWaitingNow();
    // Outcomes add up over the test: the first was the failure, the second is the print asked for
    // above.
    ASSERT_TRUE(waitForOutcomes(2));
    ASSERT_EQ(printed->count(), 1) << lastReason().toStdString();
    // The whole slip from its first byte, so the second attempt starts afresh.
    EXPECT_EQ(drain(reader), longSlipBytes());
    EXPECT_EQ(printer->waitingCount(), 0);
    ::close(reader);
}
