/*
 * Runs the reader cycle against a simulated station and a local server, with no window. SetUp
 * points the data folder and the bus at the test before the services are built, and TearDown
 * undoes this after they are gone. Tests drive it with runCycle and then wait for requests or
 * pages, which arrive through the event loop.
 */
#include "support/ReaderEngineFixture.h"

#include "support/SimBus.h"

#include "storage/Database.h"
#include "storage/ResultsJournal.h"
#include "widgets/ReplyView.h"

#include <QTest>

void ReaderEngineFixture::SetUp() {
    ASSERT_TRUE(dataDir.isValid());
    ASSERT_TRUE(server.listening());
    Database::setDataFolder(dataDir.path());
    bus().reset();
    master = &bus().attach();
    master->layCard();
    startProgram();
}

void ReaderEngineFixture::TearDown() {
    closeProgram();
    Database::setDataFolder(QString());
    SimBus::ExpectNothingLeftAndReset();
}

void ReaderEngineFixture::startProgram(const QString &password) {
    // Makes a second call a restart on the same data folder, with the statuses of the earlier run
    // forgotten.
    closeProgram();
    services = std::make_unique<Services>();
    services->replyDisplay = PageDisplayOf(view);
    cycle = std::make_unique<ReaderCycle>(*services);
    cycle->setAddress({server.url(), QStringLiteral("club"), password});
    // Connected after setAddress, so a status told during that call is not in the list.
    QObject::connect(cycle.get(), &ReaderCycle::statusChanged,
                     [this](ReaderCycle::Status status) { statuses.push_back(status); });
}

void ReaderEngineFixture::closeProgram() {
    // The cycle holds a reference to the services, so it goes first.
    cycle.reset();
    services.reset();
    statuses.clear();
}

void ReaderEngineFixture::runCycle(const std::function<void()> &whileWaiting) {
    cycle->tick();
    // A cycle that ended within tick(), or does not wait for a number, skips the step.
    if (cycle->waitingForNumber() && whileWaiting)
        whileWaiting();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !cycle->running(); }, 5000))
        << "the cycle still waits for the number";
}

bool ReaderEngineFixture::waitForRequests(std::size_t count, int timeoutMs) {
    return QTest::qWaitFor([&] { return server.requests().size() >= count; }, timeoutMs);
}

std::vector<QByteArray> ReaderEngineFixture::bodies() const {
    std::vector<QByteArray> list;
    for (const RecordedRequest &request : server.requests())
        list.push_back(request.body);
    return list;
}

std::vector<KeptResult> ReaderEngineFixture::keptResults() {
    // Needs a started program, since the services own the journal.
    return services->resultsJournal().newest(-1);
}

bool ReaderEngineFixture::waitForPage(const QString &text, int timeoutMs) {
    return QTest::qWaitFor([&] { return page().contains(text); }, timeoutMs);
}

