// The reader cycle as an engine, with no window: the simulated station, the results journal in a data
// folder of the test's own and a real HTTP server on 127.0.0.1.
#include "support/ReaderEngineFixture.h"

#include "storage/ReadOutCards.h"
#include "storage/ResultsJournal.h"

#include "device/StationSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

using Status = ReaderCycle::Status;

// The first byte of a record is the code in hexadecimal, 1F for control 31. The other three are
// read digit by digit as hour, minute and second.
const std::vector<std::string> TwoPunches = {"F1100000", "1F100512"}; // Start 10:00:00, 31 10:05:12
// The part of a post between the number and the digest. The digest is left out because it differs
// with the number and the login.
const QByteArray TwoPunchesBody = "&Start=10:00:00&31=10:05:12&MD5=";

// Adds the two steps shared by tests of the number wait: bringing a cycle to the point where it
// waits, and letting the event loop run until that cycle is over.
class ReaderEngine : public ReaderEngineFixture {
protected:
    // Lays a card whose number 0 makes the cycle wait for the operator, and starts its cycle.
    void startWaitingCycle(const std::string &writeTime = "00100000") {
        // The index 06 makes cells 5 and 6 the records, matching the two punches. An index that
        // does not fit the list would change what is read.
        master->layCard(CompetitorCard(writeTime, "00000000", "06000000", TwoPunches));
        ASSERT_TRUE(cycle->tick());
        ASSERT_TRUE(cycle->waitingForNumber());
    }
    // Waits until the wait ended the cycle.
    void waitForEnd() { ASSERT_TRUE(QTest::qWaitFor([this] { return !cycle->running(); }, 5000)); }
};

TEST_F(ReaderEngine, ANewCardIsPostedOnceWhileItLiesOnTheStation) {
    master->layCard(CompetitorCard("00100000", "11000000", "06000000", TwoPunches)); // No. 17
    // Connected before the cycle runs, or the signal would be missed.
    QSignalSpy read(cycle.get(), &ReaderCycle::cardRead);
    runCycle();
    // InputNumber is passed through even when the number comes from the card and nobody is asked.
    EXPECT_EQ(statuses, (std::vector<Status>{Status::WaitingForCard, Status::ReadingCard, Status::InputNumber,
                                             Status::Sending, Status::WaitingForCard}));
    ASSERT_EQ(read.size(), 1);
    const auto readout = read.front().front().value<CardReadout>();
    EXPECT_EQ(readout.identity, (CardIdentity{"00100000", "11000000"}));
    EXPECT_EQ(readout.number, 17);
    EXPECT_EQ(readout.punches, (std::vector<ResultPunch>{{"Start", "10:00:00"}, {"31", "10:05:12"}}));
    EXPECT_TRUE(readout.whole);
    // A card is known by cell 1 and cell 3 joined with a slash.
    EXPECT_EQ(cycle->LastCard(), "00100000/11000000");
    EXPECT_EQ(master->openHandles(), 0);
    EXPECT_EQ(master->stats().exchanges, 5); // cells 1, 3, 4, 5 and 6

    // Later ticks read just enough to recognise the card and then stop, so neither the punches nor
    // a post are repeated.
    for (int i = 0; i < 3; ++i) {
        const int exchanges = master->stats().exchanges;
        runCycle();
        EXPECT_EQ(master->stats().exchanges, exchanges + 2) << "its cells 1 and 3, to know it";
    }
    ASSERT_TRUE(waitForRequests(1));
    // Gives an unwanted second post time to arrive before the requests are counted.
    QTest::qWait(100);
    ASSERT_EQ(server.requests().size(), 1u);
    // The 5 is the length of "&MD5=", so the comparison ends just before the digest, which is
    // checked on its own below.
    EXPECT_EQ(bodies().front().left(bodies().front().indexOf("&MD5=") + 5),
              "Login=club&Password=&Number=17" + TwoPunchesBody);
    EXPECT_TRUE(digestMatches(bodies().front()));
    ASSERT_EQ(keptResults().size(), 1u);
    EXPECT_EQ(keptResults().front().card, "00100000/11000000");
    EXPECT_TRUE(services->readOutCards().contains(CardIdentity{"00100000", "11000000"}));
    // The cycle only reads: no beep, and no cell of the card is written.
    EXPECT_EQ(master->stats().beeps, 0);
    EXPECT_TRUE(master->writtenCells().empty());
}

TEST_F(ReaderEngine, ACardTakenAwayAndPutBackIsPostedAgain) {
    const sim::Card card = CompetitorCard("00130000", "05000000", "06000000", TwoPunches);
    master->layCard(card);
    runCycle();
    master->removeCard();
    // Created after the first card was read, so it counts only what the cycle without a card does.
    QSignalSpy read(cycle.get(), &ReaderCycle::cardRead);
    runCycle();
    // G is not a hexadecimal digit, so this mark can match no card, and the same card counts as
    // new when it returns.
    EXPECT_EQ(cycle->LastCard(), "GGGGGGGG");
    EXPECT_EQ(read.size(), 0) << "a cycle without a card reads nothing";
    master->layCard(card);
    runCycle();
    ASSERT_TRUE(waitForRequests(2));
    // The two bodies are equal to the last character, digest included. Only taking the card away
    // makes the second post happen.
    EXPECT_EQ(bodies()[1], bodies()[0]);
    EXPECT_EQ(keptResults().size(), 2u);
}

TEST_F(ReaderEngine, AReadThatFailedIsReadAgainAtTheNextTick) {
    struct Case {
        const char *what;
        int cell;
        sim::Fault fault;
        // Tells apart a failure that gives no cardRead signal at all from one that gives a readout
        // with the punches so far.
        int punchesRead; // listed before the failure; -1: the reading did not get as far as the punches
    };
    // The reading goes through cells 1, 3, 4, 5 and 6. A failure at 3 gives no readout, at 4 a
    // readout without punches, and at 6 one holding the punch of cell 5.
    const Case cases[] = {
        {"number cell", 3, sim::Fault::NoReply, -1},
        {"index cell", 4, sim::Fault::ShortReply, 0},
        {"punch cell", 6, sim::Fault::WrongEcho, 1},
    };
    // 0x16 is 22, and to_string writes it in decimal, so the cards get 00220000, 00230000 and
    // 00240000. Each case needs a write time of its own to be a new card.
    int writeTime = 0x16;
    for (const Case &c : cases) {
        const std::string cell1 = "00" + std::to_string(writeTime++) + "0000";
        master->layCard(CompetitorCard(cell1, "02000000", "06000000", TwoPunches));
        // The fault is set for one exchange, so the second cycle below can read the same card
        // whole.
        master->setFault(c.fault, c.cell, 1);
        QSignalSpy read(cycle.get(), &ReaderCycle::cardRead);
        // Taken before the cycle, because a failed read must leave it as it was; otherwise the
        // next tick would pass the card over.
        const QString lastBefore = cycle->LastCard();
        runCycle();
        EXPECT_EQ(statuses.back(), Status::ReadFailed) << c.what;
        EXPECT_TRUE(cycle->cardNotReadWhole()) << c.what;
        EXPECT_EQ(cycle->LastCard(), lastBefore) << c.what << ": not taken as read";
        ASSERT_EQ(read.size(), c.punchesRead < 0 ? 0 : 1) << c.what;
        if (c.punchesRead >= 0) {
            EXPECT_EQ(read.front().front().value<CardReadout>().punches.size(), std::size_t(c.punchesRead)) << c.what;
            EXPECT_FALSE(read.front().front().value<CardReadout>().whole) << c.what;
        }
        EXPECT_EQ(master->openHandles(), 0) << c.what;

        runCycle(); // still on the station, the fault gone
        EXPECT_FALSE(cycle->cardNotReadWhole()) << c.what;
        EXPECT_EQ(statuses.back(), Status::WaitingForCard) << c.what;
        EXPECT_EQ(cycle->LastCard(), QString::fromStdString(cell1) + "/02000000") << c.what;
        // The server keeps its requests through all the cases, so the case's position plus one is
        // the total expected: 1, 2, then 3.
        ASSERT_TRUE(waitForRequests(std::size_t(&c - cases + 1))) << c.what;
        EXPECT_TRUE(bodies().back().startsWith("Login=club&Password=&Number=2" + TwoPunchesBody)) << c.what;
    }
    QTest::qWait(100);
    // One post for each case: none of the failed readings was sent as well.
    EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(ReaderEngine, TheWaitHoldsTheStationAndPostsExactlyTheConfirmedNumber) {
    // Taking the number from the card is switched off, so the cycle waits although the card holds
    // 17.
    cycle->setSettings({false});
    master->layCard(CompetitorCard("00100000", "11000000", "06000000", TwoPunches)); // No. 17 on the card
    ASSERT_TRUE(cycle->tick());
    ASSERT_TRUE(cycle->waitingForNumber());
    EXPECT_EQ(statuses.back(), Status::InputNumber);
    EXPECT_EQ(master->openHandles(), 1) << "the connection is held through the wait";
    EXPECT_EQ(master->stats().exchanges, 5) << "cell 3 is read for the identity";
    EXPECT_FALSE(cycle->tick()) << "no second cycle inside the first";

    // An empty text and any spelling of zero are turned down, and the wait goes on as if nothing
    // had been entered.
    for (const QString &refused : {QString(), QStringLiteral("0"), QStringLiteral("00")})
        EXPECT_FALSE(cycle->confirm(refused)) << refused.toStdString();
    QTest::qWait(20);
    EXPECT_TRUE(cycle->waitingForNumber());
    // The text goes on as typed: the leading zero of "042" is in the post and in the kept result.
    EXPECT_TRUE(cycle->confirm(QStringLiteral("042")));
    EXPECT_TRUE(cycle->running()) << "the wait ends after the event that ended it";
    waitForEnd();
    EXPECT_EQ(master->openHandles(), 0);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(bodies().front().startsWith("Login=club&Password=&Number=042" + TwoPunchesBody));
    EXPECT_EQ(keptResults().front().numberAsRead, "042");
    // A confirmation outside a wait is refused, so a late one cannot touch the result already
    // posted.
    EXPECT_FALSE(cycle->confirm(QStringLiteral("5"))) << "no cycle runs";
}

TEST_F(ReaderEngine, SkipKeepsTheReadoutSkippedWithTheNumberTypedSoFar) {
    startWaitingCycle();
    // Connected when the wait has already begun, so its single signal is the end of the wait.
    QSignalSpy waiting(cycle.get(), &ReaderCycle::waitingForNumberChanged);
    cycle->skip(QStringLiteral("7"));
    waitForEnd();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_FALSE(waiting.front().front().toBool());
    ASSERT_EQ(keptResults().size(), 1u);
    EXPECT_EQ(keptResults().front().state, ResultState::Skipped);
    EXPECT_EQ(keptResults().front().number, "7");
    EXPECT_EQ(keptResults().front().card, "00100000/00000000");
    EXPECT_EQ(keptResults().front().punches.size(), 2u);
    // Skipping counts as reading the card out. Without that, the next tick would ask for its
    // number again.
    runCycle(); // the card lies there: read out, not read again
    QTest::qWait(100);
    // Counts connections, not only complete requests, so even a post that was merely begun would
    // show.
    EXPECT_EQ(server.connectionsAccepted(), 0);
    EXPECT_EQ(keptResults().size(), 1u);
}

TEST_F(ReaderEngine, AbandonDuringTheWaitPostsAndKeepsNothing) {
    startWaitingCycle();
    QSignalSpy ended(cycle.get(), &ReaderCycle::cycleEnded);
    // Unlike skip(), this leaves no kept result, and it also has to give back the station held
    // through the wait.
    cycle->abandon();
    waitForEnd();
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(master->openHandles(), 0);
    EXPECT_FALSE(services->station().isOpen());
    EXPECT_TRUE(keptResults().empty());
    EXPECT_EQ(services->poster().postsUnderWay(), 0);
    QTest::qWait(100);
    EXPECT_EQ(server.connectionsAccepted(), 0);
}

TEST_F(ReaderEngine, TheCardKeptBeforeTheStartIsNotPostedAgain) {
    struct Case {
        const char *what;
        QString keptCard;                 // as the results journal of the earlier run holds it
        std::vector<std::string> punches; // on the card now
        bool posted;
    };
    // A match needs the same identity and the same punches. A third punch, or another number in
    // cell 3, makes it a card to post; a stored name with cell 1 alone still matches.
    const Case cases[] = {
        {"the same card", "00100000/11000000", TwoPunches, false},
        {"kept by an older version (cell 1 alone)", "00100000", TwoPunches, false},
        {"punched again since", "00100000/11000000", {"F1100000", "1F100512", "20101001"}, true},
        {"another number, written in the same second", "00100000/12000000", TwoPunches, true},
    };
    for (const Case &c : cases) {
        // The program is closed before its data folder is removed, so that none of its files is in
        // use.
        closeProgram();
        QDir(dataDir.path()).removeRecursively();
        QDir().mkpath(dataDir.path());
        startProgram();
        // Puts in the journal what an earlier run would have left there. The start that follows
        // has to find it.
        services->resultsJournal().add(QDateTime::currentDateTime(), c.keptCard, "17",
                                       {{"Start", "10:00:00"}, {"31", "10:05:12"}}, server.url(), "club",
                                       ResultState::Sent);
        startProgram(); // the next run
        // Records begin at cell 5, so the index is 4 plus the number of punches: 06 for two, 07
        // for three.
        const std::string index = c.punches.size() == 2 ? "06000000" : "07000000";
        master->layCard(CompetitorCard("00100000", "11000000", index, c.punches));
        // The server outlives the program's restarts, so each case counts from here and not from
        // zero.
        const std::size_t requests = server.requests().size();
        runCycle();
        // The second cycle must add nothing, whether or not the first one posted.
        runCycle();
        if (c.posted) {
            EXPECT_TRUE(waitForRequests(requests + 1)) << c.what;
        }
        QTest::qWait(50);
        EXPECT_EQ(server.requests().size(), requests + (c.posted ? 1 : 0)) << c.what;
        EXPECT_EQ(keptResults().size(), c.posted ? 2u : 1u) << c.what;
        // Taken away and put back, it is a card read anew.
        master->removeCard();
        // A cycle with no card on the station is needed for the card to be forgotten.
        runCycle();
        master->layCard(CompetitorCard("00100000", "11000000", index, c.punches));
        runCycle();
        // Even a card held back at first is posted now: one request in all for it, two for a card
        // already posted above.
        EXPECT_TRUE(waitForRequests(requests + (c.posted ? 2 : 1))) << c.what;
    }
}

TEST_F(ReaderEngine, TwoCardsInARowAreBothPostedEvenWrittenInTheSameSecond) {
    struct Case {
        const char *what;
        std::string secondWriteTime; // the first card's is 00140000
    };
    const Case cases[] = {{"written a second apart", "00140001"}, {"written in the same second", "00140000"}};
    for (const Case &c : cases) {
        closeProgram(); // a journal of its own for each case
        QDir(dataDir.path()).removeRecursively();
        QDir().mkpath(dataDir.path());
        startProgram();
        const std::size_t before = server.requests().size();
        master->layCard(CompetitorCard("00140000", "01000000", "05000000", {"F1100000"}));
        runCycle();
        // Laid straight over the first card with no empty cycle between, so only cells 1 and 3 can
        // show that it is another one.
        master->layCard(CompetitorCard(c.secondWriteTime, "02000000", "05000000", {"F0110000"}));
        runCycle();
        ASSERT_TRUE(waitForRequests(before + 2)) << c.what;
        const std::vector<QByteArray> all = bodies();
        // Requests of the case before are cut off, leaving the two of this case.
        std::vector<QByteArray> posted(all.begin() + std::ptrdiff_t(before), all.end());
        std::sort(posted.begin(), posted.end()); // each post has its own connection: either order
        EXPECT_TRUE(posted[0].startsWith("Login=club&Password=&Number=1&Start=10:00:00&MD5=")) << c.what;
        EXPECT_TRUE(posted[1].startsWith("Login=club&Password=&Number=2&Finish=11:00:00&MD5=")) << c.what;
        const std::vector<KeptResult> kept = keptResults();
        ASSERT_EQ(kept.size(), 2u) << c.what;
        // Kept results come newest first, so the second card is at index 0.
        EXPECT_EQ(kept[0].card, QString::fromStdString(c.secondWriteTime) + "/02000000") << c.what;
        EXPECT_EQ(kept[1].card, "00140000/01000000") << c.what;
        EXPECT_TRUE(services->readOutCards().contains(CardIdentity{"00140000", "01000000"})) << c.what;
        EXPECT_TRUE(services->readOutCards().contains(
            CardIdentity{QString::fromStdString(c.secondWriteTime), "02000000"}))
            << c.what;
    }
}

TEST_F(ReaderEngine, NumberFromTheCardNeedsNoConfirmation) {
    struct Case {
        const char *what;
        std::string index;
        std::vector<std::string> punches;
        // Cells 1, 3 and 4, then one for each cell from 5 up to the index: three for index 04,
        // four for 05, five for 06.
        int exchanges;
        QByteArray body;
    };
    // A blank record costs an exchange but adds nothing to the body, as the last case shows with
    // its blank cell 5 before the Finish.
    const Case cases[] = {
        {"empty first record", "05000000", {"00000000"}, 4, "Login=club&Password=&Number=12345"},
        {"record end index below 5", "04000000", {"F1100000"}, 3, "Login=club&Password=&Number=12345"},
        {"punches", "06000000", {"00000000", "F0102000"}, 5, "Login=club&Password=&Number=12345&Finish=10:20:00"},
    };
    int writeTime = 0x10;
    for (const Case &c : cases) {
        // The station's counter is never set back between the cases, so each is measured as a
        // difference.
        const auto statsBefore = master->stats().exchanges;
        master->layCard(CompetitorCard("00" + std::to_string(writeTime++) + "0000", "913D0000", c.index, c.punches));
        runCycle();
        EXPECT_EQ(master->stats().exchanges - statsBefore, c.exchanges) << c.what;
        ASSERT_TRUE(waitForRequests(std::size_t(&c - cases + 1))) << c.what;
        EXPECT_TRUE(bodies().back().startsWith(c.body + "&MD5=")) << c.what;
        EXPECT_TRUE(digestMatches(bodies().back())) << c.what;
    }
    // The digest is written out for the first case, so a change in how it is formed shows here as
    // a plain difference.
    EXPECT_EQ(bodies().front(), "Login=club&Password=&Number=12345&MD5=82d7466485f3ba353fb71447d6ae7745");
}
TEST_F(ReaderEngine, TheNumberIsTakenFromTheCardOnlyWhenTheSettingSaysSo) {
    struct Case {
        const char *what;
        bool numberFromCard;
        std::string cell3;
        // Whether the operator has to be asked. Only a number other than 0, with the setting on,
        // makes the wait unnecessary.
        bool waits;
    };
    const Case cases[] = {
        {"on, a number on the card", true, "913D0000", false}, // 12345
        {"on, 0 on the card", true, "00000000", true},
        {"off, a number on the card", false, "913D0000", true},
    };
    int writeTime = 0x20;
    for (const Case &c : cases) {
        cycle->setSettings({c.numberFromCard});
        master->layCard(CompetitorCard("00" + std::to_string(writeTime++) + "0000", c.cell3, "05000000", {"F0102000"}));
        QSignalSpy confirmed(cycle.get(), &ReaderCycle::numberConfirmed);
        const std::size_t requests = server.requests().size();
        bool waited = false;
        // The callback runs only if the cycle stops for a number, so waited records whether it
        // did.
        runCycle([&] {
            waited = true;
            EXPECT_TRUE(cycle->confirm(QStringLiteral("9")));
        });
        EXPECT_EQ(waited, c.waits) << c.what;
        ASSERT_EQ(confirmed.size(), 1) << c.what;
        // The confirmed number is the 9 typed in the callback or the card's own, and the post must
        // carry the same one.
        const QString number = c.waits ? QStringLiteral("9") : QStringLiteral("12345");
        EXPECT_EQ(confirmed.front().front().toString(), number) << c.what;
        ASSERT_TRUE(waitForRequests(requests + 1)) << c.what;
        EXPECT_TRUE(bodies().back().startsWith("Login=club&Password=&Number=" + number.toLatin1() +
                                               "&Finish=10:20:00&MD5="))
            << c.what;
    }
}

TEST_F(ReaderEngine, AStationHeldByAnotherOperationStartsNoCycle) {
    // Held until the end of the test, so the tick finds the station taken.
    StationSession other(services->station());
    ASSERT_TRUE(other.active());
    QSignalSpy started(cycle.get(), &ReaderCycle::cycleStarted);
    EXPECT_FALSE(cycle->tick());
    EXPECT_FALSE(cycle->running());
    // The refused tick is silent: no start signal and no status, so nothing follows it that a
    // listener would have to undo.
    EXPECT_EQ(started.size(), 0);
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(cycle->LastCard(), QString());
}

TEST_F(ReaderEngine, PostsGoToTheAddressCommittedLast) {
    cycle->setHostAndLogin(server.url(), QStringLiteral("first"));
    // Replaces host, login and password together, so "first" must not appear in a post.
    cycle->setAddress({server.url(), QStringLiteral("club-b"), QStringLiteral("pw")});
    EXPECT_TRUE(cycle->passwordGiven());
    master->layCard(CompetitorCard("00100000", "11000000", "06000000", TwoPunches));
    runCycle();
    cycle->setHostAndLogin(server.url(), QStringLiteral("club-c")); // the password stays as committed
    // One second later in cell 1 makes this a new card, although the number is again 17.
    master->layCard(CompetitorCard("00100001", "11000000", "06000000", TwoPunches));
    runCycle();
    ASSERT_TRUE(waitForRequests(2));
    std::vector<QByteArray> posted = bodies();
    // The bodies first differ at the login, so sorting puts club-b before club-c whichever post
    // arrived first.
    std::sort(posted.begin(), posted.end());
    EXPECT_TRUE(posted[0].startsWith("Login=club-b&Password=pw&Number=17&"));
    EXPECT_TRUE(posted[1].startsWith("Login=club-c&Password=pw&Number=17&"));
}

} // namespace
