#pragma once

#include "model/ResultPunch.h"
#include "storage/JournalExport.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

class QSqlQuery;

#include <functional>
#include <optional>
#include <vector>

class Database;

// Where a kept result stands with the web host.
enum class ResultState {
    Pending = 0,  // not yet taken by the host: waits to be sent (again)
    Sent = 1,     // the host answered HTTP 2xx
    Rejected = 2, // the host said no (HTTP 4xx) or the address cannot take it: waits for the operator
    Skipped = 3,  // the operator went on without confirming a number: kept, not posted, until sent by hand
};

// One confirmed reader result as the journal keeps it. The password is never part of it: a post signs
// the body with the password of its own moment.
struct KeptResult {
    qint64 id = 0; // grows with each result: older results have smaller ids
    QDateTime readAt;
    QString card;         // the card's identity (its cell 01 value) when it was read from one
    QString number;       // the number it is posted with: the correction when there is one
    QString numberAsRead; // as confirmed (or left empty) when the card was read; never changed
    std::vector<ResultPunch> punches; // in the order of the reader's grid
    QString host;
    QString login;
    ResultState state = ResultState::Pending;
    int attempts = 0;   // posts of it that ended (answered, failed or not sent)
    QString lastError;  // why the latest post failed; empty once sent
    int httpStatus = 0; // of the latest answer; 0 when none came
};

// A result as it is confirmed: its number as read, not yet posted.
KeptResult NewResult(const QDateTime &readAt, const QString &card, const QString &number,
                     const std::vector<ResultPunch> &punches, const QString &host, const QString &login,
                     ResultState state = ResultState::Pending);

// The results journal: every confirmed result, committed before its post goes out, with its delivery
// state. Runs on an open Database; when a statement fails, the call says so and error() tells why.
class ResultsJournal {
public:
    explicit ResultsJournal(Database &database);

    // False when the database is not open or the table could not be made.
    bool isReady() const { return ready_; }
    QString error() const { return error_; }

    // Commits a new result, pending unless told otherwise; its id, or 0 when it could not be kept.
    qint64 add(const QDateTime &readAt, const QString &card, const QString &number,
               const std::vector<ResultPunch> &punches, const QString &host, const QString &login,
               ResultState state = ResultState::Pending);
    // Commits a result as it stands (its state, attempts and latest answer, its number as read and as
    // corrected); its id is ignored. The new id, or 0 when it could not be kept.
    qint64 keep(const KeptResult &result);
    // The outcome of the latest post of the result; counts `attempts` posts (1: that one).
    bool setOutcome(qint64 id, ResultState state, const QString &error, int httpStatus, int attempts = 1);
    // Makes a rejected or pending result pending again, to the given host and login.
    bool readdress(qint64 id, const QString &host, const QString &login);
    // Gives a result not yet sent the number it is to be posted with; the number as read stays kept.
    bool correctNumber(qint64 id, const QString &number);

    std::optional<KeptResult> result(qint64 id) const;
    // The oldest pending result whose id is above `afterId` and not in `skip`.
    std::optional<KeptResult> oldestPending(const std::vector<qint64> &skip = {}, qint64 afterId = 0) const;
    // Results with the given state, oldest first.
    std::vector<KeptResult> withState(ResultState state) const;
    // The newest `limit` results (all when it is negative), newest first.
    std::vector<KeptResult> newest(int limit) const;
    // The newest `limit` results older than result `id`, newest first.
    std::vector<KeptResult> olderThan(qint64 id, int limit) const;
    // The results newer than result `id`, newest first.
    std::vector<KeptResult> newerThan(qint64 id) const;
    int count(ResultState state) const;
    // Every result, newest first, as `header` and `line(result)` make them, for ExportRows.
    ExportSource exportSource(const QByteArray &header,
                              const std::function<QByteArray(const KeptResult &)> &line) const;

private:
    bool makeTable(QSqlQuery &query);
    // Before a write: a database that was not open, or whose file was deleted, is opened again.
    bool canWrite();
    bool fail(const QString &what, const QString &why) const;
    // Runs an update of kept results with the values bound in order; `what` names it in error().
    bool update(const QString &statement, const QVariantList &values, const QString &what);
    // The results that `where` (a WHERE, ORDER BY and LIMIT clause) selects.
    std::vector<KeptResult> select(const QString &where, const QVariantList &values) const;

    Database &database_;
    bool ready_ = false;
    mutable QString error_;
};
