/*
 * Takes slips from the stored queue to a worker thread, one job at a time. queue() stores a slip
 * and calls printNext(), which posts a job; the answer comes back through finished(), or
 * timedOut() gives the job up first, and settle() records the outcome. Success leads straight to
 * the next slip, failure to a pause. workerBusy_ and inFlight_ differ after a time-out: the job is
 * no longer in flight, but the worker is still busy and gets nothing new.
 */
#include "receipts/ReceiptPrinter.h"

#include "model/TimeSource.h"
#include "receipts/SlipFromResult.h"
#include "receipts/SlipWorker.h"
#include "storage/ResultsJournal.h"

#include <QThread>

ReceiptPrinter::ReceiptPrinter(Database &database, QObject *parent)
    : QObject(parent), queue_(database), thread_(std::make_unique<QThread>()), worker_(new SlipWorker) {
    thread_->setObjectName(QStringLiteral("receipts"));
    worker_->moveToThread(thread_.get());
    // The worker has no parent, as moveToThread() requires, so the end of its thread is what
    // deletes it.
    connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    // Queued, so that finished() runs on this object's thread and the state it shares with the
    // timers needs no lock.
    connect(worker_, &SlipWorker::done, this, &ReceiptPrinter::finished, Qt::QueuedConnection);
    thread_->start();

    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, &ReceiptPrinter::timedOut);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &ReceiptPrinter::printNext);
}

ReceiptPrinter::~ReceiptPrinter() {
    disconnect(worker_, nullptr, this, nullptr);
    // quit() takes effect only once the running job returns to the event loop, so with the default
    // times this can wait 8000 + 2000 ms. A thread still running after that is released, because
    // destroying a running QThread aborts the program.
    thread_->quit();
    // A print that never returns (a system printer's driver) is left to the end of the process.
    if (!thread_->wait(slipTimeoutMs_ + StuckGraceMs))
        (void)thread_.release();
}

// The destination is read when a slip is printed, not when it is queued, so waiting slips go to
// the new printer. A job already posted keeps its copy of the old settings.
void ReceiptPrinter::setSettings(const ReceiptSettings &settings) {
    const bool changed = !(settings == settings_);
    settings_ = settings;
    if (changed)
        printWaitingNow();
}

void ReceiptPrinter::setTimeouts(int slipTimeoutMs, int retryPauseMs) {
    slipTimeoutMs_ = qMax(1, slipTimeoutMs);
    retryPauseMs_ = qMax(1, retryPauseMs);
}

ReceiptPrinter::Queued ReceiptPrinter::printAfterReadout(const KeptResult &result, const SlipContent &slip) {
    if (settings_.destination.isOff() || !settings_.afterEachReadout)
        return Queued::Off;
    return queue(result.id, ReadoutKey(result), slip);
}

ReceiptPrinter::Queued ReceiptPrinter::printAgain(qint64 resultId, const SlipContent &slip) {
    if (settings_.destination.isOff())
        return Queued::Off;
    return queue(resultId, QString(), slip);
}

// Yes means stored, not printed; the outcome follows by signal. For NotKept the signal is emitted
// before this returns.
ReceiptPrinter::Queued ReceiptPrinter::queue(qint64 resultId, const QString &readoutKey, const SlipContent &slip) {
    const ReceiptQueue::Added added = queue_.add(resultId, readoutKey, SlipToJson(slip), TimeSource::Now());
    if (added.alreadyQueued)
        return Queued::AlreadyQueued;
    if (added.id == 0) {
        lastProblem_ = {queue_.error(), queue_.error()};
        emit slipNotPrinted(resultId, lastProblem_.kept);
        return Queued::NotKept;
    }
    emit waitingChanged(queue_.waitingCount());
    printNext();
    return Queued::Yes;
}

void ReceiptPrinter::printWaitingNow() {
    retry_.stop();
    printNext();
}

int ReceiptPrinter::dropWaiting() {
    const int dropped = qMax(0, queue_.dropWaiting());
    emit waitingChanged(queue_.waitingCount());
    return dropped;
}

int ReceiptPrinter::waitingCount() const {
    return queue_.waitingCount();
}

std::vector<QueuedSlip> ReceiptPrinter::waiting() const {
    return queue_.waiting();
}

void ReceiptPrinter::printNext() {
    if (workerBusy_ || settings_.destination.isOff())
        return;
    std::optional<QueuedSlip> next = queue_.oldestWaiting();
    // A slip whose text holds nothing printable is not tried again.
    while (next && !SlipFromJson(next->content)) {
        // Marking it printed takes it out of the waiting slips; left there, it would stay the
        // oldest and hold back those behind it.
        queue_.markPrinted(next->id, TimeSource::Now());
        next = queue_.oldestWaiting();
    }
    if (!next)
        return;
    SlipJob job;
    job.slipId = next->id;
    job.destination = settings_.destination;
    job.width = settings_.width;
    job.codePage = settings_.codePage;
    job.slip = *SlipFromJson(next->content);
    // Stamped at each attempt, so a slip that waited an hour shows when it went to the printer,
    // not when it was queued.
    job.slip.printedAt = TimeSource::Now();
    job.timeoutMs = slipTimeoutMs_;

    inFlight_ = InFlight{++lastJobId_, next->id, next->resultId};
    workerBusy_ = true;
    // Longer than the time-out given to the job (10000 ms against 8000 by default), so a print
    // that keeps its own time can report its own reason first.
    watchdog_.start(slipTimeoutMs_ + StuckGraceMs);
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, jobId = lastJobId_, job] { worker->print(jobId, job); }, Qt::QueuedConnection);
}

void ReceiptPrinter::finished(quint64 jobId, qint64 slipId, const PrintProblem &problem) {
    // Cleared before settle(), whose call to printNext() would otherwise return at once.
    workerBusy_ = false;
    if (inFlight_ && inFlight_->jobId == jobId) {
        watchdog_.stop();
        // Copied and reset before settle(), because printNext() inside it may put the next job
        // into inFlight_.
        const InFlight slip = *inFlight_;
        inFlight_.reset();
        settle(slip, problem);
        return;
    }
    // A print that had timed out came back: it printed after all, or the slip waits as it was told.
    if (problem.isEmpty()) {
        queue_.markPrinted(slipId, TimeSource::Now());
        emit waitingChanged(queue_.waitingCount());
    }
    // The retry timer may have fired while the worker was busy, to no effect, and nothing restarts
    // it; this call gets the queue moving again.
    printNext();
}

// workerBusy_ stays true here: the worker is still inside the print, and finished() clears it when
// that returns.
void ReceiptPrinter::timedOut() {
    if (!inFlight_)
        return;
    const InFlight slip = *inFlight_;
    inFlight_.reset();
    const double seconds = (slipTimeoutMs_ + StuckGraceMs) / 1000.0;
    settle(slip, Worded([seconds](Wording wording) {
        return wording.translate("Printer", "the printer did not finish the slip within %1 s").arg(seconds);
    }));
}

void ReceiptPrinter::settle(const InFlight &slip, const PrintProblem &problem) {
    if (problem.isEmpty()) {
        queue_.markPrinted(slip.slipId, TimeSource::Now());
        lastProblem_ = {};
        emit slipPrinted(slip.resultId);
        emit waitingChanged(queue_.waitingCount());
        printNext();
        return;
    }
    queue_.markNotPrinted(slip.slipId, problem.kept);
    lastProblem_ = problem;
    emit slipNotPrinted(slip.resultId, problem.kept);
    emit waitingChanged(queue_.waitingCount());
    retry_.start(retryPauseMs_);
}
