#pragma once

#include "operations/ReaderCycle.h"
#include "operations/Services.h"
#include "sim/SimStation.h"
#include "support/ReaderCards.h"
#include "support/QStringPrinter.h"
#include "support/ReaderHttpServer.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The reader cycle without a window: the services as the start-up builds them on a data folder of the
// test's own (the real results journal), the simulated master station, and a local HTTP server that the
// committed address points at. The host's reply pages go to a reply view of their own.
class ReaderEngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A run of the program on the data folder: new services and reader cycle, the address committed as at
    // "Hide" (host, login "club", `password`).
    void startProgram(const QString &password = QString());
    void closeProgram();

    // One cycle as a tick starts it; `whileWaiting` runs once it waits for the number (its wait ends
    // after the call that ends it, at the event loop's next turn). Fails when the cycle did not end.
    void runCycle(const std::function<void()> &whileWaiting = {});

    bool waitForRequests(std::size_t count, int timeoutMs = 5000);
    // The request bodies the server received, in order.
    std::vector<QByteArray> bodies() const;
    std::vector<KeptResult> keptResults();
    bool waitForPage(const QString &text, int timeoutMs = 5000);
    QString page() const { return view.toPlainText(); }
    static bool digestMatches(const QByteArray &body) { return DigestMatches(body); }

    static sim::Bus &bus() { return sim::Bus::instance(); }

    QTemporaryDir dataDir;
    ReaderHttpServer server;
    QTextBrowser view;
    sim::Station *master = nullptr;
    std::unique_ptr<Services> services;
    std::unique_ptr<ReaderCycle> cycle;
    std::vector<ReaderCycle::Status> statuses; // told by the cycle, in order
};
