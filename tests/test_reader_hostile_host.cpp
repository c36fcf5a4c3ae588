// A hostile or broken web host on 127.0.0.1: the post ends within its bounds, the reply view loads
// nothing and shows any page in a bounded form, and the window keeps answering throughout.
#include "support/FullSpeedHost.h"
#include "support/ReaderFixture.h"
#include "support/ResidentMemory.h"

#include "reader/PostTransfer.h"
#include "reader/ReplyPage.h"
#include "reader/ResultPoster.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

const QByteArray Body = "Login=club&Password=s3cret-pw&Number=17&MD5=0123456789abcdef0123456789abcdef";

// Ticks a timer through the event loop and keeps the longest gap between two ticks: a window that
// stops answering shows as a long gap.
class Liveness {
public:
    Liveness() {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            longestGapMs_ = std::max(longestGapMs_, sinceTick_.restart());
            ++ticks_;
        });
        sinceTick_.start();
        timer_.start(10);
    }
    qint64 longestGapMs() const { return std::max(longestGapMs_, sinceTick_.elapsed()); }
    int ticks() const { return ticks_; }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longestGapMs_ = 0;
    int ticks_ = 0;
};

// The most memory the process held above what it held at the start, sampled on a thread of its own so
// that a busy window does not hide a peak.
class MemoryGrowth {
public:
    MemoryGrowth()
        : start_(residentBytes()), sampler_([this] {
              while (!stop_) {
                  peak_ = std::max(peak_.load(), residentBytes());
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~MemoryGrowth() {
        stop_ = true;
        sampler_.join();
    }
    std::size_t peakBytes() const { return peak_ > start_ ? peak_ - start_ : 0; }

private:
    const std::size_t start_;
    std::atomic<std::size_t> peak_{0};
    std::atomic<bool> stop_{false};
    std::thread sampler_;
};

// Far above the 100 ms that showing a page may take, far below the seconds to minutes that an
// unbounded page or body froze the window for: a coarse bound that survives the sanitizers.
constexpr qint64 AnswersWithinMs = 2000;

} // namespace

class ReaderHostileHost : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        showAndLayOut();
        outcomes = std::make_unique<QSignalSpy>(&poster(), &ResultPoster::postFinished);
    }

    ResultPoster &poster() { return form->services().poster(); }

    // Posts to `url` and waits until the post reports its outcome, sampling the reply bytes held.
    PostResult postAndWait(const QString &url, int timeoutMs = 10000) {
        const qsizetype before = outcomes->size();
        const quint64 id = poster().post(url, Body);
        EXPECT_NE(id, 0u);
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &sampler,
                         [this] { peakBytesHeld = std::max(peakBytesHeld, poster().replyBytesHeld()); });
        sampler.start(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcomes->size() > before; }, timeoutMs))
            << url.toStdString();
        if (outcomes->size() == before)
            return {PostResult::Kind::NoConnection, 0, QStringLiteral("no outcome")};
        EXPECT_EQ(outcomes->back().at(0).toULongLong(), id);
        return outcomes->back().at(1).value<PostResult>();
    }

    std::unique_ptr<QSignalSpy> outcomes;
    qsizetype peakBytesHeld = 0;
};

TEST_F(ReaderHostileHost, ReplyViewLoadsNoResource) {
    ReaderHttpServer elsewhere;
    QTemporaryDir dir;
    const QString imagePath = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(QImage(400, 400, QImage::Format_RGB32).save(imagePath));
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(400, 400, QImage::Format_RGB32).save(&pngBuffer, "PNG"));

    const QByteArray other = elsewhere.url(QStringLiteral("/")).toLatin1();
    const QByteArray pages[] = {
        "<img src=\"/dev/zero\">",
        "<img src=\"file:///dev/zero\">",
        "<img src=\"" + imagePath.toUtf8() + "\">",
        "<img src=\"file://" + imagePath.toUtf8() + "\">",
        "<img src=\"big.png\">",
        "<img src=\"" + other + "big.png\">",
        "<img src=\"data:image/png;base64," + png.toBase64() + "\">",
        "<link rel=\"stylesheet\" href=\"" + other + "style.css\"><style>@import url(" + other +
            "i.css);</style>",
        "<table background=\"" + imagePath.toUtf8() + "\"><tr><td>cell</td></tr></table>",
    };
    for (const QByteArray &resource : pages) {
        server.setAnswer(200, "OK", "<html><body><p>Result stored</p>" + resource + "</body></html>");
        const PostResult result = postAndWait(server.url());
        EXPECT_EQ(result.kind, PostResult::Kind::Delivered) << resource.left(80).constData();
        EXPECT_TRUE(page().contains(QStringLiteral("Result stored"))) << resource.left(80).constData();
        // A loaded 400 x 400 image would make the page at least that tall.
        EXPECT_LT(form->CppWebBrowser1->document()->size().height(), 400) << resource.left(80).constData();
    }
    QTest::qWait(100);
    EXPECT_EQ(elsewhere.connectionsAccepted(), 0);
}

TEST_F(ReaderHostileHost, PagesThatWouldShowSlowlyAreShownAsTheirText) {
    struct Case {
        const char *what;
        QByteArray page;
        bool asPage;
    };
    const Case cases[] = {
        {"20 000 nested tables", QByteArray("<table><tr><td>").repeated(20000) + "Result stored", false},
        {"20 000 nested divisions", QByteArray("<div>").repeated(20000) + "Result stored", false},
        {"tables four deep", QByteArray("<table><tr><td>").repeated(4) + "Result stored", false},
        {"tables three deep", QByteArray("<table><tr><td>").repeated(3) + "Result stored", true},
        {"text of almost 1 MiB", "Result stored " + QByteArray("hello world ").repeated(87000), false},
        {"one word of 2000 letters", "Result stored " + QByteArray(2000, 'x'), false},
        {"1000 images", "Result stored" + QByteArray("<img src=\"/dev/zero\">").repeated(1000), false},
        {"a plain results table",
         "<h1>Result stored</h1><table>" + QByteArray("<tr><td>31</td><td>10:05:12</td></tr>").repeated(100) +
             "</table>",
         true},
    };
    Liveness liveness;
    for (const Case &c : cases) {
        form->CppWebBrowser1->clear();
        server.setAnswer(200, "OK", c.page);
        const PostResult result = postAndWait(server.url());
        EXPECT_EQ(result.kind, PostResult::Kind::Delivered) << c.what;
        EXPECT_TRUE(page().contains(QStringLiteral("Result stored"))) << c.what;
        EXPECT_EQ(page().contains(QStringLiteral("too large or too complex")), !c.asPage) << c.what;
        EXPECT_LT(page().size(), 10 * 1024) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&, ticks = liveness.ticks()] { return liveness.ticks() > ticks; }))
            << c.what;
        EXPECT_LT(liveness.longestGapMs(), AnswersWithinMs) << c.what;
    }
}

TEST_F(ReaderHostileHost, ReplyBodiesAreReadUpToOneMebibyte) {
    struct Case {
        const char *what;
        int status;
        ReaderHttpServer::Body body;
        PostResult::Kind kind;
        const char *shown;
    };
    const Case cases[] = {
        {"200 MB body", 200, ReaderHttpServer::Body::Endless, PostResult::Kind::Delivered,
         "reply page larger than 1 MiB"},
        {"endless chunked body", 200, ReaderHttpServer::Body::EndlessChunked, PostResult::Kind::Delivered,
         "reply page larger than 1 MiB"},
        {"endless chunked error page", 500, ReaderHttpServer::Body::EndlessChunked,
         PostResult::Kind::TooLarge, "The host's reply was larger than 1 MiB."},
    };
    Liveness liveness;
    for (const Case &c : cases) {
        ReaderHttpServer host;
        host.setAnswer(c.status, "Whatever", {});
        host.setBody(c.body);
        peakBytesHeld = 0;
        const PostResult result = postAndWait(host.url());
        EXPECT_EQ(result.kind, c.kind) << c.what;
        EXPECT_EQ(result.httpStatus, c.status) << c.what;
        EXPECT_TRUE(page().contains(QLatin1String(c.shown))) << c.what << ": " << page().toStdString();
        EXPECT_FALSE(page().contains(QStringLiteral("xxxx"))) << c.what;
        EXPECT_LE(peakBytesHeld, PostTransfer::MaxReplyBytes) << c.what;
        EXPECT_EQ(poster().replyBytesHeld(), 0) << c.what;
        EXPECT_EQ(poster().postsUnderWay(), 0) << c.what;
        // The connection is closed: the host stops sending. The close crosses Qt's HTTP thread and this
        // thread's event loop; under a loaded machine it has taken over 5 s, so the wait is generous: what
        // is checked is that it closes, not how soon.
        EXPECT_TRUE(QTest::qWaitFor([&] { return host.connectionsOpen() == 0; }, 30000)) << c.what;
        EXPECT_LT(host.bodyBytesSent(), 16 * 1024 * 1024) << c.what;
        EXPECT_LT(liveness.longestGapMs(), AnswersWithinMs) << c.what;
    }
}

// A host on another thread streams as fast as the connection takes it: what the HTTP layer reads ahead
// is bounded too, not only what the poster keeps, and the connection closes after the cut. Unbounded, the
// host got hundreds of megabytes out and the window stopped for seconds. The memory, the longest stop and
// the close come out as the test's properties (--gtest_output=xml); bench_reply_view measures them.
TEST_F(ReaderHostileHost, AnEndlessBodyAtFullSpeedIsReadNoFurtherThanItsBound) {
    FullSpeedHost host;
    ASSERT_FALSE(host.url().isEmpty());
    Liveness liveness;
    MemoryGrowth growth;
    const PostResult result = postAndWait(host.url());
    const auto cutAt = FullSpeedHost::Clock::now();
    EXPECT_EQ(result.kind, PostResult::Kind::Delivered);
    EXPECT_TRUE(page().contains(QStringLiteral("reply page larger than 1 MiB"))) << page().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.closedAt() != FullSpeedHost::Clock::time_point{}; }, 5000));
    EXPECT_LT(host.bodyBytesSent(), 16 * 1024 * 1024);
    EXPECT_LT(liveness.longestGapMs(), AnswersWithinMs);
    RecordProperty("host_sent_kB", static_cast<int>(host.bodyBytesSent() / 1024));
    RecordProperty("peak_memory_growth_kB", static_cast<int>(growth.peakBytes() / 1024));
    RecordProperty("longest_ui_gap_ms", static_cast<int>(liveness.longestGapMs()));
    RecordProperty(
        "close_after_cut_ms",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(host.closedAt() - cutAt).count()));
}

TEST_F(ReaderHostileHost, AHostThatDripsIsEndedByTheTotalDeadline) {
    server.setBody(ReaderHttpServer::Body::Drip);
    server.setDripInterval(50);
    poster().setDeadline(1000);
    const PostResult result = postAndWait(server.url());
    EXPECT_EQ(result.kind, PostResult::Kind::TimedOut);
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_TRUE(page().contains(QStringLiteral("The host did not answer in time.")));
    // The host kept sending all the while, so a limit on silence alone would never have ended it.
    EXPECT_GE(server.bodyBytesSent(), 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.connectionsOpen() == 0; }, 5000));
}

TEST_F(ReaderHostileHost, StalledPostsDoNotHoldUpTheNextOne) {
    ReaderHttpServer::Answer held;
    held.mode = ReaderHttpServer::Mode::Hold;
    server.setAnswerFor("/held", held);
    constexpr int Stalled = 8; // more than the six connections per host that one network access opens
    for (int i = 0; i < Stalled; ++i)
        EXPECT_NE(poster().post(server.url(QStringLiteral("/held")), Body), 0u);
    ASSERT_TRUE(waitForRequests(Stalled));

    const PostResult result = postAndWait(server.url());
    EXPECT_EQ(result.kind, PostResult::Kind::Delivered);
    EXPECT_TRUE(page().contains(QStringLiteral("Result stored")));
    EXPECT_EQ(poster().postsUnderWay(), Stalled);
    EXPECT_EQ(server.requests().back().path, "/result");
}

TEST_F(ReaderHostileHost, RedirectsAreFollowedOnlyToTheSameSchemeHostAndPort) {
    ReaderHttpServer elsewhere;
    struct Case {
        const char *what;
        int status;
        QByteArray location;
        PostResult::Kind kind;
        const char *shown;
    };
    const QByteArray port = QByteArray::number(server.port());
    const Case cases[] = {
        {"307 to another port", 307, elsewhere.url().toLatin1(), PostResult::Kind::RedirectRefused,
         "it was not followed"},
        {"308 to another host name", 308, "http://localhost:" + port + "/stored",
         PostResult::Kind::RedirectRefused, "it was not followed"},
        {"307 to https on the same port", 307, "https://127.0.0.1:" + port + "/stored",
         PostResult::Kind::RedirectRefused, "it was not followed"},
        {"307 to a path of the same host", 307, "/stored", PostResult::Kind::Delivered, "Result stored"},
        {"307 to the same host named in full", 307, "http://127.0.0.1:" + port + "/stored",
         PostResult::Kind::Delivered, "Result stored"},
    };
    ReaderHttpServer::Answer stored;
    server.setAnswerFor("/stored", stored);
    for (const Case &c : cases) {
        ReaderHttpServer::Answer redirect;
        redirect.status = c.status;
        redirect.reason = "Moved";
        redirect.location = c.location;
        redirect.page = "<p>moved</p>";
        server.setAnswerFor("/result", redirect);
        const std::size_t before = server.requests().size();
        form->CppWebBrowser1->clear();
        const PostResult result = postAndWait(server.url());
        EXPECT_EQ(result.kind, c.kind) << c.what;
        EXPECT_TRUE(page().contains(QLatin1String(c.shown))) << c.what << ": " << page().toStdString();
        if (c.kind == PostResult::Kind::Delivered) {
            ASSERT_EQ(server.requests().size(), before + 2) << c.what;
            EXPECT_EQ(server.requests().back().path, "/stored") << c.what;
            EXPECT_EQ(server.requests().back().body, Body) << c.what; // a 307 posts the body again
        } else {
            EXPECT_EQ(result.httpStatus, c.status) << c.what;
            EXPECT_EQ(server.requests().size(), before + 1) << c.what;
        }
    }
    QTest::qWait(100);
    EXPECT_EQ(elsewhere.connectionsAccepted(), 0);
}
