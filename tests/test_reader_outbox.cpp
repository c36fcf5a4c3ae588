// The reader's outbox on real parts: each result kept before its post, settled by the host's answer,
// sent again until the host takes it, and never in flight twice.
#include "support/OutboxFixture.h"

#include "reader/PostResult.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <optional>
#include <tuple>

namespace {

using Outcome = ResultOutbox::Outcome;

// The signed body of a result with the fixture's punches.
QByteArray bodyOf(const QString &login, const QString &password, const QString &number) {
    // Tests compare this with the recorded request byte for byte, so the codes, the times and
    // their order must match what the fixture submits. Login and password are parameters because
    // the signature is made over them too: a resend after a settings change has to produce a
    // different body.
    return SignedBody(ResultBodyBytes(login, password, number, {{"Start", "10:00:00"}, {"31", "10:12:40"}}));
}

class ReaderOutbox : public OutboxFixture {
protected:
    // The host answers HTTP 500 to the post of `number` and takes every other.
    void refuseNumber(const QString &number) {
        ReaderHttpServer::Answer failing;
        failing.status = 500;
        failing.reason = "Internal Server Error";
        // The match includes the "&" on both sides, so "44" fails only "&Number=44&" and leaves a
        // result numbered 144 or 441 alone.
        server.setAnswerForBody("&Number=" + number.toLatin1() + "&", failing);
    }

    // The host fails result `first` with HTTP 500, then takes `second`; whereupon `first` goes again at
    // once. Both ids, once both are sent.
    std::pair<qint64, qint64> failedThenTaken(const QString &first, const QString &second) {
        // The order matters: the 500 is in place before `first` goes out, and the host turns
        // friendly only once that failure is settled. Both callers switch resending on beforehand,
        // since the return of `first` is a resend the outbox makes by itself.
        server.setAnswer(500, "Internal Server Error", "<p>x</p>");
        const qint64 failed = submit(first);
        EXPECT_TRUE(waitForState(failed, ResultState::Pending));
        server.setAnswer(200, "OK", "<p>ok</p>");
        const qint64 taken = submit(second);
        EXPECT_TRUE(waitForState(taken, ResultState::Sent));
        EXPECT_TRUE(waitForState(failed, ResultState::Sent));
        return {failed, taken};
    }
};

TEST_F(ReaderOutbox, KeepsTheResultBeforeItsPostAndMarksItSentOn2xx) {
    // Holding the answer opens the gap between keeping and settling, so the journal can be looked
    // at while the post is still out.
    server.setMode(ReaderHttpServer::Mode::Hold);
    const qint64 id = submit(QStringLiteral("1207"));
    ASSERT_GT(id, 0);
    ASSERT_TRUE(waitForRequests(1));
    // The post is out and unanswered: the result is already kept.
    EXPECT_EQ(journal->result(id)->state, ResultState::Pending);
    // Attempts are counted when a post is settled, not when it leaves: 0 here with the post on its
    // way, 1 after the answer below.
    EXPECT_EQ(journal->result(id)->attempts, 0);
    EXPECT_EQ(outbox->newestOutcome(), Outcome::Sending);
    EXPECT_TRUE(outbox->inFlight(id));

    // The answer is chosen before the held post is released, so this is the one it gets. 201
    // instead of 200 shows that success is not tied to a single code.
    server.setAnswer(201, "Created", "<p>ok</p>");
    server.answerHeld();
    ASSERT_TRUE(waitForState(id, ResultState::Sent));
    EXPECT_EQ(server.requests().front().body,
              bodyOf(QStringLiteral("club"), QStringLiteral("s3cret-pw"),
                     QStringLiteral("1207"))); // byte for byte the body the reader signs
    EXPECT_EQ(server.requests().front().header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(journal->result(id)->httpStatus, 201);
    EXPECT_EQ(journal->result(id)->attempts, 1);
    EXPECT_EQ(journal->result(id)->lastError, QString());
    EXPECT_EQ(outbox->newestOutcome(), Outcome::Sent);
    EXPECT_EQ(outbox->newestNumber(), QStringLiteral("1207"));
}

// The dividing line is whether a later try could help. No connection, no answer in time and 5xx
// leave the result Pending for a resend; 403, 404 and an address that cannot be posted to make it
// Rejected, which waits for the operator.
TEST_F(ReaderOutbox, SettlesEachKindOfFailure) {
    struct Case {
        const char *what;
        std::function<void()> setUp;
        ResultState state;
        // Stays 0 when no HTTP answer arrived, as for a refused connection or an ftp address;
        // otherwise it is the code the host sent.
        int httpStatus;
        Outcome outcome;
    };
    const Case cases[] = {
        {"refused",
         [&] { address.host = QStringLiteral("http://127.0.0.1:%1/r").arg(ReaderHttpServer::closedPort()); },
         ResultState::Pending, 0, Outcome::WaitingToResend},
        {"dropped", [&] { server.setMode(ReaderHttpServer::Mode::Drop); }, ResultState::Pending, 0,
         Outcome::WaitingToResend},
        {"stalled past the deadline",
         [&] {
             // Hold never answers by itself, so only the poster's deadline can end this post. 200
             // ms keeps the case short; the loop puts 2000 back for the next one.
             server.setMode(ReaderHttpServer::Mode::Hold);
             poster->setDeadline(200);
         },
         ResultState::Pending, 0, Outcome::WaitingToResend},
        {"HTTP 500", [&] { server.setAnswer(500, "Internal Server Error", "<p>x</p>"); },
         ResultState::Pending, 500, Outcome::WaitingToResend},
        {"HTTP 503", [&] { server.setAnswer(503, "Service Unavailable", "<p>x</p>"); }, ResultState::Pending,
         503, Outcome::WaitingToResend},
        {"HTTP 403", [&] { server.setAnswer(403, "Forbidden", "<p>bad digest</p>"); }, ResultState::Rejected,
         403, Outcome::Rejected},
        {"HTTP 404", [&] { server.setAnswer(404, "Not Found", "<p>x</p>"); }, ResultState::Rejected, 404,
         Outcome::Rejected},
        {"not a web address", [&] { address.host = QStringLiteral("ftp://127.0.0.1/r"); },
         ResultState::Rejected, 0, Outcome::Rejected},
    };
    // Cases share one server, poster and journal, so mode, address and deadline are put back
    // before each setUp. The answer is not reset: a case that depends on one sets its own, and the
    // others never get as far as an answer.
    for (const Case &c : cases) {
        server.setMode(ReaderHttpServer::Mode::Answer);
        address.host = server.url();
        poster->setDeadline(2000);
        c.setUp();
        const qint64 id = submit(QStringLiteral("7"));
        ASSERT_TRUE(waitForState(id, c.state)) << c.what;
        const KeptResult kept = *journal->result(id);
        EXPECT_EQ(kept.httpStatus, c.httpStatus) << c.what;
        EXPECT_FALSE(kept.lastError.isEmpty()) << c.what;
        // Resending is not switched on in this test, so the count is exactly the one post made by
        // submit, even for the Pending cases.
        EXPECT_EQ(kept.attempts, 1) << c.what;
        EXPECT_EQ(outbox->newestOutcome(), c.outcome) << c.what;
        // The reason shown for the newest result and the one kept in the journal must be the same
        // text. As that text is stored, it must not carry the password either.
        EXPECT_EQ(outbox->newestReason(), kept.lastError) << c.what;
        EXPECT_FALSE(kept.lastError.contains(QStringLiteral("s3cret-pw"))) << c.what;
    }
}

TEST_F(ReaderOutbox, HostDownThenUpEveryResultArrivesOnce) {
    // With resending on from the start, each failure below leads to further tries without any call
    // from the test.
    outbox->setResending(true);
    server.stopListening();
    std::vector<qint64> ids;
    for (const char *number : {"1", "2", "3"}) {
        ids.push_back(submit(QLatin1String(number)));
        ASSERT_TRUE(waitForState(ids.back(), ResultState::Pending));
    }
    // The host fails every result: the resends fail too, in turn, and each failure lengthens the pause
    // up to its longest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->result(ids[0])->attempts >= 4; }, 10000));
    // An exact comparison works only because growth has stopped: more failures during the wait
    // cannot push the pause beyond 400.
    EXPECT_EQ(outbox->pauseMs(), 400);
    EXPECT_GE(journal->result(ids[1])->attempts, 2); // each in its turn
    EXPECT_GE(journal->result(ids[2])->attempts, 2);
    // Failed tries count as attempts although the host saw none of them, so everything recorded
    // later comes from after listenAgain.
    EXPECT_TRUE(server.requests().empty());

    ASSERT_TRUE(server.listenAgain());
    for (qint64 id : ids)
        ASSERT_TRUE(waitForState(id, ResultState::Sent));
    // Sorted because only the set matters here. A result sent twice would still show, as a fourth
    // entry.
    QStringList arrived = requestedNumbers();
    arrived.sort();
    EXPECT_EQ(arrived, QStringList({"1", "2", "3"}));
    // The first success brings the pause back from 400 to its starting 50.
    EXPECT_EQ(outbox->pauseMs(), 50);
    EXPECT_EQ(journal->count(ResultState::Pending), 0);
}

TEST_F(ReaderOutbox, AFailedResultGoesAgainWhenItsOwnPauseHasRunOut) {
    outbox->setPauses(300, 1000);
    outbox->setResending(true);
    const auto [failed, taken] = failedThenTaken(QStringLiteral("1"), QStringLiteral("2"));
    // The second "1" is the resend. It comes after "2", so a waiting failure did not keep a new
    // result from going out.
    EXPECT_EQ(requestedNumbers(), QStringList({"1", "2", "1"}));
    // One attempt for the 500 and one for the 200.
    EXPECT_EQ(journal->result(failed)->attempts, 2);
    EXPECT_EQ(outbox->nextTryOf(failed), QDateTime()); // sent: no next try
    EXPECT_EQ(outbox->nextTryOf(taken), QDateTime());
}

TEST_F(ReaderOutbox, AHostBackFromDownThatRefusesOneNumberTakesAllTheOthers) {
    server.stopListening();
    // The refused number is the oldest: it leads the line when the host comes back.
    const QStringList numbers{"104", "103", "110", "111", "112", "113"};
    // Adding straight to the journal keeps the results without posting them, so all six are
    // waiting when resending starts, aged in the order of the list.
    for (const QString &number : numbers)
        journal->add(QDateTime::currentDateTime(), QString(), number, {{"31", "10:12:40"}}, server.url(),
                     QStringLiteral("club"));
    outbox->setResending(true);
    // A pause above the starting 50 ms shows that failures have repeated and the whole line is
    // waiting, not just one result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->nextTry().isValid() && outbox->pauseMs() > 50; }, 10000))
        << "the host failing every result pauses all resends";

    // The refusal is set before the host listens again; otherwise the first "104" to arrive could
    // be taken.
    refuseNumber(QStringLiteral("104"));
    ASSERT_TRUE(server.listenAgain());
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->count(ResultState::Sent) == 5; }, 10000));
    // Five of the six are Sent, so the one still Pending has to be the refused number.
    const KeptResult refused = journal->withState(ResultState::Pending).at(0);
    EXPECT_EQ(refused.number, QStringLiteral("104"));
    EXPECT_EQ(refused.httpStatus, 500);
    QStringList arrived = requestedNumbers();
    // "104" may have been tried several times by now, so its count is open; the other five must
    // appear exactly once.
    arrived.removeAll(QStringLiteral("104"));
    arrived.sort();
    EXPECT_EQ(arrived, QStringList({"103", "110", "111", "112", "113"})) << "each once";
    // It keeps its turn, behind a pause of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->nextTryOf(refused.id).isValid(); }, 5000));
    EXPECT_TRUE(outbox->nextTry().isValid()); // the line tells of it
}

TEST_F(ReaderOutbox, AResultTheHostFailsDoesNotHoldUpThoseBehindIt) {
    // With pauses of a minute or more, twenty results sent within the 10 s limit prove that no
    // pause stood in their way.
    outbox->setPauses(60000, 120000); // a pause would outlast the test
    ReaderHttpServer::Answer failing;
    failing.status = 500;
    failing.reason = "Internal Server Error";
    server.setAnswerFor("/failing", failing);
    // Every third result goes to an address where the host fails it.
    for (int number = 1; number <= 30; ++number)
        journal->add(QDateTime::currentDateTime(), QString(), QString::number(number), {{"31", "10:12:40"}},
                     server.url(number % 3 == 1 ? QStringLiteral("/failing") : QStringLiteral("/result")),
                     QStringLiteral("club"));
    outbox->setResending(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->count(ResultState::Sent) == 20; }, 10000));
    EXPECT_EQ(journal->count(ResultState::Pending), 10);
    QStringList taken;
    // The position of a request is worked out from its address within the vector and used to look
    // up its number, as requestedNumbers runs parallel to requests. The loop variable must
    // therefore stay a reference: a copy would have an unrelated address.
    for (const RecordedRequest &request : server.requests())
        if (request.path == "/result")
            taken << requestedNumbers()[static_cast<int>(&request - server.requests().data())];
    EXPECT_EQ(taken.size(), 20) << "each once";
    // 2 is the lowest number at the good address and 30 the highest, so the results went out
    // oldest first.
    EXPECT_EQ(taken.front(), QStringLiteral("2"));
    EXPECT_EQ(taken.back(), QStringLiteral("30"));
}

TEST_F(ReaderOutbox, ThePauseStartsAfterSeveralFailuresInARowAndEndsAtTheFirstSuccess) {
    // Once a pause of this length begins, no resend can slip in during the test, which makes the
    // exact request counts below possible.
    outbox->setPauses(60000, 120000);
    server.setAnswer(500, "Internal Server Error", "<p>x</p>");
    for (int number = 1; number <= 5; ++number)
        journal->add(QDateTime::currentDateTime(), QString(), QString::number(number), {}, server.url(),
                     QStringLiteral("club"));
    outbox->setResending(true);
    ASSERT_TRUE(waitForRequests(ResultOutbox::FailuresBeforePause));
    // Reaching the threshold is not enough: the extra 300 ms would let one post too many show up.
    QTest::qWait(300);
    EXPECT_EQ(server.requests().size(), std::size_t(ResultOutbox::FailuresBeforePause));
    EXPECT_TRUE(outbox->nextTry().isValid());

    // A new result that the host takes ends the pause: the oldest goes next.
    server.setAnswer(200, "OK", "<p>ok</p>");
    // A submitted result is posted even while the line is pausing, which is how a host that has
    // recovered gets noticed.
    const qint64 fresh = submit(QStringLiteral("6"));
    ASSERT_TRUE(waitForState(fresh, ResultState::Sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal->count(ResultState::Sent) == 6; }, 5000));
    // Skips the failed posts from before the pause. What follows is the new result, then all five
    // kept ones from the oldest on, whether or not they had been tried before.
    EXPECT_EQ(requestedNumbers().mid(ResultOutbox::FailuresBeforePause),
              QStringList({"6", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(outbox->pauseMs(), 60000);
}

TEST_F(ReaderOutbox, RejectedWaitsForTheOperatorAndGoesToTheFixedSettings) {
    outbox->setResending(true);
    server.setAnswer(403, "Forbidden", "<p>wrong login</p>");
    const qint64 first = submit(QStringLiteral("1"));
    const qint64 second = submit(QStringLiteral("2"));
    ASSERT_TRUE(waitForState(first, ResultState::Rejected));
    ASSERT_TRUE(waitForState(second, ResultState::Rejected));
    EXPECT_EQ(journal->result(first)->lastError, QStringLiteral("The host answered HTTP 403 Forbidden."));

    // A post that succeeds sends what is pending at once, but a rejected result stays where it is.
    server.setAnswer(200, "OK", "<p>ok</p>");
    const qint64 third = submit(QStringLiteral("3"));
    ASSERT_TRUE(waitForState(third, ResultState::Sent));
    // Gives a wrong resend time to arrive. Three requests are the two refused posts and the third
    // result, so neither rejected one moved.
    QTest::qWait(100);
    EXPECT_EQ(server.requests().size(), 3u);

    address.login = QStringLiteral("fixed");
    address.password = QStringLiteral("new-pw");
    // One result goes by its id while the other stays Rejected; sendAllAgain then picks up the
    // rest.
    outbox->sendAgain(first);
    ASSERT_TRUE(waitForState(first, ResultState::Sent));
    EXPECT_EQ(journal->result(second)->state, ResultState::Rejected);
    outbox->sendAllAgain();
    ASSERT_TRUE(waitForState(second, ResultState::Sent));
    ASSERT_EQ(server.requests().size(), 5u);
    EXPECT_EQ(requestedNumbers().mid(3), QStringList({"1", "2"}));
    // Requests 3 and 4 are the two resends. Their bodies are signed with the login and password in
    // force now, not those of the refused posts, and the journal takes over the new login as well.
    for (std::size_t i = 3; i < 5; ++i)
        EXPECT_EQ(server.requests()[i].body, bodyOf(QStringLiteral("fixed"), QStringLiteral("new-pw"),
                                                    requestedNumbers()[static_cast<int>(i)]))
            << i;
    EXPECT_EQ(journal->result(first)->login, QStringLiteral("fixed"));
    EXPECT_EQ(journal->result(first)->attempts, 2);
}

TEST_F(ReaderOutbox, SendAllSendsSkippedResultsWithANumberAndTellsHowItWent) {
    refuseNumber(QStringLiteral("44"));
    // Four results, four situations: skipped with number 42, skipped without a number, and pending
    // 43 and 44, of which the host refuses 44.
    outbox->keepSkipped(QDateTime::currentDateTime(), QString(), QStringLiteral("42"), {{"31", "10:12:40"}});
    outbox->keepSkipped(QDateTime::currentDateTime(), QString(), QString(), {{"31", "10:12:40"}});
    journal->add(QDateTime::currentDateTime(), QString(), QStringLiteral("43"), {}, server.url(), QStringLiteral("club"));
    journal->add(QDateTime::currentDateTime(), QString(), QStringLiteral("44"), {}, server.url(), QStringLiteral("club"));
    EXPECT_EQ(outbox->skippedCount(), 2);
    std::optional<std::tuple<int, int, int>> told;
    // Connected before sendAllAgain so that the end of the pass cannot be missed; the optional
    // stays empty until the signal has come.
    QObject::connect(outbox.get(), &ResultOutbox::passFinished,
                     [&](int sent, int notSent, int noNumber) { told = {sent, notSent, noNumber}; });
    outbox->sendAllAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.has_value(); }, 10000));
    // Sent are 42 and 43, not sent is 44, and one result has no number to go under.
    EXPECT_EQ(*told, std::make_tuple(2, 1, 1));
    QStringList arrived = requestedNumbers();
    arrived.sort();
    EXPECT_EQ(arrived, QStringList({"42", "43", "44"})) << "each once";
    EXPECT_EQ(journal->count(ResultState::Sent), 2);
    EXPECT_EQ(outbox->skippedCount(), 1); // the one without a number waits for it
}

TEST_F(ReaderOutbox, AResendSignsWithThePasswordOfItsMoment) {
    outbox->setResending(true);
    server.stopListening();
    const qint64 id = submit(QStringLiteral("5"));
    ASSERT_TRUE(waitForState(id, ResultState::Pending));
    // Changed after the first try failed and before the host can be reached, so the single request
    // that arrives must be the resend. Its body shows that the password is read at sending time,
    // not remembered from submit.
    address.password = QStringLiteral("changed-pw");
    ASSERT_TRUE(server.listenAgain());
    ASSERT_TRUE(waitForState(id, ResultState::Sent));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().body,
              bodyOf(QStringLiteral("club"), QStringLiteral("changed-pw"), QStringLiteral("5")));
}

TEST_F(ReaderOutbox, AResultIsNeverInFlightTwice) {
    outbox->setResending(true);
    server.setMode(ReaderHttpServer::Mode::Hold);
    const qint64 id = submit(QStringLiteral("9"));
    ASSERT_TRUE(waitForRequests(1));
    // Three different ways to ask for a resend while the first post is unanswered; none may put a
    // second one on the wire.
    outbox->sendAgain(id);
    outbox->sendAllAgain();
    outbox->setResending(true);
    QTest::qWait(200);
    EXPECT_EQ(server.requests().size(), 1u);
    server.setAnswer(200, "OK", "<p>ok</p>");
    server.answerHeld();
    ASSERT_TRUE(waitForState(id, ResultState::Sent));
    // Also after the answer, no request left over from those three calls may go out late.
    QTest::qWait(100);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(journal->result(id)->attempts, 1);
}

TEST_F(ReaderOutbox, PendingResultsOfAnEarlierRunAreSentOnceTheReaderRuns) {
    server.stopListening();
    const qint64 first = submit(QStringLiteral("11"));
    const qint64 second = submit(QStringLiteral("12"));
    ASSERT_TRUE(waitForState(first, ResultState::Pending));
    ASSERT_TRUE(waitForState(second, ResultState::Pending));
    // Closing and starting again leaves the journal on disk as the only link between the two runs.
    closeProgram();

    ASSERT_TRUE(server.listenAgain());
    startProgram();
    EXPECT_EQ(journal->count(ResultState::Pending), 2);
    QTest::qWait(100);
    EXPECT_TRUE(server.requests().empty()); // not before the reader runs or the operator asks
    outbox->setResending(true);
    // Waiting for the second is enough: the older one goes first, so it must be Sent by then, as
    // the next two checks confirm.
    ASSERT_TRUE(waitForState(second, ResultState::Sent));
    EXPECT_EQ(journal->result(first)->state, ResultState::Sent);
    EXPECT_EQ(requestedNumbers(), QStringList({"11", "12"}));
}

TEST_F(ReaderOutbox, TheDatabaseFilesNeverHoldThePassword) {
    outbox->setResending(true);
    // One failure, one success and one resend, so the journal has been written in each of these
    // situations before its files are searched.
    failedThenTaken(QStringLiteral("21"), QStringLiteral("22"));
    // Proves that the password was really in use; without this the searches below could pass for
    // want of anything to find.
    ASSERT_TRUE(server.requests().front().body.contains("s3cret-pw"));
    // The program is closed first so that the files are read in the state it leaves behind.
    closeProgram();

    int files = 0;
    // Takes in every file in the directory, hidden ones too, so anything the database puts beside
    // its main file is searched as well.
    QDirIterator entries(dir.path(), QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        QFile file(entries.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("s3cret-pw")) << qPrintable(file.fileName());
        // A base64 copy would slip past the plain search above.
        EXPECT_FALSE(bytes.contains(QStringLiteral("s3cret-pw").toUtf8().toBase64()))
            << qPrintable(file.fileName());
        ++files;
    }
    // Without a file the loop would check nothing and the test would pass.
    EXPECT_GE(files, 1);
}

TEST_F(ReaderOutbox, WithoutAJournalResultsAreHeldPostedResentAndKeptOnceItIsBack) {
    closeProgram();
    QFile::remove(databasePath());
    QFile junk(databasePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 times "x" is no database, so the journal cannot open it. The file is closed before the
    // program starts so that the bytes are really there.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    startProgram();
    ASSERT_FALSE(journal->isReady());
    outbox->setResending(true);

    outbox->submit(QDateTime::currentDateTime(), QString(), QStringLiteral("31"), {{"31", "10:12:40"}});
    // The journal cannot be asked for a state here, so the waits go by what the outbox itself
    // reports.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->newestOutcome() == Outcome::Sent; }, 10000));
    server.setAnswer(500, "Internal Server Error", "<p>x</p>");
    outbox->submit(QDateTime::currentDateTime(), QString(), QStringLiteral("32"), {{"31", "10:12:40"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->newestOutcome() == Outcome::WaitingToResend; }, 10000));
    EXPECT_EQ(outbox->newestReason(), QStringLiteral("The host answered HTTP 500 Internal Server Error."));
    EXPECT_EQ(outbox->unsentCount(), 1);
    // Held counts both results, since 31 is sent but not yet kept anywhere; unsent counts 32
    // alone.
    EXPECT_EQ(outbox->heldCount(), 2);
    EXPECT_FALSE(outbox->heldReason().isEmpty());

    // The host takes it again; the one sent is not sent twice.
    server.setAnswer(200, "OK", "<p>ok</p>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->unsentCount() == 0; }, 10000));
    EXPECT_EQ(requestedNumbers().count(QStringLiteral("31")), 1);

    // The database is usable again: what was held is kept, as it stands.
    ASSERT_TRUE(QFile::remove(databasePath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outbox->heldCount() == 0; }, 3 * ResultOutbox::KeepRetryMs));
    ASSERT_TRUE(journal->isReady());
    const auto kept = journal->newest(-1);
    ASSERT_EQ(kept.size(), 2u);
    // The newest comes first, so 32 is at 0 and 31 at 1. Attempts made while held are carried
    // over: one for 31, at least two for 32, the 500 and the later success.
    EXPECT_EQ(kept[1].number, QStringLiteral("31"));
    EXPECT_EQ(kept[1].attempts, 1);
    EXPECT_EQ(kept[0].number, QStringLiteral("32"));
    EXPECT_GE(kept[0].attempts, 2);
    EXPECT_EQ(kept[0].state, ResultState::Sent);
}

} // namespace
