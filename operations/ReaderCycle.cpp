#include "operations/ReaderCycle.h"

#include "cards/CardCells.h"
#include "cards/CardLayout.h"
#include "cards/PunchRecords.h"
#include "device/StationSession.h"
#include "model/TimeSource.h"
#include "operations/OperationRun.h"
#include "operations/Services.h"
#include "reader/ResultBody.h"
#include "storage/ReadOutCards.h"
#include "storage/ResultsJournal.h"

using namespace CardLayout;

namespace {

// LastCard after a cycle that found no card: no identity text can equal it.
const QString NoCard = QStringLiteral("GGGGGGGG");

// Whether a card kept in the results journal is `identity`. An older version kept cell 1 alone: such a
// card matches on cell 1, so that an upgrade never posts a result twice.
bool IsKeptCard(const QString &kept, const CardIdentity &identity) {
    return kept.contains(QLatin1Char('/')) ? kept == identity.text() : kept == identity.writeTime;
}

} // namespace

ReaderCycle::ReaderCycle(Services &services, QObject *parent) : QObject(parent), services_(services) {
    services_.readerAddress = [this] { return address_; };
    // Read once the journal is open: the newest result of an earlier run.
    if (services_.isOpen())
        keepNewestBeforeStart();
    else
        connect(&services_, &Services::opened, this, &ReaderCycle::keepNewestBeforeStart);
}

ReaderCycle::~ReaderCycle() {
    services_.readerAddress = nullptr;
}

void ReaderCycle::keepNewestBeforeStart() {
    if (const auto newest = services_.resultsJournal().newest(1); !newest.empty() && !newest.front().card.isEmpty())
        keptBeforeStart_ = std::make_unique<KeptResult>(newest.front());
}

void ReaderCycle::setHostAndLogin(const QString &host, const QString &login) {
    address_.host = host;
    address_.login = login;
}

void ReaderCycle::setAddress(const ReaderAddress &address) {
    address_ = address;
    passwordGiven_ = true;
}

bool ReaderCycle::tick() {
    if (running_)
        return false;
    services_.open(); // the newest kept result tells whether the card on the station was read before
    OperationRun run(services_.operations(), Operation::ReaderCycle);
    auto session = std::make_unique<StationSession>(services_.station());
    if (!session->active())
        return false; // another operation holds the station: nothing is reported
    running_ = true;
    abandoned_ = false;
    confirmedNumber_.reset();
    skippedWith_.reset();
    run.begin(true, OperationRun::Display::Quiet);
    emit cycleStarted();
    tellStatus(Status::WaitingForCard);

    CardCells cells = run.cells();
    const Reading reading = readNewCard(cells);
    if (reading != Reading::NoNewCard) { // a cycle that found a new card is an operation
        run.parameters().punches = static_cast<int>(readout_.punches.size());
        if (confirmedNumber_)
            run.parameters().number = confirmedNumber_->toLongLong();
        run.finish(reading == Reading::Read);
    }
    session_ = std::move(session); // held while the cycle waits for the number
    if (reading == Reading::Read) {
        emit cardAccepted(readout_);
        waitForConfirmation();
    } else {
        endCycle(reading, Ending::Abandoned);
    }
    return true;
}

// Reads the card on the station if it is not the one read last: its identity (cells 1 and 3), its number
// and its punches. The card counts as read (LastCard) only once all its cells were read.
ReaderCycle::Reading ReaderCycle::readNewCard(CardCells &cells) {
    const QString writeTime = cells.read(WriteTimeCell);
    if (!IsCellValue(writeTime)) {
        lastCard_ = NoCard; // the card was taken away: the next one is new, even if it is the same
        keptBeforeStart_.reset();
        return Reading::NoNewCard;
    }
    const QString numberValue = cells.read(NumberCell);
    if (!IsCellValue(numberValue)) {
        // Most likely the card read last, still lying there: the next tick tells.
        if (lastCard_.startsWith(writeTime + QLatin1Char('/')))
            return Reading::NoNewCard;
        return Reading::Failed;
    }
    const CardIdentity identity{writeTime, numberValue};
    if (identity.text() == lastCard_)
        return Reading::NoNewCard;
    tellStatus(Status::ReadingCard);
    readout_ = CardReadout{identity, std::nullopt, {}, false};
    if (const int32_t number = CompetitorNumberFromValue(numberValue); number > 0)
        readout_.number = number;
    if (settings_.numberFromCard && readout_.number) {
        confirmedNumber_ = QString::number(*readout_.number);
        emit numberConfirmed(*confirmedNumber_);
    }
    const PunchReadout punches = ReadPunchRecords(cells);
    for (const PunchRecord &record : punches.records)
        readout_.punches.push_back({ReaderStationText(record.code), PunchTimeText(record.value)});
    readout_.whole = punches.complete;
    emit cardRead(readout_);
    if (!readout_.whole)
        return Reading::Failed;

    lastCard_ = identity.text();
    const bool keptBefore = isKeptBeforeStart(identity);
    keptBeforeStart_.reset();
    if (keptBefore) // its result was kept by an earlier run: it is not posted again
        return Reading::NoNewCard;
    services_.readOutCards().record(identity);
    return Reading::Read;
}

// The card is the one of the newest result kept before this run and holds the same punches.
bool ReaderCycle::isKeptBeforeStart(const CardIdentity &identity) const {
    return keptBeforeStart_ && IsKeptCard(keptBeforeStart_->card, identity) &&
           keptBeforeStart_->punches == readout_.punches;
}

void ReaderCycle::waitForConfirmation() {
    tellStatus(Status::InputNumber);
    if (confirmedNumber_ || abandoned_) { // the number came with the card, or the program ends
        endCycle(Reading::Read, abandoned_ ? Ending::Abandoned : Ending::Confirmed);
        return;
    }
    waiting_ = true;
    emit waitingForNumberChanged(true);
}

bool ReaderCycle::confirm(const QString &number) {
    if (!running_ || !IsCompetitorNumberGiven(number))
        return false;
    confirmedNumber_ = number;
    emit numberConfirmed(number);
    resumeSoon();
    return true;
}

void ReaderCycle::skip(const QString &numberTypedSoFar) {
    if (!waiting_)
        return;
    skippedWith_ = numberTypedSoFar;
    resumeSoon();
}

void ReaderCycle::abandon() {
    abandoned_ = true;
    resumeSoon();
}

// After the event that resumed it, as a loop waiting for the number would.
void ReaderCycle::resumeSoon() {
    if (!waiting_)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (waiting_ && (confirmedNumber_ || skippedWith_ || abandoned_))
                endWait();
        },
        Qt::QueuedConnection);
}

void ReaderCycle::endWait() {
    waiting_ = false;
    emit waitingForNumberChanged(false);
    Ending ending = Ending::Skipped;
    if (abandoned_)
        ending = Ending::Abandoned;
    else if (confirmedNumber_)
        ending = Ending::Confirmed;
    endCycle(Reading::Read, ending);
}

void ReaderCycle::endCycle(Reading reading, Ending ending) {
    session_.reset();
    if (reading == Reading::Read && ending == Ending::Confirmed)
        SubmitResult();
    else if (reading == Reading::Read && ending == Ending::Skipped)
        services_.outbox().keepSkipped(TimeSource::Now(), readout_.identity.text(), skippedWith_.value_or(QString()),
                                       readout_.punches);

    // Until a card is read whole, the reader tells that the last one was not (taken away during the read).
    if (reading != Reading::NoNewCard && cardNotReadWhole_ != (reading == Reading::Failed)) {
        cardNotReadWhole_ = reading == Reading::Failed;
        emit cardNotReadWholeChanged(cardNotReadWhole_);
    }
    tellStatus(reading == Reading::Failed ? Status::ReadFailed : Status::WaitingForCard);
    confirmedNumber_.reset();
    skippedWith_.reset();
    running_ = false;
    emit cycleEnded();
}

// Kept before it is posted; the outbox signs it with the password of the moment it goes out.
void ReaderCycle::SubmitResult() {
    tellStatus(Status::Sending);
    services_.outbox().submit(TimeSource::Now(), readout_.identity.text(), *confirmedNumber_, readout_.punches);
}

void ReaderCycle::tellStatus(Status status) {
    status_ = status;
    emit statusChanged(status);
}
