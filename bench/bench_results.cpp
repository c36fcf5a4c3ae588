// The results journal's cost and the resend's speed, on a SQLite file of a temporary folder and a local
// HTTP server on 127.0.0.1.
// - JournalCostPerResult: for each of 1000 results, the commit before its post plus the update after it
// (outcome); p50 and p99, and p99 as a share of the reader's one-second cycle
//   (goal: under 1%).
// - PlainPosts / Resend: 1000 results posted one after the other as plain posts, against 1000 pending
//   results sent again by the outbox; results per second (goal: the resend at least 90% of plain posts).
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "widgets/ReplyView.h"
#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "support/ReaderHttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int Results = 1000;
constexpr double CycleUs = 1e6; // the reader's tick

const std::vector<ResultPunch> Punches = {{"Start", "10:00:00"},
                                          {"31", "10:05:12"},
                                          {"32", "10:09:40"},
                                          {"33", "10:15:03"},
                                          {"Finish", "10:21:57"}};

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void JournalCostPerResult(benchmark::State &state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        Database database(QDir(dir.path()).filePath(QStringLiteral("results.sqlite")));
        ResultsJournal journal(database);
        if (!journal.isReady()) {
            state.SkipWithError("the journal is not ready");
            return;
        }
        std::vector<double> micros;
        std::vector<double> commitMicros;
        micros.reserve(Results);
        commitMicros.reserve(Results);
        const auto since = [](std::chrono::steady_clock::time_point start) {
            return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        };
        for (int i = 0; i < Results; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const qint64 id = journal.add(QDateTime::currentDateTime(), QString(), QString::number(i + 1), Punches,
                                          QStringLiteral("http://127.0.0.1/result"), QStringLiteral("club"));
            commitMicros.push_back(since(start));
            journal.setOutcome(id, ResultState::Sent, QString(), 200);
            micros.push_back(since(start));
        }
        state.counters["p50_us"] = percentile(micros, 0.50);
        state.counters["p99_us"] = percentile(micros, 0.99);
        state.counters["p99_share_of_cycle_pct"] = percentile(micros, 0.99) / CycleUs * 100.0;
        state.counters["before_post_p50_us"] = percentile(commitMicros, 0.50);
        state.counters["before_post_p99_us"] = percentile(commitMicros, 0.99);
    }
}
BENCHMARK(JournalCostPerResult)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Posts 1000 results one after the other, each once the previous one was answered.
void PlainPosts(benchmark::State &state) {
    ReaderHttpServer server;
    QTextBrowser view;
    ResultPoster poster(PageDisplayOf(view));
    const QByteArray body = SignedBody(
        ResultBodyBytes(QStringLiteral("club"), QStringLiteral("pw"), QStringLiteral("1207"), Punches));
    for (auto _ : state) {
        QEventLoop loop;
        int answered = 0;
        const auto connection = QObject::connect(&poster, &ResultPoster::postFinished, &loop, [&] {
            if (++answered == Results)
                loop.quit();
            else
                poster.post(server.url(), body);
        });
        QElapsedTimer clock;
        clock.start();
        poster.post(server.url(), body);
        loop.exec();
        state.counters["results_per_s"] =
            Results * 1000.0 / static_cast<double>(std::max<qint64>(clock.elapsed(), 1));
        QObject::disconnect(connection);
    }
}
BENCHMARK(PlainPosts)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1000 pending results of an earlier run, sent again by the outbox once the reader runs.
void Resend(benchmark::State &state) {
    ReaderHttpServer server;
    QTextBrowser view;
    ResultPoster poster(PageDisplayOf(view));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Database database(QDir(dir.path()).filePath(QStringLiteral("results.sqlite")));
        ResultsJournal journal(database);
        for (int i = 0; i < Results; ++i)
            journal.add(QDateTime::currentDateTime(), QString(), QString::number(i + 1), Punches, server.url(),
                        QStringLiteral("club"));
        ResultOutbox outbox(journal, poster, [&] {
            return ReaderAddress{server.url(), QStringLiteral("club"), QStringLiteral("pw")};
        });
        // Connected after the outbox: a result is settled in the journal when its answer is counted here.
        QEventLoop loop;
        int answered = 0;
        QObject::connect(&poster, &ResultPoster::postFinished, &loop, [&] {
            if (++answered == Results)
                loop.quit();
        });
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        outbox.setResending(true);
        loop.exec();
        state.counters["results_per_s"] =
            Results * 1000.0 / static_cast<double>(std::max<qint64>(clock.elapsed(), 1));
    }
}
BENCHMARK(Resend)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
