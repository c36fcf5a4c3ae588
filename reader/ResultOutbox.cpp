#include "reader/ResultOutbox.h"
#include "model/TimeSource.h"

#include "reader/PostResult.h"
#include "reader/ResultPoster.h"

#include <algorithm>

namespace {

// What the host's answer (or its absence) makes of a result.
ResultState stateAfter(const PostResult &result) {
    switch (result.kind) {
    case PostResult::Kind::Delivered:
        return ResultState::Sent;
    case PostResult::Kind::HttpError:
        // 5xx: the host has a passing trouble; any other status is its answer to this body.
        return result.httpStatus >= 500 && result.httpStatus <= 599 ? ResultState::Pending
                                                                    : ResultState::Rejected;
    case PostResult::Kind::NoConnection:
    case PostResult::Kind::TimedOut:
    case PostResult::Kind::TooLarge:
        return ResultState::Pending;
    case PostResult::Kind::BadAddress:
    case PostResult::Kind::RedirectRefused:
        return ResultState::Rejected;
    }
    return ResultState::Pending;
}

} // namespace

ResultOutbox::ResultOutbox(ResultsJournal &journal, ResultPoster &poster,
                           std::function<ReaderAddress()> address, QObject *parent)
    : QObject(parent), journal_(journal), poster_(poster), address_(std::move(address)) {
    turnTimer_.setSingleShot(true);
    connect(&turnTimer_, &QTimer::timeout, this, &ResultOutbox::sendNextInTurn);
    connect(&poster_, &ResultPoster::postFinished, this, &ResultOutbox::finished);
}

void ResultOutbox::submit(const QDateTime &readAt, const QString &card, const QString &number,
                          const std::vector<ResultPunch> &punches) {
    const ReaderAddress address = address_();
    KeptResult result;
    result.id = journal_.add(readAt, card, number, punches, address.host, address.login);
    result.readAt = readAt;
    result.card = card;
    result.number = number;
    result.punches = punches;
    result.host = address.host;
    result.login = address.login;
    becomeNewest(result.id, number, Outcome::Sending);
    post(result, false);
}

void ResultOutbox::keepSkipped(const QDateTime &readAt, const QString &card, const QString &number,
                               const std::vector<ResultPunch> &punches) {
    const ReaderAddress address = address_();
    const qint64 id =
        journal_.add(readAt, card, number, punches, address.host, address.login, ResultState::Skipped);
    if (id != 0)
        becomeNewest(id, number, Outcome::Skipped);
    else
        becomeNewest(id, number, Outcome::NotSent, journal_.error());
}

void ResultOutbox::becomeNewest(qint64 resultId, const QString &number, Outcome outcome,
                                const QString &reason) {
    newestResultId_ = resultId;
    newestPostId_ = 0;
    newestOutcome_ = outcome;
    newestNumber_ = number;
    newestReason_ = reason;
    if (resultId != 0)
        emit resultChanged(resultId);
    emit changed();
}

void ResultOutbox::post(const KeptResult &result, bool inTurn) {
    // The body as the reader builds it, signed with the password of this moment.
    const QByteArray body =
        SignedBody(ResultBodyBytes(result.login, address_().password, result.number, result.punches));
    const Flight flight{result.id, inTurn, inTurn && operatorPass_};
    if (inTurn)
        chainBusy_ = true;
    const quint64 postId = poster_.post(Windows1252Text(result.host), body);
    if (postId == 0) { // nothing was sent; the poster has told why
        settle(0, flight, ResultState::Rejected, badAddressReason_, 0);
        return;
    }
    flights_.emplace(postId, flight);
    if (result.id == 0)
        newestPostId_ = postId;
}

void ResultOutbox::finished(quint64 postId, const PostResult &result) {
    if (postId == 0) { // a bad address, told before post() returns
        badAddressReason_ = result.reason;
        return;
    }
    const auto at = flights_.find(postId);
    if (at == flights_.end())
        return; // not a post of this outbox
    const Flight flight = at->second;
    flights_.erase(at);
    const ResultState state = stateAfter(result);
    settle(postId, flight, state, state == ResultState::Sent ? QString() : result.reason, result.httpStatus);
}

void ResultOutbox::settle(quint64 postId, const Flight &flight, ResultState state, const QString &reason,
                          int httpStatus) {
    if (flight.resultId != 0 && journal_.setOutcome(flight.resultId, state, reason, httpStatus))
        emit resultChanged(flight.resultId);
    // A post not kept is the newest while no newer result came (a bad address settles with id 0 at once).
    const bool newest = flight.resultId != 0 ? flight.resultId == newestResultId_ : postId == newestPostId_;
    if (newest) {
        newestOutcome_ = state == ResultState::Sent       ? Outcome::Sent
                         : flight.resultId == 0           ? Outcome::NotSent
                         : state == ResultState::Rejected ? Outcome::Rejected
                                                          : Outcome::WaitingToResend;
        newestReason_ = reason;
    }
    if (flight.inTurn)
        chainBusy_ = false;
    if (state == ResultState::Pending && flight.ofPass)
        operatorPass_ = false; // the host still does not take results: the pass ends here
    if (state == ResultState::Sent)
        pauseMs_ = firstPauseMs_;
    else if (state == ResultState::Pending && flight.inTurn)
        pauseMs_ = std::min(pauseMs_ * 2, longestPauseMs_);
    emit changed();

    // After a success whatever waits goes at once; after a rejection the next in turn may pass.
    if (operatorPass_ ||
        (resending_ && (state == ResultState::Sent || (state == ResultState::Rejected && flight.inTurn))))
        continueInTurnSoon();
    else if (resending_ && state == ResultState::Pending && flight.resultId != 0 && !chainBusy_ &&
             !turnTimer_.isActive())
        resendAfterPause();
}

void ResultOutbox::resendAfterPause() {
    nextTry_ = TimeSource::Now().addMSecs(pauseMs_);
    turnTimer_.start(pauseMs_);
    emit changed();
}

void ResultOutbox::continueInTurnSoon() {
    // Through the event loop: a chain of quick answers never nests calls.
    if (!chainBusy_)
        turnTimer_.start(0);
}

void ResultOutbox::sendNextInTurn() {
    if (chainBusy_)
        return;
    const auto next = journal_.oldestPending(idsInFlight());
    if (!next) {
        operatorPass_ = false;
        return;
    }
    post(*next, true);
    emit changed(); // no next try is due while this one is under way
}

void ResultOutbox::setPauses(int firstMs, int longestMs) {
    firstPauseMs_ = firstMs;
    longestPauseMs_ = longestMs;
    pauseMs_ = firstMs;
}

void ResultOutbox::setResending(bool on) {
    resending_ = on;
    if (!on) {
        if (!operatorPass_)
            turnTimer_.stop();
        return;
    }
    pauseMs_ = firstPauseMs_;
    continueInTurnSoon();
}

// Why the operator cannot act on the result now; None when it is kept, unsent, not in flight and has (or
// is to get) a competitor number.
ResultOutbox::Refusal ResultOutbox::refusalFor(const std::optional<KeptResult> &result,
                                               const QString &number) const {
    if (!result)
        return Refusal::NotFound;
    if (result->state == ResultState::Sent)
        return Refusal::AlreadySent;
    if (inFlight(result->id))
        return Refusal::InFlight;
    return IsCompetitorNumberGiven(number) ? Refusal::None : Refusal::NoNumber;
}

ResultOutbox::Refusal ResultOutbox::sendAgain(qint64 id) {
    const auto result = journal_.result(id);
    if (const Refusal refusal = refusalFor(result, result ? result->number : QString());
        refusal != Refusal::None)
        return refusal;
    const ReaderAddress address = address_();
    journal_.readdress(id, address.host, address.login);
    KeptResult readdressed = *result;
    readdressed.host = address.host;
    readdressed.login = address.login;
    emit resultChanged(id);
    emit changed();
    post(readdressed, false);
    return Refusal::None;
}

ResultOutbox::Refusal ResultOutbox::correctNumber(qint64 id, const QString &number) {
    if (const Refusal refusal = refusalFor(journal_.result(id), number); refusal != Refusal::None)
        return refusal;
    if (!journal_.correctNumber(id, number))
        return Refusal::NotFound;
    emit resultChanged(id);
    emit changed();
    return Refusal::None;
}

int ResultOutbox::unsentCount() const {
    const auto notKept = std::count_if(flights_.begin(), flights_.end(),
                                       [](const auto &entry) { return entry.second.resultId == 0; });
    return journal_.count(ResultState::Pending) + static_cast<int>(notKept);
}

void ResultOutbox::sendAllAgain() {
    // A post under way keeps its address; the next post of its result takes the new one.
    const ReaderAddress address = address_();
    for (ResultState state : {ResultState::Rejected, ResultState::Pending})
        for (const KeptResult &result : journal_.withState(state))
            if (journal_.readdress(result.id, address.host, address.login))
                emit resultChanged(result.id);
    operatorPass_ = true;
    pauseMs_ = firstPauseMs_;
    emit changed();
    continueInTurnSoon();
}

bool ResultOutbox::inFlight(qint64 id) const {
    return std::any_of(flights_.begin(), flights_.end(),
                       [id](const auto &entry) { return entry.second.resultId == id; });
}

std::vector<qint64> ResultOutbox::idsInFlight() const {
    std::vector<qint64> ids;
    for (const auto &[postId, flight] : flights_)
        if (flight.resultId != 0)
            ids.push_back(flight.resultId);
    return ids;
}
