// Posting a reader result to a real HTTP server on 127.0.0.1 and showing its reply or the failure: the
// reader cycle without a window, each result a card read with its number.
#include "support/ReaderEngineFixture.h"

#include "reader/ResultPoster.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Drives the reader cycle without a window. submit() lays a new card and runs one cycle, which
// starts the post; the answer comes later through the event loop and shows in the page, in the
// poster's signal and at the test server. Tests that need another address or a password hand it
// over with the host.
class ReaderSubmission : public ReaderEngineFixture {
protected:
    // Reads a new card with `number` (cell 3) and Start, 31 and Finish punches: its result is posted to
    // the address committed now.
    void submit(int number = 17, const std::optional<QString> &host = std::nullopt) {
        // Without a host the address stays as it was, and a changed password is not used either.
        if (host)
            cycle->setAddress({*host, QStringLiteral("club"), password});
        // The number goes on the card in hex: 17 becomes 11000000. Two digits hold numbers up to
        // 255.
        const QString cell3 = QStringLiteral("%1").arg(number, 2, 16, QLatin1Char('0')).toUpper() + "000000";
        // Each call lays a card with another id, 00100000, then 00100001, so even the same number
        // counts as a new card. Three punches end in cell 07.
        master->layCard(CompetitorCard(QStringLiteral("0010%1").arg(nextCard++, 4, 10, QLatin1Char('0')).toStdString(),
                                       cell3.toStdString(), "07000000", {"F1100000", "1F100512", "F0102000"}));
        runCycle();
    }

    // Takes effect at the next submit() that is given a host.
    QString password;
    int nextCard = 0;
};

} // namespace

TEST_F(ReaderSubmission, PostsExactlyTheSignedBodyAsAForm) {
    submit();
    // One more status follows Sending before the cycle returns, so it is the last but one.
    EXPECT_EQ(statuses.at(statuses.size() - 2), ReaderCycle::Status::Sending);

    ASSERT_TRUE(waitForRequests(1));
    const RecordedRequest &request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/result");
    // Counted as well as compared, since a second Content-Type header would not show in the value
    // alone.
    EXPECT_EQ(request.headerCount("Content-Type"), 1);
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    // The fields follow the card: hex 11 is number 17, F1 is Start, 1F is control 31 and F0 is
    // Finish.
    EXPECT_EQ(request.body, "Login=club&Password=&Number=17&Start=10:00:00&31=10:05:12&Finish=10:20:00"
                            "&MD5=024e6ab9a1e75ec1b6b0873b0d7e28df");
    EXPECT_TRUE(digestMatches(request.body));
    EXPECT_TRUE(waitForPage(QStringLiteral("Result stored")));
}

TEST_F(ReaderSubmission, ReplyPageInItsOwnCharset) {
    // The literal is split after \xFC because the b and e that follow are hex digits and would be
    // taken into the escape. Byte 80 is the euro sign in windows-1252 but not in Latin-1, so the
    // reply's own charset must be used.
    server.setAnswer(200, "OK",
                     "<p>Ergebnis \xFC"
                     "bernommen, Geb\xFChr 5 \x80</p>",
                     "text/html; charset=windows-1252");
    submit();
    EXPECT_TRUE(waitForPage(QStringLiteral("Ergebnis übernommen, Gebühr 5 €")));
}

TEST_F(ReaderSubmission, FailuresShowAnErrorPageAndTheProgramGoesOn) {
    password = QStringLiteral("s3cret-pw");
    struct Case {
        const char *what;
        // Runs just before its card is submitted, not when the table is built, so each case finds
        // the server in the mode it needs.
        std::function<QString()> setUp; // gives the address
        const char *shown;
        PostResult::Kind kind;
        int httpStatus;
    };
    const quint16 closed = ReaderHttpServer::closedPort();
    const auto closedUrl = [closed](const char *scheme) {
        return QStringLiteral("%1://127.0.0.1:%2/result").arg(QLatin1String(scheme)).arg(closed);
    };
    const Case cases[] = {
        {"nothing listens (refused)", [&] { return closedUrl("http"); }, "The host refused the connection.",
         PostResult::Kind::NoConnection, 0},
        {"https nothing listens", [&] { return closedUrl("https"); }, "The host refused the connection.",
         PostResult::Kind::NoConnection, 0},
        {"dropped without an answer",
         [&] {
             server.setMode(ReaderHttpServer::Mode::Drop);
             return server.url();
         },
         "The host closed the connection without an answer.", PostResult::Kind::NoConnection, 0},
        {"HTTP 500",
         [&] {
             // The case before left the server dropping connections, so the mode is set back
             // before the answer.
             server.setMode(ReaderHttpServer::Mode::Answer);
             server.setAnswer(500, "Internal Server Error", "<p>trace</p>");
             return server.url();
         },
         "The host answered HTTP 500 Internal Server Error.", PostResult::Kind::HttpError, 500},
        {"never answers",
         [&] {
             server.setMode(ReaderHttpServer::Mode::Hold);
             // Shortened so that the test need not wait the usual thirty seconds. This is the last
             // case, so no other one gets the short deadline.
             services->poster().setDeadline(300);
             return server.url();
         },
         "The host did not answer in time.", PostResult::Kind::TimedOut, 0},
    };
    QSignalSpy outcomes(&services->poster(), &ResultPoster::postFinished);
    for (const Case &c : cases) {
        // The first two cases show the same text; without clearing, the second would pass on the
        // first one's page.
        view.clear();
        submit(17, c.setUp());
        EXPECT_TRUE(waitForPage(QLatin1String(c.shown))) << c.what << ": " << page().toStdString();
        // The place in the table gives the expected total: after the third case exactly 3
        // outcomes, so each post reports once.
        ASSERT_EQ(outcomes.size(), &c - cases + 1) << c.what;
        const auto result = outcomes.back().at(1).value<PostResult>();
        EXPECT_EQ(result.kind, c.kind) << c.what;
        EXPECT_EQ(result.httpStatus, c.httpStatus) << c.what;
        EXPECT_EQ(result.reason, QLatin1String(c.shown)) << c.what;
        // The password was set before the posts, and no failure page may repeat it.
        EXPECT_FALSE(page().contains(QStringLiteral("s3cret-pw"))) << c.what;
        EXPECT_EQ(services->poster().postsUnderWay(), 0) << c.what;
    }
}

TEST_F(ReaderSubmission, DeadlineIsThirtySecondsUnlessSet) {
    EXPECT_EQ(services->poster().deadline(), 30000);
}

TEST_F(ReaderSubmission, OnlyHttpAddressesArePostedTo) {
    // The port of the running server: if the scheme were ignored, a connection would arrive there
    // and be counted at the end.
    const QString port = QString::number(server.port());
    const QString addresses[] = {
        QStringLiteral("http://"),
        QStringLiteral("ftp://127.0.0.1:") + port + QStringLiteral("/result"),
        QStringLiteral("127.0.0.1:") + port + QStringLiteral("/result"),
        QStringLiteral("file:///tmp/result"),
        QStringLiteral("javascript:alert(1)"),
        QString(),
    };
    QSignalSpy outcomes(&services->poster(), &ResultPoster::postFinished);
    for (const QString &address : addresses) {
        view.clear();
        // Nothing is waited for after this: the refusal must be on the page by the time the cycle
        // returns.
        submit(17, address);
        EXPECT_TRUE(page().contains(QStringLiteral("Only http and https addresses")))
            << address.toStdString();
        // Reported before post() returns, with no post id.
        ASSERT_EQ(outcomes.size(), &address - addresses + 1) << address.toStdString();
        EXPECT_EQ(outcomes.back().at(0).toULongLong(), 0u);
        EXPECT_EQ(outcomes.back().at(1).value<PostResult>().kind, PostResult::Kind::BadAddress);
    }
    // Called directly, the poster answers with id 0 as well, which stands for a post that was not
    // started.
    EXPECT_EQ(services->poster().post(addresses[1], "Login=x"), 0u);
    EXPECT_EQ(services->poster().postsUnderWay(), 0);
    // Gives a wrongly opened connection time to arrive before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(server.connectionsAccepted(), 0);
}

// Two servers let the older post be held back while the newer one is answered, so their outcomes
// come in reverse order.
TEST_F(ReaderSubmission, NewerPostDoesNotAbortAnEarlierOneWhosePageIsNotShown) {
    ReaderHttpServer slow;
    slow.setMode(ReaderHttpServer::Mode::Hold);
    slow.setAnswer(500, "Internal Server Error", "<p>first failed</p>");
    server.setAnswer(200, "OK", "<p>second stored</p>");
    QSignalSpy outcomes(&services->poster(), &ResultPoster::postFinished);

    submit(1, slow.url());
    // The first request must have arrived before the second card is submitted, so that it is truly
    // under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.requests().size() == 1; }, 5000));

    submit(2, server.url());
    ASSERT_TRUE(waitForPage(QStringLiteral("second stored")));
    // The one left is the older post, still held by its server: the newer one has not aborted it.
    EXPECT_EQ(services->poster().postsUnderWay(), 1);

    // The older post's late error page is reported, not shown over the newer one's page.
    slow.answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 2; }, 5000));
    EXPECT_EQ(services->poster().postsUnderWay(), 0);
    const auto first = outcomes.at(1).at(1).value<PostResult>();
    // Post ids count from 1 in the order of starting, while the outcomes are listed as they
    // finish: id 2 first, then id 1.
    EXPECT_EQ(outcomes.at(0).at(0).toULongLong(), 2u);
    EXPECT_EQ(outcomes.at(1).at(0).toULongLong(), 1u);
    EXPECT_EQ(first.kind, PostResult::Kind::HttpError);
    EXPECT_EQ(first.httpStatus, 500);
    // A late page would come through the event loop, so it gets time to appear before the page is
    // checked.
    QTest::qWait(100);
    EXPECT_TRUE(page().contains(QStringLiteral("second stored")));
    EXPECT_FALSE(page().contains(QStringLiteral("HTTP 500")));
    EXPECT_TRUE(slow.requests().front().body.startsWith("Login=club&Password=&Number=1&Start=10:00:00&"));
}
