#pragma once

#include "reader/PostResult.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// One HTTP POST of a result, within bounds that no host can stretch: a total deadline, a reply body
// read up to MaxReplyBytes, and redirects followed only to the scheme, host and port that were named.
// Each transfer has its own network access and so its own connection: posts that a host holds open
// cannot queue a later one behind them.
class PostTransfer : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype MaxReplyBytes = 1024 * 1024;
    // What the HTTP layer may read ahead of the reply body taken so far.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;

    PostTransfer(const QUrl &url, const QByteArray &body, int deadlineMs, QObject *parent = nullptr);
    ~PostTransfer() override;

    const QUrl &url() const { return url_; }
    // Valid once finished.
    const PostResult &result() const { return result_; }
    // The reply body as read, at most MaxReplyBytes; replyCut() tells that more came.
    const QByteArray &replyBody() const { return replyBody_; }
    bool replyCut() const { return replyCut_; }
    QByteArray contentType() const { return contentType_; }
    // Bytes of the reply held now: read into the body, and waiting in the reply to be read.
    qsizetype bytesHeld() const;

signals:
    void finished();

private:
    void readReply();
    void redirected(const QUrl &target);
    void replyFinished();
    // Ends the transfer with `result`, aborting what is still under way.
    void end(PostResult result);
    int httpStatus() const;

    QNetworkAccessManager network_;
    QNetworkReply *reply_ = nullptr; // owned by network_
    QTimer deadline_;
    QUrl url_;
    QByteArray replyBody_;
    QByteArray contentType_;
    bool replyCut_ = false;
    bool finished_ = false;
    PostResult result_{PostResult::Kind::NoConnection, 0, {}};
};
