#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

// Posts a signed reader result to the web host and shows the host's reply page, or a short error page
// when the post fails, in the reader page's reply view. Posts run on their own: a newer post never
// aborts an earlier one, and each reply is shown when it finishes, so the view holds the last one to
// finish.
class ResultPoster : public QObject {
    Q_OBJECT
public:
    // A post that exchanges no data for this long is given up.
    static constexpr int DefaultTransferTimeoutMs = 30000;

    ResultPoster(QNetworkAccessManager &network, QTextBrowser &view, QObject *parent = nullptr);

    int transferTimeout() const { return transferTimeoutMs_; }
    void setTransferTimeout(int milliseconds) { transferTimeoutMs_ = milliseconds; }

    // Starts an HTTP POST of exactly `body` as application/x-www-form-urlencoded to `urlText` and
    // returns at once. Only http and https addresses are posted to; any other text shows an error
    // page, sends nothing and gives false.
    bool post(const QString &urlText, const QByteArray &body);

    // Posts started and not yet finished.
    int postsUnderWay() const { return underWay_; }

private:
    void finished(QNetworkReply *reply);
    void showPage(const QString &html);

    QNetworkAccessManager &network_;
    QPointer<QTextBrowser> view_;
    int transferTimeoutMs_ = DefaultTransferTimeoutMs;
    int underWay_ = 0;
};
