/*
 * Serves HTTP on a loopback port from the test's own event loop and records each whole request. A
 * connection passes from accept to readFrom, which gathers bytes until head and body are complete,
 * then chooses an answer and sends it, holds it back or drops the connection. Bodies without an
 * end are written piece by piece in feed, called again by the socket or by a timer. Connections
 * stay in connections_ after their sockets have closed, because held answers, delayed answers and
 * signal handlers still refer to them.
 */
#include "support/ReaderHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace {
constexpr QByteArrayView HeaderEnd = "\r\n\r\n";
// An endless body ends here all the same, so that a client that never stops reading cannot keep a
// test running.
constexpr qint64 MaxBodyBytes = 64 * 1024 * 1024;

// Parses the request line and header lines; false when the text is not a request head.
bool parseHead(const QByteArray &head, RecordedRequest &request) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3)
        return false;
    request.method = requestLine[0];
    request.path = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The split at '\n' leaves a '\r' at the end, which trimmed() removes.
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    return true;
}
} // namespace

// The first match counts, whatever its case. A missing header and an empty one both give an empty
// value; headerCount tells them apart.
QByteArray RecordedRequest::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

int RecordedRequest::headerCount(const QByteArray &name) const {
    int count = 0;
    for (const auto &entry : headers)
        count += entry.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return count;
}

ReaderHttpServer::ReaderHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, &ReaderHttpServer::accept);
    server_.listen(QHostAddress::LocalHost);
    // Remembered so that listenAgain can take the same port, and URLs given out earlier hold good
    // after a pause in listening.
    port_ = server_.serverPort();
}

bool ReaderHttpServer::listenAgain() {
    return server_.listen(QHostAddress::LocalHost, port_);
}

ReaderHttpServer::~ReaderHttpServer() {
    for (auto &connection : connections_)
        if (connection->socket)
            connection->socket->abort();
}

QString ReaderHttpServer::url(const QString &path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void ReaderHttpServer::setAnswer(int status, const QByteArray &reason, const QByteArray &page,
                                 const QByteArray &contentType) {
    answer_.status = status;
    answer_.reason = reason;
    answer_.page = page;
    answer_.contentType = contentType;
}

// Sends the general answer as it is set at this moment, even to a request that was held because of
// its path or body.
void ReaderHttpServer::answerHeld() {
    for (Connection *connection : held_)
        answer(*connection, answer_);
    held_.clear();
}

int ReaderHttpServer::connectionsOpen() const {
    return static_cast<int>(std::count_if(connections_.begin(), connections_.end(), [](const auto &c) {
        return c->socket && c->socket->state() == QAbstractSocket::ConnectedState;
    }));
}

quint16 ReaderHttpServer::closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read while still listening, since a closed server reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void ReaderHttpServer::accept() {
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        ++accepted_;
        // Allocated on its own, so the references kept by the handlers stay valid when
        // connections_ grows.
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        Connection &ref = *connection;
        connections_.push_back(std::move(connection));
        connect(socket, &QTcpSocket::readyRead, this, [this, &ref] { readFrom(ref); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes may have come in before readyRead was connected, and no signal would tell of them.
        readFrom(ref);
    }
}

void ReaderHttpServer::readFrom(Connection &connection) {
    // One request is taken per connection; whatever follows it is not read.
    if (!connection.socket || connection.complete)
        return;
    connection.buffer += connection.socket->readAll();
    const qsizetype headEnd = connection.buffer.indexOf(HeaderEnd);
    if (headEnd < 0)
        return;
    RecordedRequest request;
    if (!parseHead(connection.buffer.left(headEnd), request))
        return;
    // Without a Content-Length header this is 0, and the request is complete as soon as its head
    // is.
    const qsizetype length = request.header("Content-Length").toLongLong();
    const qsizetype bodyStart = headEnd + HeaderEnd.size();
    // The head is parsed afresh at the next readyRead, and nothing is recorded until the whole
    // body is here.
    if (connection.buffer.size() - bodyStart < length)
        return;
    request.body = connection.buffer.mid(bodyStart, length);
    connection.complete = true;
    const auto own = answers_.find(request.path);
    const auto byBody = std::find_if(bodyAnswers_.begin(), bodyAnswers_.end(),
                                     [&](const auto &entry) { return request.body.contains(entry.first); });
    // The current request is not in requests_ yet, hence the + 1: with failEvery_ at 3, the third,
    // sixth and ninth fail.
    const bool failing = failEvery_ > 0 && (requests_.size() + 1) % failEvery_ == 0;
    // A due failure comes before an answer chosen by body text, that before one chosen by path,
    // and the general answer is last. The first matching body entry wins.
    const Answer &answerSet = failing                        ? failure_
                              : byBody != bodyAnswers_.end() ? byBody->second
                              : own == answers_.end()        ? answer_
                                                             : own->second;
    // Recorded before the answer goes out, so a dropped or held request counts as well.
    requests_.push_back(std::move(request));
    switch (answerSet.mode) {
    case Mode::Answer:
        // The lambda copies the answer, so a change made during the delay does not reach this
        // request.
        if (latencyMs_ > 0) // the connection lives as long as the server
            QTimer::singleShot(latencyMs_, this, [this, at = &connection, answerSet] { answer(*at, answerSet); });
        else
            answer(connection, answerSet);
        break;
    case Mode::Hold:
        held_.push_back(&connection);
        break;
    case Mode::Drop:
        connection.socket->abort();
        break;
    }
}

void ReaderHttpServer::answer(Connection &connection, const Answer &answerSet) {
    QTcpSocket *socket = connection.socket;
    // The client may have gone while the answer was held or delayed.
    if (!socket)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answerSet.status) + ' ' + answerSet.reason + "\r\n";
    head += "Content-Type: " + answerSet.contentType + "\r\n";
    if (!answerSet.location.isEmpty())
        head += "Location: " + answerSet.location + "\r\n";
    connection.body = answerSet.body;
    switch (answerSet.body) {
    case Body::Page:
        head += "Content-Length: " + QByteArray::number(answerSet.page.size()) + "\r\n";
        break;
    case Body::Endless:
        // More than MaxBodyBytes, so the client never sees the promised length arrive.
        head += "Content-Length: 200000000\r\n";
        break;
    case Body::EndlessChunked:
        head += "Transfer-Encoding: chunked\r\n";
        break;
    case Body::Drip:
        head += "Content-Length: 100000\r\n";
        break;
    }
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    switch (answerSet.body) {
    case Body::Page:
        socket->write(answerSet.page);
        bodyBytesSent_ += answerSet.page.size();
        // Closes only after the pending bytes have been written.
        socket->disconnectFromHost();
        break;
    case Body::Endless:
    case Body::EndlessChunked:
        // Each write that goes out asks for the next piece; the direct call below starts the
        // chain.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, &connection] { feed(connection); });
        feed(connection);
        break;
    case Body::Drip:
        connection.drip = std::make_unique<QTimer>();
        connect(connection.drip.get(), &QTimer::timeout, this, [this, &connection] { feed(connection); });
        connection.drip->start(dripIntervalMs_);
        break;
    }
}

void ReaderHttpServer::feed(Connection &connection) {
    // Writes more only once what was written has gone out: the server holds little, however long the
    // client keeps reading.
    constexpr qint64 Chunk = 16 * 1024;
    QTcpSocket *socket = connection.socket;
    const bool gone = !socket || socket->state() != QAbstractSocket::ConnectedState;
    // bodyBytesSent_ adds up over all connections, so the limit is one for the whole server.
    if (gone || bodyBytesSent_ > MaxBodyBytes) {
        if (connection.drip)
            connection.drip->stop();
        if (!gone)
            socket->abort();
        return;
    }
    // With at most one chunk pending before a write, no more than about two are ever queued.
    if (socket->bytesToWrite() > Chunk)
        return;
    const QByteArray data(connection.body == Body::Drip ? 1 : Chunk, 'x');
    // A chunk starts with its size in hexadecimal: 16384 bytes go out under "4000". The closing
    // chunk of size 0 is never sent, so the body has no end.
    if (connection.body == Body::EndlessChunked)
        socket->write(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
    else
        socket->write(data);
    // Counts body bytes when they are queued, without the chunk framing.
    bodyBytesSent_ += data.size();
}
