#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <vector>

class QTcpSocket;

// One HTTP request as the server received it.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent, names as sent
    QByteArray body;                              // exactly the bytes of the body

    // The value of a header, by case-insensitive name; empty when it was not sent.
    QByteArray header(const QByteArray &name) const;
    int headerCount(const QByteArray &name) const;
};

// A small HTTP/1.1 server on 127.0.0.1 for the tests of the result posting. It records each request
// with its exact body and answers it with the status and page set, or, on request, holds it without
// answering, or drops the connection without an answer. It runs on the thread's event loop.
class ReaderHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Answer, Hold, Drop };

    ReaderHttpServer();
    ~ReaderHttpServer() override;

    bool listening() const { return server_.isListening(); }
    quint16 port() const { return port_; }
    // http://127.0.0.1:<port><path>
    QString url(const QString &path = QStringLiteral("/result")) const;

    void setMode(Mode mode) { mode_ = mode; }
    void setAnswer(int status, const QByteArray &reason, const QByteArray &page,
                   const QByteArray &contentType = "text/html; charset=utf-8");
    // The host goes down: connections to its port are refused until it listens again on the same port.
    void stopListening() { server_.close(); }
    bool listenAgain();
    // Answers every request held so far with the answer set now.
    void answerHeld();

    const std::vector<RecordedRequest> &requests() const { return requests_; }
    int connectionsAccepted() const { return accepted_; }

    // A port on 127.0.0.1 where nothing listens: a connection to it is refused.
    static quint16 closedPort();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool complete = false;
    };
    void accept();
    void readFrom(Connection &connection);
    void answer(QTcpSocket &socket);

    QTcpServer server_;
    quint16 port_ = 0;
    Mode mode_ = Mode::Answer;
    int status_ = 200;
    QByteArray reason_ = "OK";
    QByteArray page_ = "<html><body><p>Result stored</p></body></html>";
    QByteArray contentType_ = "text/html; charset=utf-8";
    std::vector<RecordedRequest> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<QPointer<QTcpSocket>> held_;
    int accepted_ = 0;
};
