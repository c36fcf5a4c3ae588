#include "support/ReaderHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {
constexpr QByteArrayView HeaderEnd = "\r\n\r\n";

// Parses the request line and header lines; false when the text is not a request head.
bool parseHead(const QByteArray &head, RecordedRequest &request) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3)
        return false;
    request.method = requestLine[0];
    request.path = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    return true;
}
} // namespace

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
    status_ = status;
    reason_ = reason;
    page_ = page;
    contentType_ = contentType;
}

void ReaderHttpServer::answerHeld() {
    for (const QPointer<QTcpSocket> &socket : held_)
        if (socket)
            answer(*socket);
    held_.clear();
}

quint16 ReaderHttpServer::closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void ReaderHttpServer::accept() {
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        ++accepted_;
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        Connection &ref = *connection;
        connections_.push_back(std::move(connection));
        connect(socket, &QTcpSocket::readyRead, this, [this, &ref] { readFrom(ref); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(ref);
    }
}

void ReaderHttpServer::readFrom(Connection &connection) {
    if (!connection.socket || connection.complete)
        return;
    connection.buffer += connection.socket->readAll();
    const qsizetype headEnd = connection.buffer.indexOf(HeaderEnd);
    if (headEnd < 0)
        return;
    RecordedRequest request;
    if (!parseHead(connection.buffer.left(headEnd), request))
        return;
    const qsizetype length = request.header("Content-Length").toLongLong();
    const qsizetype bodyStart = headEnd + HeaderEnd.size();
    if (connection.buffer.size() - bodyStart < length)
        return;
    request.body = connection.buffer.mid(bodyStart, length);
    connection.complete = true;
    requests_.push_back(std::move(request));
    switch (mode_) {
    case Mode::Answer:
        answer(*connection.socket);
        break;
    case Mode::Hold:
        held_.push_back(connection.socket);
        break;
    case Mode::Drop:
        connection.socket->abort();
        break;
    }
}

void ReaderHttpServer::answer(QTcpSocket &socket) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status_) + ' ' + reason_ + "\r\n";
    response += "Content-Type: " + contentType_ + "\r\n";
    response += "Content-Length: " + QByteArray::number(page_.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += page_;
    socket.write(response);
    socket.disconnectFromHost();
}
