/*
 * Builds and drops the program's parts around a folder and a server that outlive them, so a test
 * can close the program, start it again and find the same journal. The waiting helpers run the
 * event loop, on which the poster and the server do their work.
 */
#include "support/OutboxFixture.h"

#include <QTest>

void OutboxFixture::SetUp() {
    ASSERT_TRUE(server.listening());
    address = {server.url(), QStringLiteral("club"), QStringLiteral("s3cret-pw")};
    startProgram();
    ASSERT_TRUE(journal->isReady()) << qPrintable(journal->error());
}

void OutboxFixture::TearDown() {
    closeProgram();
}

void OutboxFixture::startProgram() {
    database = std::make_unique<Database>(databasePath());
    journal = std::make_unique<ResultsJournal>(*database);
    poster = std::make_unique<ResultPoster>(PageDisplayOf(view));
    poster->setDeadline(2000);
    // The address is looked up at each call, so a test may change it while the program runs.
    outbox = std::make_unique<ResultOutbox>(*journal, *poster, [this] { return address; });
    outbox->setPauses(50, 400); // the same growth, in less time
}

void OutboxFixture::closeProgram() {
    // Reverse order of building: the outbox refers to the journal and the poster, and the journal
    // to the database.
    outbox.reset();
    poster.reset();
    journal.reset();
    database.reset();
}

qint64 OutboxFixture::submit(const QString &number) {
    outbox->submit(QDateTime::currentDateTime(), QString(), number, {{"Start", "10:00:00"}, {"31", "10:12:40"}});
    const auto newest = journal->newest(1);
    // Gives 0 when the journal holds nothing.
    return newest.empty() ? 0 : newest.front().id;
}

bool OutboxFixture::waitForState(qint64 id, ResultState state, int timeoutMs) {
    return QTest::qWaitFor(
        [&] {
            const auto result = journal->result(id);
            // The state alone is not enough: the request must also be over, or a following step
            // could meet it in flight.
            return result && result->state == state && !outbox->inFlight(id);
        },
        timeoutMs);
}

bool OutboxFixture::waitForRequests(std::size_t count, int timeoutMs) {
    return QTest::qWaitFor([&] { return server.requests().size() >= count; }, timeoutMs);
}

QStringList OutboxFixture::requestedNumbers() const {
    QStringList numbers;
    for (const RecordedRequest &request : server.requests()) {
        // 8 is the length of "&Number="; from "&Number=42&" the text up to the next '&' is 42.
        const qsizetype at = request.body.indexOf("&Number=") + 8;
        numbers << QString::fromLatin1(request.body.mid(at, request.body.indexOf('&', at) - at));
    }
    return numbers;
}
