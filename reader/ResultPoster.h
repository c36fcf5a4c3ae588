#pragma once

#include "model/ShownPage.h"
#include "reader/PostResult.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class PostTransfer;

// Posts a signed reader result to the web host and shows the host's reply page, or a short page that
// says why the post failed, in the reader page's reply view. Posts run on their own: a newer post never
// aborts an earlier one. The view shows the page of the newest post only; an older post that ends later
// reports its outcome but leaves the view alone.
class ResultPoster : public QObject {
    Q_OBJECT
public:
    // A post still under way this long after it started is given up, however the host trickles.
    static constexpr int DefaultDeadlineMs = 30000;

    // Where the pages go: the reader page's reply view.
    using PageDisplay = std::function<void(const ShownPage &)>;

    explicit ResultPoster(PageDisplay display, QObject *parent = nullptr);
    ~ResultPoster() override;

    int deadline() const { return deadlineMs_; }
    void setDeadline(int milliseconds) { deadlineMs_ = milliseconds; }

    // Starts an HTTP POST of exactly `body` as application/x-www-form-urlencoded to `urlText` and
    // returns at once with the post's id; postFinished follows once for that id. Only http and https
    // addresses naming a host are posted to: any other text shows an error page, sends nothing, emits
    // postFinished(0, BadAddress) before returning and gives 0.
    quint64 post(const QString &urlText, const QByteArray &body);

    // Posts started and not yet finished.
    int postsUnderWay() const { return static_cast<int>(underWay_.size()); }
    // Bytes of reply bodies held now by the posts under way.
    qsizetype replyBytesHeld() const;

signals:
    void postFinished(quint64 postId, const PostResult &result);

private:
    void finished(quint64 postId);
    void showPage(const QString &html);

    PageDisplay display_;
    int deadlineMs_ = DefaultDeadlineMs;
    quint64 lastId_ = 0;
    quint64 newest_ = 0;                         // the post whose page the view is for; 0 after a bad address
    std::map<quint64, PostTransfer *> underWay_; // children of the poster
};
