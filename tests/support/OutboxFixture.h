#pragma once

#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "widgets/ReplyView.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "support/QStringPrinter.h"
#include "support/ReaderHttpServer.h"

#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

// The reader's outbox on its real parts: the results journal in a SQLite file of a temporary folder, the
// result poster and a local HTTP server. "Closing" the program drops all but the folder and the server.
class OutboxFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void startProgram();
    void closeProgram();

    // Submits a result with the number and the standard punches; its id in the journal.
    qint64 submit(const QString &number);
    // Waits until the result is no longer in flight and has the state.
    bool waitForState(qint64 id, ResultState state, int timeoutMs = 10000);
    bool waitForRequests(std::size_t count, int timeoutMs = 10000);
    // The numbers of the requests the server received, in order.
    QStringList requestedNumbers() const;
    QString databasePath() const { return dir.filePath(QStringLiteral("results.sqlite")); }

    QTemporaryDir dir;
    ReaderHttpServer server;
    ReaderAddress address;
    QTextBrowser view;
    std::unique_ptr<Database> database;
    std::unique_ptr<ResultsJournal> journal;
    std::unique_ptr<ResultPoster> poster;
    std::unique_ptr<ResultOutbox> outbox;
};
