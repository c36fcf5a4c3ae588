#pragma once

#include "model/Wording.h"
#include "reader/PostResult.h"
#include "reader/ResultBody.h"
#include "storage/ResultsJournal.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class ResultPoster;

// Where the reader's results go and the fields of the moment they are posted with.
struct ReaderAddress {
    QString host;
    QString login;
    QString password;
};

// The outbox of the reader's results. Each confirmed result is committed to the journal before its post
// goes out; the host's answer settles it: 2xx sent; no connection, time-out or 5xx pending; 4xx (or an
// address that cannot take it) rejected, kept for the operator to send again. Pending results are sent
// again one at a time, fairly: results not yet tried in this run go first, oldest first; a result that
// fails goes to the back of the line with a pause of its own (FirstPauseMs, doubled at each further
// failure, up to LongestPauseMs) and goes again once it has run out. The pause that stops all resends
// comes only from the host failing FailuresBeforePause different results in a row; it grows the same way,
// and the first success ends it together with the pauses of the results failed meanwhile. A result is
// never in flight twice.
//
// What the journal cannot take (a full disk, a read-only or deleted file, no database at all) is held in
// memory: a new result is posted as usual and resent like a kept one, and an outcome that cannot be
// recorded is known to this run, so a sent result is never sent again in a loop. What is held is written to
// the journal as soon as it takes it again (tried every KeepRetryMs). A skipped readout is kept without a
// post; once it has a number, the operator sends it.
class ResultOutbox : public QObject {
    Q_OBJECT
public:
    static constexpr int FirstPauseMs = 5000;
    // Short enough that results flow again within half a minute of the host coming back.
    static constexpr int LongestPauseMs = 20000;
    // Failures of the host in a row before resends wait: one failed post moves on to the next result.
    static constexpr int FailuresBeforePause = 3;
    static constexpr int KeepRetryMs = 2000;

    // How the newest result of this run stands.
    enum class Outcome {
        None,
        Sending,
        Sent,
        WaitingToResend,
        Rejected,
        Skipped, // kept without a post, for the operator to give it a number and send it
    };

    // Why a send or a correction the operator asked for did not start.
    enum class Refusal { None, NotFound, AlreadySent, InFlight, NoNumber };

    // `address` gives the reader's host, login and password at the moment it is called.
    ResultOutbox(ResultsJournal &journal, ResultPoster &poster, std::function<ReaderAddress()> address,
                 QObject *parent = nullptr);

    // Keeps the confirmed result of `card` (its identity, as the journal keeps it) and posts it at once to
    // the address of now.
    void submit(const QDateTime &readAt, const QString &card, const QString &number,
                const std::vector<ResultPunch> &punches);
    // Keeps a readout that the operator skipped, with the number typed so far (maybe none); posts nothing.
    void keepSkipped(const QDateTime &readAt, const QString &card, const QString &number,
                     const std::vector<ResultPunch> &punches);

    // Automatic resend runs while on (once the password was given); posts under way finish either way.
    void setResending(bool on);
    bool resending() const { return resending_; }
    // The operator's "Send again": the unsent result, or every pending, rejected and skipped one that has a
    // competitor number, oldest first, re-addressed to the host and login of now. The pass over every one
    // ends when each was tried once, or when the host fails every one; passFinished() tells how it went.
    // A result without a competitor number is not sent.
    Refusal sendAgain(qint64 id);
    void sendAllAgain();
    // The operator's correction of the number of a result not yet sent and not in flight.
    Refusal correctNumber(qint64 id, const QString &number);

    // Results that would still go to the host: pending ones, those in flight among them, whether kept or
    // held in memory.
    int unsentCount() const;
    // Results whose journal row lacks what this run knows of them (the result itself or its latest
    // outcome), and why the journal did not take it.
    int heldCount() const { return static_cast<int>(held_.size()); }
    QString heldReason() const { return heldReason_; }
    // When the next automatic resend is due; null when none is waiting for its time.
    QDateTime nextTry() const { return turnTimer_.isActive() ? nextTry_ : QDateTime(); }
    // When the pending result `id` goes again: null when it is in flight, not pending, or goes as soon as
    // its turn comes.
    QDateTime nextTryOf(qint64 id) const;
    // Readouts that the operator skipped, kept or held: unfinished business until sent.
    int skippedCount() const;

    // The pause before the next automatic resend once the host failed FailuresBeforePause times in a row:
    // from `firstMs`, doubled after each further failure, up to `longestMs`.
    void setPauses(int firstMs, int longestMs);
    int pauseMs() const { return pauseMs_; }
    bool inFlight(qint64 id) const;

    const ResultsJournal &journal() const { return journal_; }
    Outcome newestOutcome() const { return newestOutcome_; }
    QString newestNumber() const { return newestNumber_; }
    // Why the newest result was not sent: in English as its journal row keeps it, or as the screen shows it.
    QString newestReason(Wording wording = Wording::kept()) const {
        return wording.isShown() ? newestShownReason_ : newestReason_;
    }

signals:
    // A result was kept, sent, re-addressed or settled: counts and the newest outcome may have changed.
    void changed();
    // The kept result `id` was added or changed (state, address, number, next try); changed() follows.
    void resultChanged(qint64 id);
    // The operator's pass over every unsent result ended: `sent` results the host took, `notSent` tried
    // or left for a host that failed them all, `noNumber` skipped readouts not sent for want of a number.
    void passFinished(int sent, int notSent, int noNumber);

private:
    using Clock = std::chrono::steady_clock;
    struct Flight {
        KeptResult result;   // as posted; its state is the one its journal row holds
        bool inTurn = false; // the one resend of the turn-by-turn chain
    };
    // A pending result that failed in this run: its own pause.
    struct Retry {
        int failures = 0;
        Clock::time_point due;
    };
    // A result whose journal row is missing (ids from HeldIdBase on) or behind this run's knowledge.
    struct Held {
        KeptResult result;          // as this run knows it
        bool inJournal = false;     // a row exists, with the state `journalState`
        ResultState journalState = ResultState::Pending;
        int attemptsNotKept = 0;    // posts of it settled since its row was last written
    };
    // Ids of results held before the journal took them: above any id SQLite gives.
    static constexpr qint64 HeldIdBase = qint64(1) << 52;

    // Keeps a new result, or holds it when the journal cannot; its id either way.
    qint64 keepNew(KeptResult &result);
    void hold(const KeptResult &result, bool inJournal, int attemptsNotKept);
    // Writes what is held to the journal, oldest first, as far as the journal takes it.
    void keepHeld();
    void renumber(qint64 heldId, qint64 keptId, const KeptResult &kept);
    void post(const KeptResult &result, bool inTurn);
    void record(const Flight &flight, ResultState state, const QString &reason, int httpStatus);
    // `answer` is the host's, or the refusal of an address that cannot take a result.
    void settle(quint64 postId, const Flight &flight, ResultState state, const PostResult &answer);
    // The next result whose turn it is: not tried in this run (oldest first), else the one whose own pause
    // ran out first.
    std::optional<KeptResult> nextPending() const;
    std::optional<KeptResult> firstUntried() const;
    void noteFailure(qint64 id);
    // The one the chain waits for when none is due: the earliest end of a result's own pause.
    std::optional<Clock::time_point> earliestDue() const;
    bool hostFailing() const { return static_cast<int>(failedInARow_.size()) >= FailuresBeforePause; }
    std::optional<KeptResult> find(qint64 id) const;
    void finished(quint64 postId, const PostResult &result);
    void sendNextInTurn();
    void continueInTurnSoon();
    void waitForDue(Clock::time_point due);
    void countInPass(qint64 id, ResultState state);
    void abandonPass();
    void endPass();
    int countOf(ResultState state) const;
    Refusal refusalFor(const std::optional<KeptResult> &result, const QString &number) const;
    void resendAfterPause();
    void becomeNewest(qint64 resultId, const QString &number, Outcome outcome);
    std::vector<qint64> idsInFlight() const;

    ResultsJournal &journal_;
    ResultPoster &poster_;
    std::function<ReaderAddress()> address_;
    std::map<quint64, Flight> flights_; // by post id
    QTimer turnTimer_;                  // single shot: the next resend in turn
    QDateTime nextTry_;                 // when turnTimer_ fires
    bool resending_ = false;
    bool operatorPass_ = false; // "Send again" for all: go on through every pending result
    std::set<qint64> passLeft_; // results of the operator's pass whose post has not ended yet
    int passSent_ = 0;
    int passNotSent_ = 0;
    int passNoNumber_ = 0;
    bool chainBusy_ = false;         // a resend in turn is in flight
    bool hostPaused_ = false;        // turnTimer_ is the pause of a host that fails everything
    std::map<qint64, Retry> retries_; // by result id
    std::set<qint64> failedInARow_;   // different results the host failed since its last success
    int firstPauseMs_ = FirstPauseMs;
    int longestPauseMs_ = LongestPauseMs;
    int pauseMs_ = FirstPauseMs;
    qint64 newestResultId_ = 0; // the result the line tells of: the newest of this run, or the last one settled
    Outcome newestOutcome_ = Outcome::None;
    QString newestNumber_;
    QString newestReason_;
    QString newestShownReason_;
    PostResult badAddress_{PostResult::Kind::BadAddress, 0, {}, {}};
    std::map<qint64, Held> held_; // by result id
    qint64 nextHeldId_ = HeldIdBase;
    QString heldReason_;
    QTimer keepTimer_;
};
