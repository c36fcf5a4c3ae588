/*
 * Drives a modal window from a timer, because exec() blocks the caller but keeps timers firing.
 * Each tick acts on the named window, gives up at the deadline or waits for the next tick.
 */
#include "support/CardsModal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

namespace {
constexpr int PollMs = 5;
}

void WhenModalShown(const QString &objectName, std::function<void(QWidget *)> action, int timeoutMs) {
    auto *poll = new QTimer(qApp);
    poll->setInterval(PollMs);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, objectName, action = std::move(action), deadline] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->objectName() == objectName) {
            // Stopped before the action, which may run an event loop where another tick would
            // repeat it.
            poll->stop();
            poll->deleteLater();
            action(modal);
        } else if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        }
    });
    poll->start();
}
