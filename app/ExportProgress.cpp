/*
 * Runs the export on a worker thread while the calling thread keeps a local event loop turning for
 * the dialog. The worker leaves its row counts in atomics, a timer copies them into the progress
 * bar, and Cancel sets a flag handed to the export.
 */
#include "app/ExportProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <atomic>
#include <memory>

namespace {

constexpr int ShowEveryMs = 100;

} // namespace

QString ExportWithProgress(QWidget *parent, const ExportSource &source, const QString &filePath,
                           qint64 *rows) {
    std::atomic<bool> cancel{false};
    std::atomic<qint64> written{0};
    std::atomic<qint64> total{0};
    QString error;
    // The worker holds references to this function's locals, so the function must not return
    // before the thread has ended.
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        error = ExportRows(source, filePath, cancel, [&](qint64 rows, qint64 all) {
            written = rows;
            total = all;
        });
    }));

    QProgressDialog progress(QCoreApplication::translate("ExportProgress", "Exporting to %1").arg(filePath),
                             QCoreApplication::translate("ExportProgress", "Cancel"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancel = true; });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The bar counts in int: a total of 5,000,000,000 rows is shown as 2,147,483,647, and the
        // rows written are capped at the same value.
        const int all = static_cast<int>(std::min<qint64>(total, INT_MAX));
        progress.setMaximum(all);
        progress.setValue(static_cast<int>(std::min<qint64>(written, all)));
    });
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    tick.start(ShowEveryMs);
    progress.show();
    // A worker that finishes after this check still ends the loop, because its quit waits in this
    // thread's event queue.
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
    if (rows)
        *rows = written;
    return error;
}
