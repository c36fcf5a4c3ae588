#pragma once

#include "support/ReaderCards.h"
#include "support/ReaderHttpServer.h"
#include "support/SimFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class ResultsListPage;

// The main window and a simulated master station, with the reader settings aimed at a local HTTP server:
// kept by an earlier run, so the window starts with them.
class ReaderFixture : public SimFixture {
protected:
    void SetUp() override;

    // Waits until the server has received `count` requests in all.
    bool waitForRequests(std::size_t count, int timeoutMs = 5000);
    // Waits until the reply view shows a text holding `text`.
    bool waitForPage(const QString &text, int timeoutMs = 5000);
    QString page() const;

    // The body's "&MD5=" digest equals the MD5 of the bytes before it.
    static bool digestMatches(const QByteArray &body);

    ReaderHttpServer server;
};

// The reader page shown in the active window, ready for reader cycles; the reader not started.
class ReaderCycleFixture : public ReaderFixture {
protected:
    void SetUp() override;

    // Shows the window, makes it active and opens the reader page as the operator does: "Advanced",
    // then "External reader".
    void openReaderPage();
    // "Show settings", `edit` (typing, ticking) with the settings open, then "Hide", which starts the
    // reader.
    void editSettings(const std::function<void()> &edit = {});
    // Starts the reader as the operator does: "Show settings", the password typed when there is one, "Hide".
    void startReader(const QString &password = QString());
    // Taps the check box unless it already shows `ticked`.
    static void tick(QCheckBox *box, bool ticked);

    // Taps "Results" on the results line: the results list opens.
    ResultsListPage &openResultsList();
    // Taps row `row` of the open results list.
    void chooseResult(int row);

    // Runs one reader cycle as a tick of ERtimer does. A cycle still waiting after 10 s is ended by
    // closing the window, and the test fails.
    void runCycle();
    // Runs `step` once the cycle waits for the confirmation (status "Input number").
    void whenWaiting(std::function<void()> step);
    // The last request's body, or empty.
    QByteArray lastBody() const;
};

// The reader page ready for cycles, with the hand-made finish event kept (support/FinishEvent.h): Anna Berg,
// W21, No. 42, course Short; Bo Dahl, M21, No. 43, course Long. The clock runs from 11:00 today, after every
// punch of the runs; results that fail are tried again soon.
class FinishReaderFixture : public ReaderCycleFixture {
protected:
    // Start 10:00:00, 31, 32, 33, finish 10:20:00: the W21 course whole.
    static const std::vector<std::string> ShortCourseRun;

    void SetUp() override;
    void TearDown() override;
    // Lays a card carrying its number (cell 3, hexadecimal) and runs the cycle that keeps and posts it.
    void readCard(const std::string &writeTime, const std::string &number, const std::vector<std::string> &punches);
};
