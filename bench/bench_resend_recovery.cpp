// How soon pending results flow again once the web host is back, with the outbox's own pauses: the host
// refuses connections for a while (one result pending, tried again and again), then listens again; the
// time from then to the first request it receives (goal: under 30 s). The outage lengths put the host's
// return just after a failed try, the worst moment, once early (pause 10 s) and once at the longest pause.
// And whether one refused result holds up the others: 500 results pending while the host was down, a
// host that answers each post after 4 ms and fails one number for ever; the time from its return until
// every other result is sent (goal: within 1.2x of the same 500 without the refused one).
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "widgets/ReplyView.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "support/ReaderHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

namespace {

// An outbox on a database of its own, posting to `server`.
struct Outbox {
    explicit Outbox(const ReaderHttpServer &server)
        : database(QDir(dir.path()).filePath(QStringLiteral("results.sqlite"))), journal(database),
          poster(PageDisplayOf(view)), outbox(journal, poster, [&server] {
              return ReaderAddress{server.url(), QStringLiteral("club"), QStringLiteral("pw")};
          }) {}

    QTemporaryDir dir;
    Database database;
    ResultsJournal journal;
    QTextBrowser view;
    ResultPoster poster;
    ResultOutbox outbox;
};

void HostBackToFirstResend(benchmark::State &state) {
    const int outageMs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ReaderHttpServer server;
        server.stopListening();
        Outbox rig(server);
        ResultOutbox &outbox = rig.outbox;
        outbox.setResending(true);
        outbox.submit(QDateTime::currentDateTime(), QString(), QStringLiteral("1207"), {{"Start", "10:00:00"}});
        QTest::qWait(outageMs);
        QElapsedTimer clock;
        clock.start();
        if (!server.listenAgain()) {
            state.SkipWithError("the port could not be taken again");
            return;
        }
        if (!QTest::qWaitFor([&] { return !server.requests().empty(); }, 60000)) {
            state.SkipWithError("no resend within 60 s");
            return;
        }
        state.counters["host_back_to_resend_s"] = static_cast<double>(clock.elapsed()) / 1000.0;
    }
}
// Tries at about 0, 5, 15, 35 and 55 s: back at 5.5 s waits for the try at 15 s, back at 35.5 s for the
// one at 55 s.
BENCHMARK(HostBackToFirstResend)->Arg(5500)->Arg(35500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Arg 0: every result is taken; arg 1: No. 104 is failed (HTTP 500) every time.
void OthersSentBesideOneRefused(benchmark::State &state) {
    const bool oneRefused = state.range(0) == 1;
    constexpr int Results = 500;
    for (auto _ : state) {
        ReaderHttpServer server;
        server.setLatency(4);
        if (oneRefused) {
            ReaderHttpServer::Answer refused;
            refused.status = 500;
            refused.reason = "Internal Server Error";
            server.setAnswerForBody("&Number=104&", refused);
        }
        server.stopListening();
        Outbox rig(server);
        ResultsJournal &journal = rig.journal;
        ResultOutbox &outbox = rig.outbox;
        outbox.setPauses(50, 200); // the outbox's pauses, short: what is measured is the order of the sends
        outbox.setResending(true);
        for (int number = 1; number <= Results; ++number)
            outbox.submit(QDateTime::currentDateTime(), QString(), QString::number(number), {{"Start", "10:00:00"}});
        QTest::qWait(2000); // the first posts refused while the host is down
        if (journal.count(ResultState::Pending) != Results) {
            state.SkipWithError("the results were not all pending");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        if (!server.listenAgain()) {
            state.SkipWithError("the port could not be taken again");
            return;
        }
        const int others = oneRefused ? Results - 1 : Results;
        if (!QTest::qWaitFor([&] { return journal.count(ResultState::Sent) >= others; }, 300000)) {
            state.SkipWithError("not every other result was sent within 300 s");
            return;
        }
        state.counters["others_sent_s"] = static_cast<double>(clock.elapsed()) / 1000.0;
        state.counters["posts"] = static_cast<double>(server.requests().size());
    }
}
BENCHMARK(OthersSentBesideOneRefused)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
