/*
 * Posts result bodies to web addresses and shows how the newest post ended. Each accepted post
 * gets a rising id and a transfer of its own, kept in a map until it finishes, so several can be
 * under way at once. Every ending is announced through postFinished, but only the newest post may
 * change the displayed page, which is either the host's reply or a short note built here.
 */
#include "reader/ResultPoster.h"

#include "reader/PostTransfer.h"
#include "reader/ReplyPage.h"
#include "reader/ResultBody.h"

#include "model/Wording.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUrl>

namespace {

bool isWebAddress(const QUrl &url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The heading goes in as it stands, so callers pass plain text without markup. User info is cut
// from the address to keep a login or password off the page. The single arg() call fills all
// places in one pass, so a "%20" in the address is not taken for a place marker.
QString notePage(const QString &heading, const QString &reason, const QUrl &url) {
    return QStringLiteral("<html><body><h2>%1</h2><p>%2</p><p>%3</p></body></html>")
        .arg(heading, reason.toHtmlEscaped(), url.toDisplayString(QUrl::RemoveUserInfo).toHtmlEscaped());
}

QString errorPage(const QString &reason, const QUrl &url) {
    return notePage(QCoreApplication::translate("Reader", "The result could not be sent"), reason, url);
}

// The reply page as text: the charset of its content type, else what the page itself declares (UTF-8
// when it declares nothing).
QString replyPage(const QByteArray &contentType, const QByteArray &body) {
    const QString type = QString::fromLatin1(contentType);
    const qsizetype at = type.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        // For `text/html; charset="utf-8"; x=1` this takes what follows the 8 characters of
        // "charset=", stops at the next semicolon and drops the quotes, leaving utf-8.
        QString name = type.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        name.remove(QLatin1Char('"'));
        if (name.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
            return Windows1252Decode(body);
        QStringDecoder decoder(name.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    // Also reached when the header names a charset that QStringDecoder does not know.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    return decoder.decode(body);
}

// The page that tells how a transfer ended, when the host's own page is not the one to show.
QString notePageFor(const PostTransfer &transfer) {
    const PostResult &result = transfer.result();
    if (result.kind == PostResult::Kind::Delivered)
        return notePage(QCoreApplication::translate("Reader", "The result was sent"), result.shownReason,
                        transfer.url());
    return errorPage(result.shownReason, transfer.url());
}

} // namespace

ResultPoster::ResultPoster(PageDisplay display, QObject *parent) : QObject(parent), display_(std::move(display)) {}

ResultPoster::~ResultPoster() = default;

quint64 ResultPoster::post(const QString &urlText, const QByteArray &body) {
    const QUrl url(urlText);
    if (!isWebAddress(url)) {
        // No post has id 0, so an older transfer still under way can no longer replace the error
        // page when it ends.
        newest_ = 0;
        const auto reason = [](Wording wording) {
            return wording.translate("Reader",
                                     "Only http and https addresses that name a host can take a result.");
        };
        const PostResult result{PostResult::Kind::BadAddress, 0, reason(Wording::kept()),
                                reason(Wording::shown())};
        showPage(errorPage(result.shownReason, url));
        // Emitted before post() returns: listeners hear of the refusal before the caller has the
        // 0.
        emit postFinished(0, result);
        return 0;
    }
    const quint64 id = ++lastId_;
    newest_ = id;
    auto *transfer = new PostTransfer(url, body, deadlineMs_, this);
    underWay_[id] = transfer;
    connect(transfer, &PostTransfer::finished, this, [this, id] { finished(id); });
    return id;
}

qsizetype ResultPoster::replyBytesHeld() const {
    qsizetype bytes = 0;
    for (const auto &[id, transfer] : underWay_)
        bytes += transfer->bytesHeld();
    return bytes;
}

void ResultPoster::finished(quint64 postId) {
    const auto at = underWay_.find(postId);
    if (at == underWay_.end())
        return;
    PostTransfer *transfer = at->second;
    // Taken out before the signal below, so a listener that calls replyBytesHeld() no longer
    // counts this transfer.
    underWay_.erase(at);
    // The transfer is still emitting its own signal, so it must outlive this call; its result and
    // reply stay readable below.
    transfer->deleteLater();
    if (postId == newest_ && display_) {
        // A delivered result whose reply was cut gets the note page, not half of the host's page.
        if (transfer->result().kind == PostResult::Kind::Delivered && !transfer->replyCut())
            display_(ReplyPageToShow(replyPage(transfer->contentType(), transfer->replyBody())));
        else
            showPage(notePageFor(*transfer));
    }
    // Comes last because a listener may post again at once, which changes newest_.
    emit postFinished(postId, transfer->result());
}

void ResultPoster::showPage(const QString &html) {
    if (display_)
        display_({html, true});
}
