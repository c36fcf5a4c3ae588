#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QByteArray RaiseMessage = QByteArrayLiteral("raise\n");
// A copy that holds the lock gets its server listening right after; one that still does not answer
// after this long is hung, and this start ends all the same: the running copy owns the station.
constexpr int LockHolderWaitMs = 5000;
constexpr int RetryMs = 20;
// Each step of the one exchange with the running copy.
constexpr int ExchangeMs = 2000;

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder) {
    QDir().mkpath(dataFolder);
    const QString name = serverName(dataFolder);
    lock_ = std::make_unique<QLockFile>(QDir(dataFolder).filePath(QStringLiteral("running.lock")));
    lock_->setStaleLockTime(0); // only a dead holder's lock is taken over
    const QDeadlineTimer deadline(LockHolderWaitMs);
    for (;;) {
        if (askRunningCopy(name)) {
            first_ = false;
            return;
        }
        if (lock_->tryLock(0))
            break;
        if (lock_->error() != QLockFile::LockFailedError) {
            lock_.reset(); // the folder cannot be written: run, and the database says why
            break;
        }
        if (deadline.hasExpired()) {
            first_ = false;
            return;
        }
        QThread::msleep(RetryMs); // the holder is starting; its server listens in a moment
    }
    listen(name);
}

QString SingleInstance::serverName(const QString &dataFolder) {
    const QFileInfo folder(dataFolder);
    const QString path = folder.exists() ? folder.canonicalFilePath() : folder.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("tovra-k7-") + QString::fromLatin1(hash.left(32));
}

bool SingleInstance::askRunningCopy(const QString &name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ExchangeMs))
        return false;
#ifdef Q_OS_WIN
    // The started copy has the user's foreground right; the running one may take it over.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    socket.write(RaiseMessage);
    if (!socket.waitForBytesWritten(ExchangeMs))
        return false;
    // The running copy closes the connection once it has read the message.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(ExchangeMs);
    return true;
}

void SingleInstance::listen(const QString &name) {
    // This copy holds the lock, so a server of this name, if any, was left by a copy that died.
    QLocalServer::removeServer(name);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
            serve(socket);
        }
    });
    server_.listen(name);
}

void SingleInstance::serve(QLocalSocket *socket) {
    if (!socket->canReadLine() && socket->bytesAvailable() < RaiseMessage.size())
        return;
    if (socket->readLine(RaiseMessage.size() + 1) == RaiseMessage)
        emit raiseAsked();
    socket->disconnectFromServer();
}
