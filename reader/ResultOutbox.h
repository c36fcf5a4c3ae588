#pragma once

#include "reader/ResultBody.h"
#include "storage/ResultsJournal.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class ResultPoster;
struct PostResult;

// Where the reader's results go and the fields of the moment they are posted with.
struct ReaderAddress {
    QString host;
    QString login;
    QString password;
};

// The outbox of the reader's results. Each confirmed result is committed to the journal before its post
// goes out; the host's answer settles it: 2xx sent; no connection, time-out or 5xx pending; 4xx (or an
// address that cannot take it) rejected, kept for the operator to send again. Pending results are sent
// again oldest first, one at a time, after a pause that grows from FirstPauseMs to LongestPauseMs, and at
// once after a post succeeded. A result is never in flight twice. Without a ready journal each result is
// posted as it comes and nothing is kept. A skipped readout is kept without a post; once it has a number,
// the operator sends it.
class ResultOutbox : public QObject {
    Q_OBJECT
public:
    static constexpr int FirstPauseMs = 5000;
    // Short enough that results flow again within half a minute of the host coming back.
    static constexpr int LongestPauseMs = 20000;

    // How the newest result of this run stands.
    enum class Outcome {
        None,
        Sending,
        Sent,
        WaitingToResend,
        Rejected,
        NotSent, // failed while the journal could not keep it: nothing is left to send again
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
    // The operator's "Send again": the unsent result, or every pending and rejected one oldest first,
    // re-addressed to the host and login of now. A pass over every one ends at the first that stays
    // pending. A result without a competitor number is not sent.
    Refusal sendAgain(qint64 id);
    void sendAllAgain();
    // The operator's correction of the number of a result not yet sent and not in flight.
    Refusal correctNumber(qint64 id, const QString &number);

    // Results that would still go to the host: pending ones (those in flight among them) and posts in
    // flight that the journal could not keep.
    int unsentCount() const;
    // When the next automatic resend is due; null when none is waiting for its time.
    QDateTime nextTry() const { return turnTimer_.isActive() ? nextTry_ : QDateTime(); }

    // The pause before the next automatic resend after a failure: from `firstMs`, doubled after each
    // resend that fails, up to `longestMs`.
    void setPauses(int firstMs, int longestMs);
    int pauseMs() const { return pauseMs_; }
    bool inFlight(qint64 id) const;

    const ResultsJournal &journal() const { return journal_; }
    Outcome newestOutcome() const { return newestOutcome_; }
    QString newestNumber() const { return newestNumber_; }
    QString newestReason() const { return newestReason_; }

signals:
    // A result was kept, sent, re-addressed or settled: counts and the newest outcome may have changed.
    void changed();
    // The kept result `id` was added or changed (state, address, number); changed() follows.
    void resultChanged(qint64 id);

private:
    struct Flight {
        qint64 resultId = 0; // 0 when the result is not kept
        bool inTurn = false; // the one resend of the turn-by-turn chain
        bool ofPass = false; // sent in turn during the operator's pass over every unsent result
    };

    void post(const KeptResult &result, bool inTurn);
    void settle(quint64 postId, const Flight &flight, ResultState state, const QString &reason,
                int httpStatus);
    void finished(quint64 postId, const PostResult &result);
    void sendNextInTurn();
    void continueInTurnSoon();
    Refusal refusalFor(const std::optional<KeptResult> &result, const QString &number) const;
    void resendAfterPause();
    void becomeNewest(qint64 resultId, const QString &number, Outcome outcome, const QString &reason = {});
    std::vector<qint64> idsInFlight() const;

    ResultsJournal &journal_;
    ResultPoster &poster_;
    std::function<ReaderAddress()> address_;
    std::map<quint64, Flight> flights_; // by post id
    QTimer turnTimer_;                  // single shot: the next resend in turn
    QDateTime nextTry_;                 // when turnTimer_ fires
    bool resending_ = false;
    bool operatorPass_ = false; // "Send again" for all: go on through every pending result
    bool chainBusy_ = false;    // a resend in turn is in flight
    int firstPauseMs_ = FirstPauseMs;
    int longestPauseMs_ = LongestPauseMs;
    int pauseMs_ = FirstPauseMs;
    qint64 newestResultId_ = 0; // the newest result of this run, when kept
    quint64 newestPostId_ = 0;  // its post when it is not kept
    Outcome newestOutcome_ = Outcome::None;
    QString newestNumber_;
    QString newestReason_;
    QString badAddressReason_;
};
