#pragma once

#include "support/ReaderHttpServer.h"
#include "support/WindowFixture.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The main window with its reader settings aimed at a local HTTP server.
class ReaderFixture : public WindowFixture {
protected:
    void SetUp() override;

    // Fills ERsg rows 1, 2, ... with (station, time) pairs.
    void listPunches(const std::vector<std::pair<QString, QString>> &punches);
    // Waits until the server has received `count` requests in all.
    bool waitForRequests(std::size_t count, int timeoutMs = 5000);
    // Waits until the reply view shows a text holding `text`.
    bool waitForPage(const QString &text, int timeoutMs = 5000);
    QString page() const;

    // The body's "&MD5=" digest equals the MD5 of the bytes before it.
    static bool digestMatches(const QByteArray &body);

    ReaderHttpServer server;
};
