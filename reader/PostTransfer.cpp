#include "reader/PostTransfer.h"

#include "model/Wording.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QByteArray FormContentType = QByteArrayLiteral("application/x-www-form-urlencoded");

bool sameOrigin(const QUrl &a, const QUrl &b) {
    const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

QString statusText(const QNetworkReply &reply, int status) {
    const QString phrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return phrase.isEmpty() ? QString::number(status) : QStringLiteral("%1 %2").arg(status).arg(phrase);
}

// Why a transfer that ended without an HTTP status failed.
QString connectionFailure(const QNetworkReply &reply, Wording wording) {
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return wording.translate("Reader", "The host refused the connection.");
    case QNetworkReply::HostNotFoundError:
        return wording.translate("Reader", "The host was not found.");
    case QNetworkReply::RemoteHostClosedError:
        return wording.translate("Reader", "The host closed the connection without an answer.");
    default:
        return reply.errorString();
    }
}

// How a transfer ended, its reason worded in English for the journal and for the screen.
template <typename Reason>
PostResult worded(PostResult::Kind kind, int status, Reason reason) {
    return {kind, status, reason(Wording::kept()), reason(Wording::shown())};
}

} // namespace

PostTransfer::PostTransfer(const QUrl &url, const QByteArray &body, int deadlineMs, QObject *parent)
    : QObject(parent), url_(url) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, FormContentType);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    reply_ = network_.post(request, body);
    // Qt's HTTP layer reads ahead on its own thread and queues what it read for this one: without a
    // bound, a host that streams fast piles up gigabytes there, and this thread spends seconds taking
    // them, before the body's limit is seen here. With one, that thread stops reading from the
    // connection until this side has taken what it holds. The bound is lost if set before the request
    // has started there, which Qt does at the next turn of the event loop: it is set right after that,
    // before the host's answer can arrive.
    QMetaObject::invokeMethod(
        this, [this] { reply_->setReadBufferSize(ReadAheadBytes); }, Qt::QueuedConnection);
    connect(reply_, &QNetworkReply::readyRead, this, &PostTransfer::readReply);
    connect(reply_, &QNetworkReply::redirected, this, &PostTransfer::redirected);
    connect(reply_, &QNetworkReply::finished, this, &PostTransfer::replyFinished);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        end(worded(PostResult::Kind::TimedOut, httpStatus(), [](Wording wording) {
            return wording.translate("Reader", "The host did not answer in time.");
        }));
    });
    deadline_.start(deadlineMs);
}

PostTransfer::~PostTransfer() {
    if (reply_ && !reply_->isFinished()) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

qsizetype PostTransfer::bytesHeld() const {
    return replyBody_.size() + (reply_ && !finished_ ? reply_->bytesAvailable() : 0);
}

int PostTransfer::httpStatus() const {
    return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void PostTransfer::readReply() {
    while (!finished_ && reply_->bytesAvailable() > 0) {
        // One byte past the limit tells that the body is too large.
        replyBody_ += reply_->read(MaxReplyBytes + 1 - replyBody_.size());
        if (replyBody_.size() <= MaxReplyBytes)
            continue;
        replyBody_.truncate(MaxReplyBytes);
        replyCut_ = true;
        const int status = httpStatus();
        if (status >= 200 && status < 300) {
            end(worded(PostResult::Kind::Delivered, status, [&](Wording wording) {
                return wording
                    .translate("Reader", "The host answered HTTP %1 with a reply page larger than 1 MiB.")
                    .arg(statusText(*reply_, status));
            }));
        } else {
            end(worded(PostResult::Kind::TooLarge, status, [](Wording wording) {
                return wording.translate("Reader", "The host's reply was larger than 1 MiB.");
            }));
        }
    }
}

void PostTransfer::redirected(const QUrl &target) {
    if (sameOrigin(url_, target)) {
        emit reply_->redirectAllowed();
        return;
    }
    end(worded(PostResult::Kind::RedirectRefused, httpStatus(), [&target](Wording wording) {
        return wording
            .translate("Reader", "The host sent the result on to another address (%1); it was not followed.")
            .arg(target.toDisplayString(QUrl::RemoveUserInfo));
    }));
}

void PostTransfer::replyFinished() {
    if (finished_)
        return;
    readReply();
    if (finished_)
        return;
    const int status = httpStatus();
    if (status < 200) {
        end(worded(PostResult::Kind::NoConnection, 0,
                   [this](Wording wording) { return connectionFailure(*reply_, wording); }));
        return;
    }
    const auto kind = status < 300 ? PostResult::Kind::Delivered : PostResult::Kind::HttpError;
    end(worded(kind, status, [&](Wording wording) {
        return wording.translate("Reader", "The host answered HTTP %1.").arg(statusText(*reply_, status));
    }));
}

void PostTransfer::end(PostResult result) {
    if (finished_)
        return;
    finished_ = true;
    result_ = std::move(result);
    contentType_ = reply_->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    deadline_.stop();
    reply_->disconnect(this);
    if (!reply_->isFinished())
        reply_->abort();
    emit finished();
}
