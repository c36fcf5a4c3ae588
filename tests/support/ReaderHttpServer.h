#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <map>
#include <memory>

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
// with its exact body and answers it as set for its path (or by default): with a status and page, a
// redirect, a body that never ends or drips, or it holds the request without answering, or drops the
// connection without an answer. It runs on the thread's event loop.
class ReaderHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Answer, Hold, Drop };
    // The body after the head: the page, or an endless stream of bytes that ends only when the
    // client goes (Endless with a Content-Length of 200 MB, EndlessChunked in chunks), or a Drip of
    // one byte per drip interval.
    enum class Body { Page, Endless, EndlessChunked, Drip };

    struct Answer {
        Mode mode = Mode::Answer;
        int status = 200;
        QByteArray reason = "OK";
        QByteArray page = "<html><body><p>Result stored</p></body></html>";
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray location; // sent as Location when not empty
        Body body = Body::Page;
    };

    ReaderHttpServer();
    ~ReaderHttpServer() override;

    bool listening() const { return server_.isListening(); }
    quint16 port() const { return port_; }
    // http://127.0.0.1:<port><path>
    QString url(const QString &path = QStringLiteral("/result")) const;

    void setMode(Mode mode) { answer_.mode = mode; }
    void setAnswer(int status, const QByteArray &reason, const QByteArray &page,
                   const QByteArray &contentType = "text/html; charset=utf-8");
    // The host goes down: connections to its port are refused until it listens again on the same port.
    void stopListening() { server_.close(); }
    bool listenAgain();
    void setBody(Body body) { answer_.body = body; }
    // How requests for `path` are answered, instead of the default.
    void setAnswerFor(const QByteArray &path, const Answer &answer) { answers_[path] = answer; }
    // How requests whose body holds `part` are answered, before any answer by path.
    void setAnswerForBody(const QByteArray &part, const Answer &answer) { bodyAnswers_[part] = answer; }
    void setDripInterval(int milliseconds) { dripIntervalMs_ = milliseconds; }
    // Each answer goes this many milliseconds after its request has come, as from a host that works on it.
    void setLatency(int milliseconds) { latencyMs_ = milliseconds; }
    // Every `n`th request (0: none) is answered with `failure`, whatever its path.
    void setFailEvery(int n, const Answer &failure) {
        failEvery_ = static_cast<std::size_t>(n);
        failure_ = failure;
    }
    // Answers every request held so far with the default answer set now.
    void answerHeld();

    const std::vector<RecordedRequest> &requests() const { return requests_; }
    int connectionsAccepted() const { return accepted_; }
    // Connections accepted and not yet closed by either side.
    int connectionsOpen() const;
    // Bytes of response bodies written so far.
    qint64 bodyBytesSent() const { return bodyBytesSent_; }

    // A port on 127.0.0.1 where nothing listens: a connection to it is refused.
    static quint16 closedPort();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool complete = false;
        Body body = Body::Page;
        std::unique_ptr<QTimer> drip;
    };
    void accept();
    void readFrom(Connection &connection);
    void answer(Connection &connection, const Answer &answer);
    void feed(Connection &connection);

    QTcpServer server_;
    quint16 port_ = 0;
    Answer answer_;
    std::map<QByteArray, Answer> answers_;
    std::map<QByteArray, Answer> bodyAnswers_;
    int dripIntervalMs_ = 1000;
    int latencyMs_ = 0;
    std::size_t failEvery_ = 0;
    Answer failure_;
    std::vector<RecordedRequest> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<Connection *> held_;
    int accepted_ = 0;
    qint64 bodyBytesSent_ = 0;
};
