/*
 * Serves an endless HTTP answer from a thread of its own, as fast as the client takes it. The
 * constructor waits for the port, serve() handles one client at a time, and the destructor raises
 * the stop flag and joins.
 */
#include "support/FullSpeedHost.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr int PollMs = 20;
const QByteArray Head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000000000\r\n\r\n";

} // namespace

FullSpeedHost::FullSpeedHost() : thread_([this] { serve(); }) {
    // Waits until serve() has stored its port, or 0 when listening failed, so url() is settled
    // once construction ends.
    while (port_ < 0)
        std::this_thread::yield();
}

FullSpeedHost::~FullSpeedHost() {
    stop_ = true;
    thread_.join();
}

QString FullSpeedHost::url() const {
    return port_ > 0 ? QStringLiteral("http://127.0.0.1:%1/result").arg(port_.load()) : QString();
}

void FullSpeedHost::serve() {
    // Made inside the thread, because Qt sockets belong to the thread that creates them.
    QTcpServer server;
    port_ = server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
    const QByteArray chunk(64 * 1024, 'x');
    while (!stop_ && port_ > 0) {
        if (!server.waitForNewConnection(PollMs))
            continue;
        QTcpSocket *client = server.nextPendingConnection();
        QByteArray request;
        while (!stop_ && !request.contains("\r\n\r\n") && client->waitForReadyRead(PollMs))
            request += client->readAll();
        client->write(Head);
        long long written = -Head.size();
        // A few chunks queued at a time, so that the socket's own buffer stays small.
        while (!stop_ && client->state() == QAbstractSocket::ConnectedState) {
            client->readAll();
            // Tops up below 4 x 64 KiB = 256 KiB queued; otherwise waits for the socket to drain.
            if (client->bytesToWrite() < 4 * chunk.size()) {
                client->write(chunk);
                written += chunk.size();
            } else {
                client->waitForBytesWritten(PollMs);
            }
            bodyBytesSent_ = std::max(0LL, written - client->bytesToWrite());
        }
        // Times only the first client to disconnect; leaving the loop through `stop_` while
        // connected records nothing.
        if (client->state() != QAbstractSocket::ConnectedState && closedAt_ == 0)
            closedAt_ = Clock::now().time_since_epoch().count();
        delete client;
    }
}
