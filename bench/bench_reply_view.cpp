// The reply view against hostile reply pages: the time from a page's bytes to the page shown and
// painted in the reader page's view (goal: 100 ms each), and the memory that a post with an endless
// reply body takes until it is cut at 1 MiB (goal: under 20 MB of growth).
#include "support/ProcessMemory.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "operations/Services.h"
#include "app/StatSet.h"
#include "reader/ReplyPage.h"
#include "reader/ResultPoster.h"
#include "widgets/ReplyView.h"
#include "support/FullSpeedHost.h"
#include "support/ReaderHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBrowser>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace {

// The window with its reader page showing, for the length of one benchmark.
class ReaderWindow {
public:
    ReaderWindow() {
        Form1 = &form;
        Form2 = &countdown;
        form.show();
        form.ERopen->click();
        QCoreApplication::processEvents();
    }
    ~ReaderWindow() {
        Form1 = nullptr;
        Form2 = nullptr;
    }
    TForm2 countdown;
    Services services;
    TForm1 form{services};
};

void ShowPage(benchmark::State &state, const QByteArray &bytes) {
    ReaderWindow window;
    QTextBrowser &view = *window.form.CppWebBrowser1;
    for (auto _ : state) {
        view.clear();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        ShowPage(view, ReplyPageToShow(QString::fromUtf8(bytes)));
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["page_kB"] = static_cast<double>(bytes.size()) / 1000.0;
    state.counters["as_page"] = ShowsQuickly(MeasurePage(QString::fromUtf8(bytes))) ? 1 : 0;
    state.counters["goal_ms"] = 100;
}

const QByteArray NestedTables =
    QByteArray("<table><tr><td>").repeated(20000) + "x" + QByteArray("</td></tr></table>").repeated(20000);
const QByteArray TextMiB = QByteArray("hello world ").repeated(87381); // 1 MiB less a few bytes
const QByteArray LocalImages =
    "<p>Result stored</p>" +
    QByteArray(
        "<img src=\"/dev/zero\"><img src=\"file:///etc/passwd\"><img src=\"/usr/share/pixmaps/x.png\">")
        .repeated(400);
// The worst pages that are still shown as pages: at the limits of what ShowsQuickly lets through.
const QByteArray LimitImages = "<p>Result stored</p>" +
                               QByteArray("<img src=\"/dev/zero\" width=100 height=100>").repeated(50) +
                               QByteArray("<p>line</p>").repeated(549);
const QByteArray LimitTables =
    (QByteArray("<table><tr><td>").repeated(3) + "x" + QByteArray("</td></tr></table>").repeated(3) +
     "<table><tr><td>y</td></tr></table>")
        .repeated(50);
const QByteArray LimitRuns = (QByteArray(1023, 'x') + ' ').repeated(16);
const QByteArray LimitDepth =
    (QByteArray("<ul><li>").repeated(32) + "x" + QByteArray("</li></ul>").repeated(32)).repeated(9);
const QByteArray LimitCells =
    "<table>" + QByteArray("<tr><td>31</td><td>10:05:12</td></tr>").repeated(199) + "</table>";

// Posts to `url` and runs the event loop until the post ends.
PostResult postAndWait(ResultPoster &poster, const QString &url) {
    std::optional<PostResult> outcome;
    const auto connection = QObject::connect(&poster, &ResultPoster::postFinished, &poster,
                                             [&](quint64, const PostResult &result) { outcome = result; });
    poster.post(url, "Login=club&Password=&Number=1&MD5=00000000000000000000000000000000");
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    return *outcome;
}

void EndlessBodyMemory(benchmark::State &state) {
    ReaderWindow window;
    ResultPoster &poster = window.form.services().poster();
    ReaderHttpServer warmUp; // the first post loads the network stack: not counted
    postAndWait(poster, warmUp.url());
    double peakGrowthMB = 0;
    qint64 mostSent = 0;
    for (auto _ : state) {
        ReaderHttpServer host;
        host.setBody(ReaderHttpServer::Body::EndlessChunked);
        resetPeakResident();
        const double before = statusMB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        const PostResult result = postAndWait(poster, host.url());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (result.kind != PostResult::Kind::Delivered) {
            state.SkipWithError("the endless body did not end as a delivered post cut at 1 MiB");
            break;
        }
        peakGrowthMB = std::max(peakGrowthMB, statusMB("VmHWM") - before);
        mostSent = std::max(mostSent, host.bodyBytesSent());
    }
    // The worst of all iterations: Qt's HTTP thread reads ahead of the window's thread, so the growth
    // depends on how busy the machine keeps that thread.
    state.counters["max_peak_rss_growth_MB"] = peakGrowthMB;
    state.counters["max_host_sent_kB"] = static_cast<double>(mostSent) / 1024.0;
    state.counters["goal_MB"] = 20;
}

// The same against a host on another thread that streams as fast as the connection takes it, with the
// longest time the window's event loop did not turn (goals: growth under 64 MB, no gap of 1 s or more,
// the connection closed within 1 s after the cut).
void EndlessBodyAtFullSpeed(benchmark::State &state) {
    ReaderWindow window;
    ResultPoster &poster = window.form.services().poster();
    ReaderHttpServer warmUp;
    postAndWait(poster, warmUp.url());
    double peakGrowthMB = 0;
    qint64 longestGapMs = 0;
    double slowestCloseMs = 0;
    long long mostSent = 0;
    for (auto _ : state) {
        FullSpeedHost host;
        QElapsedTimer sinceTick;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &ticks,
                         [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
        resetPeakResident();
        const double before = statusMB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        sinceTick.start();
        ticks.start(10);
        const PostResult result = postAndWait(poster, host.url());
        const auto cutAt = FullSpeedHost::Clock::now();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
        if (result.kind != PostResult::Kind::Delivered) {
            state.SkipWithError("the endless body did not end as a delivered post cut at 1 MiB");
            break;
        }
        while (host.closedAt() == FullSpeedHost::Clock::time_point{})
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        slowestCloseMs = std::max(
            slowestCloseMs, std::chrono::duration<double, std::milli>(host.closedAt() - cutAt).count());
        peakGrowthMB = std::max(peakGrowthMB, statusMB("VmHWM") - before);
        mostSent = std::max(mostSent, host.bodyBytesSent());
    }
    state.counters["max_peak_rss_growth_MB"] = peakGrowthMB;
    state.counters["max_host_sent_kB"] = static_cast<double>(mostSent) / 1024.0;
    state.counters["longest_ui_gap_ms"] = static_cast<double>(longestGapMs);
    state.counters["slowest_close_after_cut_ms"] = slowestCloseMs;
}

} // namespace

BENCHMARK(EndlessBodyMemory)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(EndlessBodyAtFullSpeed)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// One benchmark per page, named after it.
const bool PagesRegistered = [] {
    const std::pair<const char *, const QByteArray *> pages[] = {
        {"NestedTables", &NestedTables}, {"TextMiB", &TextMiB},         {"LocalImages", &LocalImages},
        {"LimitImages", &LimitImages},   {"LimitTables", &LimitTables}, {"LimitRuns", &LimitRuns},
        {"LimitDepth", &LimitDepth},     {"LimitCells", &LimitCells},
    };
    for (const auto &[name, page] : pages)
        benchmark::RegisterBenchmark((std::string("ShowPage/") + name).c_str(),
                                     [page = page](benchmark::State &state) { ShowPage(state, *page); })
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    return true;
}();
