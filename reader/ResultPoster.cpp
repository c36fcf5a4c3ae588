#include "reader/ResultPoster.h"

#include "reader/ResultBody.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>

namespace {

const QByteArray FormContentType = QByteArrayLiteral("application/x-www-form-urlencoded");

bool isWebAddress(const QUrl &url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString errorPage(const QString &reason, const QUrl &url) {
    return QStringLiteral("<html><body><h2>The result could not be sent</h2><p>%1</p><p>%2</p></body></html>")
        .arg(reason.toHtmlEscaped(), url.toDisplayString(QUrl::RemoveUserInfo).toHtmlEscaped());
}

// Why a post failed, in the words of the error page.
QString failureReason(const QNetworkReply &reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        return QStringLiteral("The host answered HTTP %1 %2.")
            .arg(status)
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("The host refused the connection.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The host was not found.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("The host closed the connection without an answer.");
    // Posts are never aborted here: a cancelled one ran into the transfer time-out.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("The host did not answer in time.");
    default:
        return reply.errorString();
    }
}

// The reply page as text: the charset of its content type, else what the page itself declares (UTF-8
// when it declares nothing).
QString replyPage(const QNetworkReply &reply, const QByteArray &body) {
    const QString contentType = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    const qsizetype at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        QString name = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        name.remove(QLatin1Char('"'));
        if (name.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
            return Windows1252Decode(body);
        QStringDecoder decoder(name.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    return decoder.decode(body);
}

} // namespace

ResultPoster::ResultPoster(QNetworkAccessManager &network, QTextBrowser &view, QObject *parent)
    : QObject(parent), network_(network), view_(&view) {}

bool ResultPoster::post(const QString &urlText, const QByteArray &body) {
    const QUrl url(urlText);
    if (!isWebAddress(url)) {
        showPage(errorPage(
            QStringLiteral("Only http and https addresses that name a host can take a result."), url));
        return false;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, FormContentType);
    request.setTransferTimeout(transferTimeoutMs_);
    QNetworkReply *reply = network_.post(request, body);
    ++underWay_;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    return true;
}

void ResultPoster::finished(QNetworkReply *reply) {
    --underWay_;
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError)
        showPage(replyPage(*reply, reply->readAll()));
    else
        showPage(errorPage(failureReason(*reply), reply->url()));
}

void ResultPoster::showPage(const QString &html) {
    if (view_)
        view_->setHtml(html);
}
