#include "reader/ResultBody.h"

#include <QCryptographicHash>
#include <QList>
#include <QStringConverter>

namespace {
constexpr char Codepage[] = "windows-1252";
constexpr char Missing = '?';
} // namespace

QByteArray Windows1252Bytes(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Character by character: the converter marks what the code page lacks with its own substitute, and
    // a character that needs a surrogate pair still becomes one '?'.
    for (const uint code : text.toUcs4()) {
        const char32_t c = code;
        QStringEncoder encoder(Codepage, QStringConverter::Flag::Stateless);
        const QByteArray one = encoder.encode(QString::fromUcs4(&c, 1));
        if (encoder.hasError() || one.size() != 1)
            bytes.append(Missing);
        else
            bytes.append(one);
    }
    return bytes;
}

QString Windows1252Text(const QString &text) {
    QStringDecoder decoder(Codepage, QStringConverter::Flag::Stateless);
    return decoder.decode(Windows1252Bytes(text));
}

QString Md5Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray ResultBodyBytes(const QString &login, const QString &password, const QString &number,
                           const std::vector<ResultPunch> &punches) {
    QString body = QStringLiteral("Login=") + login + QStringLiteral("&Password=") + password +
                   QStringLiteral("&Number=") + number;
    for (const ResultPunch &punch : punches)
        body += QLatin1Char('&') + punch.station + QLatin1Char('=') + punch.time;
    return Windows1252Bytes(body);
}

QByteArray SignedBody(const QByteArray &body) {
    return body + "&MD5=" + Md5Hex(body).toLatin1();
}
