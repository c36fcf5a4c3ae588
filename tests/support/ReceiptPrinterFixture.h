#pragma once

#include "model/TimeSource.h"
#include "receipts/ReceiptPrinter.h"
#include "storage/Database.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A receipt printer on a database of its own in a temporary folder, at a fixed time of day, with the
// signals it gave recorded.
class ReceiptPrinterFixture : public ::testing::Test {
public:
    static inline const QDateTime Now{QDate(2024, 5, 1), QTime(10, 46, 2)};

protected:

    void SetUp() override {
        TimeSource::Set([] { return Now; });
        database = std::make_unique<Database>(dir.filePath(QStringLiteral("k7.sqlite")));
        restart();
    }
    void TearDown() override {
        printer.reset();
        database.reset();
        TimeSource::UseSystemClock();
    }

    // A new printer object on the same database, as after a restart of the program.
    void restart() {
        printed.reset();
        notPrinted.reset();
        printer.reset();
        printer = std::make_unique<ReceiptPrinter>(*database);
        printed = std::make_unique<QSignalSpy>(printer.get(), &ReceiptPrinter::slipPrinted);
        notPrinted = std::make_unique<QSignalSpy>(printer.get(), &ReceiptPrinter::slipNotPrinted);
    }

    void printTo(const QString &destination, SlipWidth width = SlipWidth::Mm80Columns42,
                 PrinterCodePage codePage = PrinterCodePage::Pc858) {
        ReceiptSettings settings;
        settings.destination = ParseReceiptDestination(destination).destination;
        settings.width = width;
        settings.codePage = codePage;
        printer->setSettings(settings);
    }

    // Waits for the printer's word on `count` slips in all; true when they came.
    bool waitForOutcomes(int count) {
        return QTest::qWaitFor([&] { return printed->count() + notPrinted->count() >= count; }, 20000);
    }
    QString lastReason() const { return notPrinted->isEmpty() ? QString() : notPrinted->last().at(1).toString(); }

    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<ReceiptPrinter> printer;
    std::unique_ptr<QSignalSpy> printed;
    std::unique_ptr<QSignalSpy> notPrinted;
};
