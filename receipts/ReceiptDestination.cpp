/*
 * Turns the one-line text of a destination into a kind, target and port, and back again. Parsing
 * tries the explicit prefixes first, then judges by the shape of the text, and takes what is left
 * for a system printer's name. An accepted target leaves through destination(), a bad one through
 * refused(), which pairs an Off destination with the reason. text() writes the prefixed form for
 * every kind but Off, so reading it back does not depend on the guesses.
 */
#include "receipts/ReceiptDestination.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

using Kind = ReceiptDestination::Kind;

// No destination, and why not.
ParsedDestination refused(const QString &problem) {
    return {{}, problem};
}

// A target of blanks alone is refused, so "pdf:" with nothing after it does not count as a folder.
// The target itself is kept untrimmed: "printer: Till" names a printer whose name starts with a
// space.
ParsedDestination destination(Kind kind, const QString &target, quint16 port = ReceiptDestination::RawPort) {
    if (target.trimmed().isEmpty())
        return refused(QCoreApplication::translate("Receipt", "nothing follows the kind of destination"));
    return {{kind, target, port}, QString()};
}

ParsedDestination network(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return refused(
            QCoreApplication::translate("Receipt", "%1 is not a network printer's address (tcp://host:port)")
                .arg(text));
    if (!url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")) ||
        url.hasQuery() || url.hasFragment())
        return refused(QCoreApplication::translate(
            "Receipt", "a network printer's address is tcp://host:port and nothing more"));
    // The port stays an int until it is checked; narrowed to quint16 first, 65536 would wrap to 0.
    const int port = url.port(ReceiptDestination::RawPort);
    if (port <= 0 || port > 65535)
        return refused(
            QCoreApplication::translate("Receipt", "the port of %1 is not one from 1 to 65535").arg(text));
    return destination(Kind::Network, url.host(), quint16(port));
}

bool endsWithSeparator(const QString &path) {
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

// Any forward slash makes a path, so a system printer named "Office/Till" has to be written as
// "printer:Office/Till".
bool looksLikePath(const QString &text) {
    return QDir::isAbsolutePath(text) || text.startsWith(QLatin1String("./")) ||
           text.startsWith(QLatin1String(".\\")) || text.contains(QLatin1Char('/'));
}

} // namespace

// Empty text and "off" give an Off destination with an empty problem, while refused text gives Off
// with a reason, so the problem tells the two apart.
ParsedDestination ParseReceiptDestination(const QString &raw) {
    const QString text = raw.trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return {};
    const auto prefixed = [&text](const char *prefix) { return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
    if (prefixed("tcp://"))
        return network(text);
    if (prefixed("pdf:"))
        return destination(Kind::PdfFolder, text.mid(4));
    if (prefixed("device:"))
        return destination(Kind::Device, text.mid(7));
    if (prefixed("printer:"))
        return destination(Kind::SystemPrinter, text.mid(8));
    if (prefixed("raw:"))
        return destination(Kind::SpoolerRaw, text.mid(4));
    if (text.contains(QLatin1String("://")))
        return refused(
            QCoreApplication::translate("Receipt", "%1: only tcp:// addresses are printers").arg(text));
    // Asked before looksLikePath(), which would claim "/srv/slips/" as a device. The answer
    // depends on the disk: the same path without a trailing separator is a folder only if that
    // folder exists now.
    if (QFileInfo(text).isDir() || endsWithSeparator(text))
        return destination(Kind::PdfFolder, text);
    if (looksLikePath(text) || text.startsWith(QLatin1String("\\\\.\\")))
        return destination(Kind::Device, text);
    return destination(Kind::SystemPrinter, text);
}

QString ReceiptDestination::text() const {
    switch (kind) {
    case Kind::Off:
        return QString();
    case Kind::Network: {
        const QString host = target.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(target) : target;
        return QStringLiteral("tcp://%1:%2").arg(host).arg(port);
    }
    case Kind::Device:
        return QStringLiteral("device:") + target;
    case Kind::PdfFolder:
        return QStringLiteral("pdf:") + target;
    case Kind::SystemPrinter:
        return QStringLiteral("printer:") + target;
    case Kind::SpoolerRaw:
        return QStringLiteral("raw:") + target;
    }
    return QString();
}

QString ReceiptDestination::description() const {
    switch (kind) {
    case Kind::Off:
        return QCoreApplication::translate("Receipt", "no receipt printer");
    case Kind::Network:
        return QCoreApplication::translate("Receipt", "network printer %1:%2").arg(target).arg(port);
    case Kind::Device:
        return QCoreApplication::translate("Receipt", "printer device %1")
            .arg(QDir::toNativeSeparators(target));
    case Kind::PdfFolder:
        return QCoreApplication::translate("Receipt", "PDF files in %1")
            .arg(QDir::toNativeSeparators(target));
    case Kind::SystemPrinter:
        return QCoreApplication::translate("Receipt", "printer \"%1\"").arg(target);
    case Kind::SpoolerRaw:
        return QCoreApplication::translate("Receipt", "printer \"%1\" (raw)").arg(target);
    }
    return QString();
}
