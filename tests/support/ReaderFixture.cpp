#include "support/ReaderFixture.h"

#include "app/StringGrid.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

void ReaderFixture::SetUp() {
    WindowFixture::SetUp();
    ASSERT_TRUE(server.listening());
    form->ERhost->setText(server.url());
    form->ERlogin->setText(QStringLiteral("club"));
    form->ERpassword->setText(QString());
}

void ReaderFixture::listPunches(const std::vector<std::pair<QString, QString>> &punches) {
    int row = 1;
    for (const auto &[station, time] : punches) {
        form->ERsg->setCells(0, row, station);
        form->ERsg->setCells(1, row, time);
        ++row;
    }
}

bool ReaderFixture::waitForRequests(std::size_t count, int timeoutMs) {
    return QTest::qWaitFor([&] { return server.requests().size() >= count; }, timeoutMs);
}

bool ReaderFixture::waitForPage(const QString &text, int timeoutMs) {
    return QTest::qWaitFor([&] { return page().contains(text); }, timeoutMs);
}

QString ReaderFixture::page() const {
    return form->CppWebBrowser1->toPlainText();
}

bool ReaderFixture::digestMatches(const QByteArray &body) {
    const qsizetype at = body.lastIndexOf("&MD5=");
    if (at < 0)
        return false;
    const QByteArray digest = body.mid(at + 5);
    return digest.size() == 32 &&
           digest == QCryptographicHash::hash(body.left(at), QCryptographicHash::Md5).toHex();
}
