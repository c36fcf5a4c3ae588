/*
 * Takes raw slips over TCP in one of three ways, chosen in incomingConnection. A connection that
 * is never read stays a bare descriptor until the destructor closes it. The other two ways wrap it
 * in a socket whose read and disconnect handlers collect into one shared buffer, which lives as
 * long as those handlers do.
 */
#include "support/LoopbackPrinter.h"

#include <QTcpSocket>

#include <memory>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

// A listening socket on 127.0.0.1 whose connections get the smallest receive buffer the system allows,
// set before listen() so that the window the connections offer stays as small.
qintptr smallWindowListener() {
#ifdef Q_OS_WIN
    return -1;
#else
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int smallest = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    // The port stays 0, so bind() lets the system pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#endif
}

void closeDescriptor(qintptr descriptor) {
#ifdef Q_OS_WIN
    ::closesocket(SOCKET(descriptor));
#else
    ::close(int(descriptor));
#endif
}

} // namespace

LoopbackPrinter::LoopbackPrinter(Behaviour behaviour, int cutAfter) : behaviour_(behaviour), cutAfter_(cutAfter) {
    // Records needs no small window. Its -1 leads to the ordinary listen() below, as does a
    // failure to make or adopt the small socket.
    const qintptr small = behaviour == Behaviour::Records ? -1 : smallWindowListener();
    if (small < 0 || !setSocketDescriptor(small))
        listen(QHostAddress::LocalHost);
}

LoopbackPrinter::~LoopbackPrinter() {
    for (qintptr descriptor : heldDescriptors_)
        closeDescriptor(descriptor);
}

QString LoopbackPrinter::address() const {
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port());
}

void LoopbackPrinter::incomingConnection(qintptr descriptor) {
    ++connections_;
    if (behaviour_ == Behaviour::NeverReads) {
        // A QTcpSocket would drain the system's buffer from the event loop by itself, so the
        // window would never fill.
        heldDescriptors_.push_back(descriptor);
        return;
    }
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    // Bounds what one read can bring: with cutAfter 64, a slip that stands at 40 bytes takes at
    // most 64 more before it is cut.
    if (behaviour_ == Behaviour::ClosesMidSlip)
        socket->setReadBufferSize(cutAfter_);
    auto slip = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, slip] {
        const QByteArray bytes = socket->readAll();
        slip->append(bytes);
        bytesRead_ += bytes.size();
        if (behaviour_ == Behaviour::ClosesMidSlip && slip->size() >= cutAfter_) {
            socket->abort();
            socket->deleteLater();
        }
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, slip] {
        // After abort() the socket is already closed here; only a connection the client ended can
        // have a rest to read. That rest is not added to bytesRead_.
        if (socket->isOpen())
            slip->append(socket->readAll());
        if (behaviour_ == Behaviour::Records) {
            slips_.append(*slip);
            emit slipRecorded();
        }
        socket->deleteLater();
    });
}

quint16 ClosedLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Has to be read before close(), after which serverPort() gives 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
