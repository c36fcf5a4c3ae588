#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <vector>

class QTcpSocket;

// A raw receipt printer on 127.0.0.1 for the tests: a server on a port of its own that takes one slip
// per connection and behaves as told:
//  - Records: reads every byte; a slip is what one connection brought, recorded when it closes.
//  - NeverReads: takes the connection and never reads, with a receive buffer as small as the system
//    allows, so that a slip of more than about a kilobyte fills the TCP window (a printer out of paper).
//  - ClosesMidSlip: reads `cutAfter` bytes, then resets the connection (a printer switched off).
// It runs on the thread's event loop.
class LoopbackPrinter : public QTcpServer {
    Q_OBJECT
public:
    enum class Behaviour { Records, NeverReads, ClosesMidSlip };

    explicit LoopbackPrinter(Behaviour behaviour = Behaviour::Records, int cutAfter = 64);
    ~LoopbackPrinter() override;

    quint16 port() const { return serverPort(); }
    // tcp://127.0.0.1:<port>
    QString address() const;
    // The slips whose connection ended, in the order they ended.
    const QList<QByteArray> &slips() const { return slips_; }
    int connections() const { return connections_; }
    // Bytes read on the connections still open or cut.
    qint64 bytesRead() const { return bytesRead_; }

signals:
    // A slip's connection ended (Records).
    void slipRecorded();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Behaviour behaviour_;
    int cutAfter_;
    QList<QByteArray> slips_;
    int connections_ = 0;
    qint64 bytesRead_ = 0;
    std::vector<qintptr> heldDescriptors_; // NeverReads: taken, never read, closed at the end
};

// A port on 127.0.0.1 where nothing listens: a printer that is off.
quint16 ClosedLoopbackPort();
