#include "receipts/RawTcpPrinter.h"

#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

namespace {

// A slow printer answers within this once it takes data again.
constexpr int PollMs = 5;

int remainingMs(const QDeadlineTimer &deadline) {
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// Bytes the system holds that the printer has not acknowledged: a printer that stopped reading (out of
// paper, cover open) leaves them there once its TCP window is full. Where the system cannot tell, the
// bytes count as taken once they are handed to it.
int unacknowledged(const QTcpSocket &socket) {
#ifdef Q_OS_LINUX
    int queued = 0;
    if (ioctl(int(socket.socketDescriptor()), SIOCOUTQ, &queued) == 0)
        return queued;
#else
    Q_UNUSED(socket);
#endif
    return 0;
}

QString connectionProblem(const QTcpSocket &socket, const QString &where, int timeoutMs, Wording wording) {
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return wording.translate("Printer", "the printer at %1 refused the connection (is it on?)")
            .arg(where);
    case QAbstractSocket::HostNotFoundError:
        return wording.translate("Printer", "no host is known as %1").arg(where);
    case QAbstractSocket::SocketTimeoutError:
        return wording.translate("Printer", "the printer at %1 did not answer within %2 s")
            .arg(where)
            .arg(timeoutMs / 1000.0);
    case QAbstractSocket::NetworkError:
        return wording.translate("Printer", "the printer at %1 cannot be reached (%2)")
            .arg(where, socket.errorString());
    default:
        return wording.translate("Printer", "the printer at %1: %2").arg(where, socket.errorString());
    }
}

PrintProblem notTaken(const QString &where, qint64 taken, qint64 total) {
    return Worded([&](Wording wording) {
        return wording
            .translate("Printer",
                       "the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)")
            .arg(where)
            .arg(taken)
            .arg(total);
    });
}

PrintProblem cutOff(const QString &where) {
    return Worded([&](Wording wording) {
        return wording.translate("Printer", "the printer at %1 closed the connection during the slip")
            .arg(where);
    });
}

} // namespace

PrintProblem SendRawOverTcp(const QString &host, quint16 port, const QByteArray &bytes,
                            QDeadlineTimer deadline) {
    const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
    const int timeoutMs = remainingMs(deadline);
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return Worded([&](Wording wording) { return connectionProblem(socket, where, timeoutMs, wording); });

    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (socket.waitForBytesWritten(remainingMs(deadline)))
            continue;
        if (socket.state() != QAbstractSocket::ConnectedState)
            return cutOff(where);
        return notTaken(where, bytes.size() - socket.bytesToWrite() - unacknowledged(socket), bytes.size());
    }
    while (const int queued = unacknowledged(socket)) {
        if (deadline.hasExpired())
            return notTaken(where, bytes.size() - queued, bytes.size());
        socket.waitForReadyRead(qMin(PollMs, remainingMs(deadline)));
        if (socket.state() != QAbstractSocket::ConnectedState)
            return cutOff(where);
        socket.readAll(); // status bytes some printers send unasked
    }
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(qMin(PollMs * 20, remainingMs(deadline)));
    return {};
}
