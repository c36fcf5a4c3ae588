#pragma once

#include "model/Wording.h"
#include "receipts/PrintProblem.h"
#include "receipts/ReceiptSettings.h"
#include "receipts/SlipContent.h"
#include "storage/ReceiptQueue.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class Database;
class QThread;
class SlipWorker;
struct KeptResult;

// The receipt printer: slips wait in the database's queue and are printed on a thread of their own, one
// at a time, oldest first, each within a time-out. Nothing here waits for a printer: the caller (the
// window, the reader) goes on at once, and hears of each slip by a signal. A slip that could not be
// printed keeps waiting and is tried again after a pause, at the next slip queued, or when asked.
// Lives on the thread of the database it is given.
class ReceiptPrinter : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultSlipTimeoutMs = 8000;
    static constexpr int DefaultRetryPauseMs = 15000;
    // Beyond a slip's time-out, the time a print that cannot be cut short (a system printer) is waited for
    // before it counts as failed; the next slip waits until it returns.
    static constexpr int StuckGraceMs = 2000;

    explicit ReceiptPrinter(Database &database, QObject *parent = nullptr);
    ~ReceiptPrinter() override;
    ReceiptPrinter(const ReceiptPrinter &) = delete;
    ReceiptPrinter &operator=(const ReceiptPrinter &) = delete;

    void setSettings(const ReceiptSettings &settings);
    const ReceiptSettings &settings() const { return settings_; }
    void setTimeouts(int slipTimeoutMs, int retryPauseMs);

    enum class Queued {
        Yes,
        AlreadyQueued, // the readout had its slip: a card read again, a result sent again
        Off,           // no printer, or no slip after each readout
        NotKept,       // the queue could not keep it (lastProblem() says why)
    };
    // After a readout is confirmed: its slip, once per readout (ReadoutKey).
    Queued printAfterReadout(const KeptResult &result, const SlipContent &slip);
    // "Print receipt": the slip again, on purpose, whatever was printed before.
    Queued printAgain(qint64 resultId, const SlipContent &slip);
    // Tries the waiting slips now, without waiting for the pause after a failure.
    void printWaitingNow();
    // Gives up on the waiting slips; how many were dropped.
    int dropWaiting();

    int waitingCount() const;
    std::vector<QueuedSlip> waiting() const;
    // A slip is being printed (or a print that timed out has not returned yet).
    bool printing() const { return workerBusy_; }
    // Why the latest slip was not printed; empty once one printed. In English, as the queue keeps it, or
    // as the screen shows it (a queue that could not keep the slip says why in the words of the database).
    QString lastProblem(Wording wording = Wording::kept()) const { return lastProblem_.text(wording); }

signals:
    void slipPrinted(qint64 resultId);
    // `reason` in English, as the queue keeps it.
    void slipNotPrinted(qint64 resultId, const QString &reason);
    void waitingChanged(int count);

private:
    struct InFlight {
        quint64 jobId = 0;
        qint64 slipId = 0;
        qint64 resultId = 0;
    };

    Queued queue(qint64 resultId, const QString &readoutKey, const SlipContent &slip);
    void printNext();
    void finished(quint64 jobId, qint64 slipId, const PrintProblem &problem);
    void timedOut();
    void settle(const InFlight &slip, const PrintProblem &problem);

    ReceiptQueue queue_;
    ReceiptSettings settings_;
    int slipTimeoutMs_ = DefaultSlipTimeoutMs;
    int retryPauseMs_ = DefaultRetryPauseMs;

    std::unique_ptr<QThread> thread_;
    SlipWorker *worker_ = nullptr; // lives on thread_, deleted when it ends
    bool workerBusy_ = false;
    quint64 lastJobId_ = 0;
    std::optional<InFlight> inFlight_; // the slip printing within its time-out
    QTimer watchdog_;
    QTimer retry_;
    PrintProblem lastProblem_;
};
