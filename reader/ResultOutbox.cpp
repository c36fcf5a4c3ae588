/*
 * Keeps reader results in the journal, posts them to the host and tries again those that got no
 * final answer. A new result is kept first and posted at once, while older ones go one at a time
 * in a chain driven by a timer. Each answer comes back by post id, becomes a state, is recorded
 * and decides when the chain goes on. What the journal refuses is held in memory under a temporary
 * id and offered again later. Failures lengthen the pauses, both for the single result and for the
 * host as a whole.
 */
#include "reader/ResultOutbox.h"
#include "model/TimeSource.h"

#include "reader/PostResult.h"
#include "reader/ResultPoster.h"

#include <algorithm>

namespace {

// What the host's answer (or its absence) makes of a result.
ResultState stateAfter(const PostResult &result) {
    // Pending means the result is tried again by itself, Rejected that it waits for the operator.
    // For example, status 503 gives Pending and 404 gives Rejected.
    switch (result.kind) {
    case PostResult::Kind::Delivered:
        return ResultState::Sent;
    case PostResult::Kind::HttpError:
        // 5xx: the host has a passing trouble; any other status is its answer to this body.
        return result.httpStatus >= 500 && result.httpStatus <= 599 ? ResultState::Pending
                                                                    : ResultState::Rejected;
    // None of these tells what the host made of the body, so the result stays due.
    case PostResult::Kind::NoConnection:
    case PostResult::Kind::TimedOut:
    case PostResult::Kind::TooLarge:
        return ResultState::Pending;
    // The same address would end the same way again, so no retry is made.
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
    // Single shot: each turn works out anew when the next one is due.
    turnTimer_.setSingleShot(true);
    connect(&turnTimer_, &QTimer::timeout, this, &ResultOutbox::sendNextInTurn);
    keepTimer_.setInterval(KeepRetryMs);
    connect(&keepTimer_, &QTimer::timeout, this, &ResultOutbox::keepHeld);
    // The signal also brings posts that are not of this outbox; finished() sorts them out by id.
    connect(&poster_, &ResultPoster::postFinished, this, &ResultOutbox::finished);
}

// The order matters. The result is kept before it is posted, so it is not lost if the post never
// ends, and it is marked newest before post(), which settles a bad address at once and then
// replaces the Sending mark.
void ResultOutbox::submit(const QDateTime &readAt, const QString &card, const QString &number,
                          const std::vector<ResultPunch> &punches) {
    const ReaderAddress address = address_();
    KeptResult result = NewResult(readAt, card, number, punches, address.host, address.login);
    keepNew(result);
    becomeNewest(result.id, number, Outcome::Sending);
    post(result, false);
}

// Kept with the state Skipped and not posted. It goes out only when the operator asks for it.
void ResultOutbox::keepSkipped(const QDateTime &readAt, const QString &card, const QString &number,
                               const std::vector<ResultPunch> &punches) {
    const ReaderAddress address = address_();
    KeptResult result =
        NewResult(readAt, card, number, punches, address.host, address.login, ResultState::Skipped);
    keepNew(result);
    becomeNewest(result.id, number, Outcome::Skipped);
}

qint64 ResultOutbox::keepNew(KeptResult &result) {
    keepHeld(); // what waits in memory goes to the journal first, when it takes it again
    result.id = journal_.keep(result);
    // Id 0 means that the journal did not take the result. It then gets an id from the held range,
    // so the rest of the outbox can treat it like any other.
    if (result.id == 0) {
        result.id = nextHeldId_++;
        hold(result, false, 0);
    }
    return result.id;
}

// `inJournal` tells whether a row exists that is merely behind, or whether the whole result has
// yet to be written. `attemptsNotKept` counts the posts which that row does not know of.
void ResultOutbox::hold(const KeptResult &result, bool inJournal, int attemptsNotKept) {
    held_[result.id] = Held{result, inJournal, result.state, attemptsNotKept};
    heldReason_ = journal_.error();
    // A running timer is left alone, so that further held results do not keep pushing the next try
    // away.
    if (!keepTimer_.isActive())
        keepTimer_.start();
}

// Offers the held results to the journal one after another and stops at the first refusal, leaving
// that one and the rest for the next try.
void ResultOutbox::keepHeld() {
    const std::size_t before = held_.size();
    for (auto at = held_.begin(); at != held_.end();) {
        const qint64 id = at->first;
        const Held &held = at->second;
        qint64 kept = id;
        // A result with a row needs only its outcome written; one without a row is written whole
        // and gets a new id.
        if (held.inJournal) {
            if (!journal_.setOutcome(id, held.result.state, held.result.lastError, held.result.httpStatus,
                                     held.attemptsNotKept))
                break;
        } else if ((kept = journal_.keep(held.result)) == 0) {
            break;
        }
        // Copied because erase() destroys the entry that `held` refers to, while renumber() still
        // needs the result.
        const KeptResult result = held.result;
        at = held_.erase(at);
        if (kept != id)
            renumber(id, kept, result);
        emit resultChanged(kept);
    }
    if (held_.empty()) {
        keepTimer_.stop();
        heldReason_.clear();
    } else {
        heldReason_ = journal_.error();
    }
    if (held_.size() != before)
        emit changed();
}

// A held result that the journal took: its posts under way and this run's marks follow its new id.
void ResultOutbox::renumber(qint64 heldId, qint64 keptId, const KeptResult &kept) {
    for (auto &[postId, flight] : flights_)
        if (flight.result.id == heldId) {
            flight.result = kept;
            flight.result.id = keptId;
        }
    if (newestResultId_ == heldId)
        newestResultId_ = keptId;
    // Moves the entry itself to the new key, so the count of failures and the due time survive the
    // change of id.
    if (auto retry = retries_.extract(heldId)) {
        retry.key() = keptId;
        retries_.insert(std::move(retry));
    }
    for (std::set<qint64> *ids : {&passLeft_, &failedInARow_})
        if (ids->erase(heldId))
            ids->insert(keptId);
}

void ResultOutbox::becomeNewest(qint64 resultId, const QString &number, Outcome outcome) {
    newestResultId_ = resultId;
    newestOutcome_ = outcome;
    newestNumber_ = number;
    newestReason_.clear();
    newestShownReason_.clear();
    // Ids from HeldIdBase on have no journal row yet, so there is no row to report as changed.
    if (resultId < HeldIdBase)
        emit resultChanged(resultId);
    emit changed();
}

void ResultOutbox::post(const KeptResult &result, bool inTurn) {
    // The body as the reader builds it, signed with the password of this moment.
    const QByteArray body =
        SignedBody(ResultBodyBytes(result.login, address_().password, result.number, result.punches));
    // A copy of the result as it is posted: the outcome is told with this number even if the
    // result is corrected later.
    const Flight flight{result, inTurn};
    // Set before the post, because a bad address is settled inside this call and settle() clears
    // the mark again.
    if (inTurn)
        chainBusy_ = true;
    const quint64 postId = poster_.post(Windows1252Text(result.host), body);
    if (postId == 0) { // nothing was sent; the poster has told why
        // finished() has already stored the reason in badAddress_, as the poster reports id 0
        // before post() returns.
        settle(0, flight, ResultState::Rejected, badAddress_);
        return;
    }
    // The entry must exist before the answer arrives, or finished() would take the post for
    // someone else's.
    flights_.emplace(postId, flight);
}

void ResultOutbox::finished(quint64 postId, const PostResult &result) {
    if (postId == 0) { // a bad address, told before post() returns
        badAddress_ = result;
        return;
    }
    const auto at = flights_.find(postId);
    if (at == flights_.end())
        return; // not a post of this outbox
    // Copied and erased before settling, so the result no longer counts as in flight when settle()
    // looks for the next one to post.
    const Flight flight = at->second;
    flights_.erase(at);
    settle(postId, flight, stateAfter(result), result);
}

// Writes the outcome of a post to the journal, or holds it in memory when the journal cannot take it.
void ResultOutbox::record(const Flight &flight, ResultState state, const QString &reason, int httpStatus) {
    const qint64 id = flight.result.id;
    // The journal is already behind on this result, so the held copy is brought up to date first
    // and then offered again.
    if (const auto at = held_.find(id); at != held_.end()) {
        Held &held = at->second;
        held.result.state = state;
        held.result.lastError = reason;
        held.result.httpStatus = httpStatus;
        // With a row, the attempt is added to those the row lacks. Without one, it goes into the
        // result that will be written whole.
        ++(held.inJournal ? held.attemptsNotKept : held.result.attempts);
        keepHeld();
        return;
    }
    if (journal_.setOutcome(id, state, reason, httpStatus)) {
        emit resultChanged(id);
        return;
    }
    KeptResult known = flight.result;
    known.state = state;
    known.lastError = reason;
    known.httpStatus = httpStatus;
    hold(known, true, 1);
    // hold() took the new state for the row's state. The row still has the one from before the
    // post, and countOf() needs that to correct the journal's counts.
    held_[id].journalState = flight.result.state;
}

// Follows every post that ended, whether in turn or not: retry times first, then the record, the
// results line, the host's condition and the operator's pass, and last the next turn.
void ResultOutbox::settle(quint64, const Flight &flight, ResultState state, const PostResult &answer) {
    const qint64 id = flight.result.id;
    const bool sent = state == ResultState::Sent;
    const QString reason = sent ? QString() : answer.reason;
    // Noted before record(), which may give a held result its journal id; renumber() then takes
    // the new retry entry along.
    if (state == ResultState::Pending)
        noteFailure(id);
    else
        retries_.erase(id);
    record(flight, state, reason, answer.httpStatus);
    // The line tells of the result whose post ended last, with the number it was posted with: an older
    // result sent again replaces the news of the newest one.
    newestResultId_ = id;
    newestNumber_ = flight.result.number;
    newestOutcome_ = state == ResultState::Sent       ? Outcome::Sent
                     : state == ResultState::Rejected ? Outcome::Rejected
                                                      : Outcome::WaitingToResend;
    newestReason_ = reason;
    newestShownReason_ = sent ? QString() : answer.shownReason;
    if (flight.inTurn)
        chainBusy_ = false;
    if (state == ResultState::Sent) {
        // The host is back: what it failed meanwhile goes again at once.
        if (hostFailing())
            for (qint64 failed : failedInARow_)
                if (retries_.erase(failed) > 0 && failed < HeldIdBase)
                    emit resultChanged(failed);
        // Emptied after the loop above, which walks it. Only a delivered result ends the row of
        // failures; a rejected one leaves it as it is.
        failedInARow_.clear();
        pauseMs_ = firstPauseMs_;
        hostPaused_ = false;
    }
    countInPass(id, state);
    // The host fails result after result: the operator's pass ends, resends wait.
    if (hostFailing())
        abandonPass();
    emit changed();
    // With resending off and no pass running, nothing further is scheduled.
    if (!operatorPass_ && !resending_)
        return;
    // While the host answers, the chain goes on. Once it is failing, a single pause for the whole
    // host is set, unless one is running or a chain post is still to end.
    if (!hostFailing())
        continueInTurnSoon();
    else if (!chainBusy_ && !hostPaused_)
        resendAfterPause();
}

void ResultOutbox::noteFailure(qint64 id) {
    // Tested before this failure is added, so the pause doubles only for failures after the host
    // was already held to be failing.
    if (hostFailing())
        pauseMs_ = std::min(pauseMs_ * 2, longestPauseMs_);
    // A set of ids: one result that fails again and again is entered once.
    failedInARow_.insert(id);
    Retry &retry = retries_[id];
    // Each failure doubles the result's own pause. With setPauses(1000, 60000) it waits 1, 2, 4,
    // 8, 16 and 32 seconds, then 60 instead of 64. The shift is bounded at 20 and done in 64 bits,
    // so it cannot overflow.
    const qint64 pause =
        std::min<qint64>(qint64(firstPauseMs_) << std::min(retry.failures, 20), longestPauseMs_);
    ++retry.failures;
    retry.due = Clock::now() + std::chrono::milliseconds(pause);
}

void ResultOutbox::resendAfterPause() {
    // Keeps continueInTurnSoon() from starting the chain early; sendNextInTurn() clears it when
    // the timer fires.
    hostPaused_ = true;
    nextTry_ = TimeSource::Now().addMSecs(pauseMs_);
    turnTimer_.start(pauseMs_);
    emit changed();
}

void ResultOutbox::waitForDue(Clock::time_point due) {
    // Rounded up, so the timer is not set a fraction of a millisecond short of the due time. A
    // time already past gives a wait of 0.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    nextTry_ = TimeSource::Now().addMSecs(ms);
    turnTimer_.start(static_cast<int>(std::max<qint64>(ms, 0)));
    emit changed();
}

// The chain has at most one post under way. This only arranges the next turn; the result is looked
// up afresh when the timer fires, as it may have changed by then.
void ResultOutbox::continueInTurnSoon() {
    if (chainBusy_ || hostPaused_)
        return;
    if (nextPending()) {
        turnTimer_.start(0); // through the event loop: a chain of quick answers never nests calls
    } else if (const auto due = earliestDue()) {
        waitForDue(*due); // told at once: the line shows the next try with the outcome
    }
}

void ResultOutbox::sendNextInTurn() {
    hostPaused_ = false;
    if (chainBusy_)
        return;
    if (const auto next = nextPending()) {
        post(*next, true);
        emit changed(); // no next try is due while this one is under way
    } else if (const auto due = earliestDue()) {
        // Nothing was ready, for instance because the timer fired slightly early, so the rest of
        // the time is waited out.
        waitForDue(*due);
    }
}

// Results not yet tried in this run go first, then the failed ones whose time has come, the
// longest due before the others.
std::optional<KeptResult> ResultOutbox::nextPending() const {
    if (auto untried = firstUntried())
        return untried;
    const auto now = Clock::now();
    std::vector<std::pair<Clock::time_point, qint64>> due;
    for (const auto &[id, retry] : retries_)
        if (retry.due <= now && !inFlight(id))
            due.emplace_back(retry.due, id);
    // Pairs sort by due time first and by id when the times are equal.
    std::sort(due.begin(), due.end());
    for (const auto &[when, id] : due)
        if (auto result = find(id); result && result->state == ResultState::Pending)
            return result;
    return std::nullopt;
}

// The oldest pending result, kept or held, that is not in flight and has not failed in this run.
std::optional<KeptResult> ResultOutbox::firstUntried() const {
    std::vector<qint64> skip = idsInFlight();
    for (const auto &[id, held] : held_)
        if (held.inJournal)
            skip.push_back(id); // its row is behind: what this run knows of it decides
    for (const auto &[id, retry] : retries_)
        skip.push_back(id);
    const std::optional<KeptResult> kept = journal_.oldestPending(skip);
    // The lower id counts as the older result, so a held one goes first only when its id is below
    // the journal's candidate.
    for (const auto &[id, held] : held_)
        if ((!kept || id < kept->id) && held.result.state == ResultState::Pending && !inFlight(id) &&
            !retries_.contains(id))
            return held.result;
    return kept;
}

// Looks only at times still to come. Results already due are found by nextPending(), which the
// callers ask first.
std::optional<ResultOutbox::Clock::time_point> ResultOutbox::earliestDue() const {
    const auto now = Clock::now();
    std::optional<Clock::time_point> earliest;
    for (const auto &[id, retry] : retries_)
        if (retry.due > now && !inFlight(id) && (!earliest || retry.due < *earliest))
            earliest = retry.due;
    return earliest;
}

// Gives an invalid QDateTime when no wait is running. The time left is measured on Clock and added
// to the time source's present time, so the shown time follows that source.
QDateTime ResultOutbox::nextTryOf(qint64 id) const {
    const auto at = retries_.find(id);
    if (at == retries_.end() || inFlight(id))
        return {};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(at->second.due - Clock::now()).count();
    return left > 0 ? TimeSource::Now().addMSecs(left) : QDateTime();
}

// The held copy wins over the row, because the row may lack the latest outcome.
std::optional<KeptResult> ResultOutbox::find(qint64 id) const {
    if (const auto at = held_.find(id); at != held_.end())
        return at->second.result;
    return journal_.result(id);
}

// Due times already set stay as they are; the new pauses count from the next failure.
void ResultOutbox::setPauses(int firstMs, int longestMs) {
    firstPauseMs_ = firstMs;
    longestPauseMs_ = longestMs;
    pauseMs_ = firstMs;
}

void ResultOutbox::setResending(bool on) {
    resending_ = on;
    if (!on) {
        // An operator's pass uses the same timer, so switching resending off must not stop it.
        if (!operatorPass_) {
            turnTimer_.stop();
            hostPaused_ = false;
        }
        return;
    }
    // Switching on starts afresh, as if the host had not failed before.
    pauseMs_ = firstPauseMs_;
    failedInARow_.clear();
    hostPaused_ = false;
    continueInTurnSoon();
}

// Why the operator cannot act on the result now; None when it is known, unsent, not in flight and has
// (or is to get) a competitor number.
ResultOutbox::Refusal ResultOutbox::refusalFor(const std::optional<KeptResult> &result,
                                               const QString &number) const {
    if (!result)
        return Refusal::NotFound;
    if (result->state == ResultState::Sent)
        return Refusal::AlreadySent;
    if (inFlight(result->id))
        return Refusal::InFlight;
    // The number is passed apart from the result: sendAgain() gives the one the result has,
    // correctNumber() the one it is to get.
    return IsCompetitorNumberGiven(number) ? Refusal::None : Refusal::NoNumber;
}

ResultOutbox::Refusal ResultOutbox::sendAgain(qint64 id) {
    const auto result = find(id);
    if (const Refusal refusal = refusalFor(result, result ? result->number : QString());
        refusal != Refusal::None)
        return refusal;
    const ReaderAddress address = address_();
    KeptResult readdressed = *result;
    readdressed.host = address.host;
    readdressed.login = address.login;
    if (const auto at = held_.find(id); at != held_.end()) {
        at->second.result.host = address.host;
        at->second.result.login = address.login;
    } else if (journal_.readdress(id, address.host, address.login)) {
        // The posted copy takes this state because record() uses it as the row's state if the
        // journal refuses the outcome.
        readdressed.state = ResultState::Pending;
        emit resultChanged(id);
    }
    emit changed();
    // Sent at once beside the chain, without waiting for a turn.
    post(readdressed, false);
    return Refusal::None;
}

// Changes the number only; posting the result is a separate step.
ResultOutbox::Refusal ResultOutbox::correctNumber(qint64 id, const QString &number) {
    if (const Refusal refusal = refusalFor(find(id), number); refusal != Refusal::None)
        return refusal;
    if (const auto at = held_.find(id); at != held_.end() && !at->second.inJournal)
        at->second.result.number = number;
    else if (!journal_.correctNumber(id, number))
        return Refusal::NotFound;
    else
        emit resultChanged(id);
    if (id == newestResultId_)
        newestNumber_ = number;
    emit changed();
    return Refusal::None;
}

int ResultOutbox::unsentCount() const {
    return countOf(ResultState::Pending);
}

int ResultOutbox::skippedCount() const {
    return countOf(ResultState::Skipped);
}

// Results in `state` as this run knows them: the journal's count, corrected by what is held.
int ResultOutbox::countOf(ResultState state) const {
    int count = journal_.count(state);
    // A held Sent over a row that says Pending takes 1 from the Pending count and adds 1 to the
    // Sent count. A held result without a row only adds 1 to its own state.
    for (const auto &[id, held] : held_)
        count += (held.result.state == state) - (held.inJournal && held.journalState == state);
    return count;
}

void ResultOutbox::sendAllAgain() {
    // A post under way keeps its address; the next post of its result takes the new one.
    const ReaderAddress address = address_();
    passLeft_.clear();
    passSent_ = passNotSent_ = passNoNumber_ = 0;
    // It also counts the skipped results left out for want of a number, so it must run once for
    // each of them. That is why held ids are ruled out before it is asked about the journal's
    // rows.
    const auto joins = [this](const KeptResult &result) {
        if (result.state == ResultState::Sent)
            return false;
        if (result.state == ResultState::Skipped && !IsCompetitorNumberGiven(result.number)) {
            ++passNoNumber_;
            return false;
        }
        return true;
    };
    for (auto &[id, held] : held_)
        if (joins(held.result)) {
            held.result.state = ResultState::Pending;
            held.result.host = address.host;
            held.result.login = address.login;
            passLeft_.insert(id);
        }
    for (ResultState state : {ResultState::Rejected, ResultState::Pending, ResultState::Skipped})
        for (const KeptResult &result : journal_.withState(state))
            if (!held_.contains(result.id) && joins(result) &&
                journal_.readdress(result.id, address.host, address.login)) {
                // Being a set, it takes a result once even if readdressing makes it turn up under
                // a second state.
                passLeft_.insert(result.id);
                emit resultChanged(result.id);
            }
    for (qint64 id : passLeft_)
        retries_.erase(id); // the operator's pass tries each at once
    operatorPass_ = true;
    pauseMs_ = firstPauseMs_;
    failedInARow_.clear();
    hostPaused_ = false;
    emit changed();
    // With nothing to post the pass ends here, so that passFinished still reports the counts.
    if (passLeft_.empty())
        endPass();
    else
        continueInTurnSoon();
}

void ResultOutbox::countInPass(qint64 id, ResultState state) {
    // Posts outside the pass leave its counts alone, and a result of the pass is counted once,
    // when its first post ends.
    if (passLeft_.erase(id) == 0)
        return;
    ++(state == ResultState::Sent ? passSent_ : passNotSent_);
    if (passLeft_.empty())
        endPass();
}

// The host failed result after result: what the pass has not posted yet stays unsent.
void ResultOutbox::abandonPass() {
    operatorPass_ = false;
    if (passLeft_.empty())
        return;
    std::erase_if(passLeft_, [this](qint64 id) {
        // A post under way stays in the pass and is counted when it ends, so the report may come
        // after operatorPass_ is already off.
        if (inFlight(id))
            return false;
        ++passNotSent_;
        return true;
    });
    if (passLeft_.empty())
        endPass();
}

void ResultOutbox::endPass() {
    // Cleared before the signal, so a listener that starts a new pass does not have it switched
    // off again.
    operatorPass_ = false;
    emit passFinished(passSent_, passNotSent_, passNoNumber_);
}

// Flights are keyed by post id, so a result has to be searched for among them.
bool ResultOutbox::inFlight(qint64 id) const {
    return std::any_of(flights_.begin(), flights_.end(),
                       [id](const auto &entry) { return entry.second.result.id == id; });
}

std::vector<qint64> ResultOutbox::idsInFlight() const {
    std::vector<qint64> ids;
    for (const auto &[postId, flight] : flights_)
        ids.push_back(flight.result.id);
    return ids;
}
