#pragma once

#include "support/QStringPrinter.h"
#include "support/SimBus.h"

#include "model/TimeSource.h"
#include "operations/Services.h"
#include "storage/Database.h"
#include "storage/OperationJournal.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Cells first..last, in order (support/CardsStation.cpp).
std::vector<int> CellRange(int first, int last);

// The services as the start-up builds them, with no window, on a data folder of the test's own (a real
// database and journal), over a simulated bus with one master station whose card holds a marker value in
// every cell, so that a cell an operation did not write is told apart from one it zeroed. The time source
// stands at 09:05:30 today. What the operations tell their listener is kept.
class OperationsStation : public ::testing::Test {
protected:
    static constexpr const char *Untouched = "A5A5A5A5";

    void SetUp() override {
        ASSERT_TRUE(dataDir.isValid());
        Database::setDataFolder(dataDir.path());
        SimBus::bus().reset();
        master = &SimBus::bus().attach();
        sim::Card card;
        for (int i = 0; i < sim::CardCells; ++i)
            card.set(i, Untouched);
        master->layCard(card);
        services = std::make_unique<Services>();
        OperationListener &listener = services->operations().listener;
        listener.ended = [this](const OperationOutcome &outcome) { outcomes.push_back(outcome); };
        listener.cellUsed = [this](const CellTrace &trace) { traces.push_back(trace); };
        standAt(QTime(9, 5, 30));
    }

    void TearDown() override {
        letTheBeepEnd();
        EXPECT_FALSE(master && master->isOpen()) << "a connection was left open";
        services.reset();
        Database::setDataFolder(QString());
        TimeSource::UseSystemClock();
        SimBus::ExpectNothingLeftAndReset();
    }

    // The time source stands at `time` today.
    static void standAt(const QTime &time) {
        TimeSource::Set([time] { return QDateTime(QDate::currentDate(), time); });
    }
    // A success beep holds the station for its 500 ms: the next operation waits until it lets go.
    void letTheBeepEnd() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !services->station().inUse(); }, 2000))
            << "the station is still held";
    }

    void setCells(const std::map<int, std::string> &cells) {
        for (const auto &[index, hex] : cells)
            master->card().set(index, hex);
    }
    std::string cell(int index) const { return master->card().text(index); }
    int beeps() const { return master->stats().beeps; }
    std::vector<int> written() const { return master->writtenCells(); }
    std::vector<OperationRecord> journal() { return services->operationJournal().records(); }

    QTemporaryDir dataDir;
    sim::Station *master = nullptr;
    std::unique_ptr<Services> services;
    std::vector<OperationOutcome> outcomes;
    std::vector<CellTrace> traces;
};
