#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

// Where the event tests find their files: the federation's schema and examples beside the project
// (../shared/iof), and the hand-made course files in tests/data/event.
inline QString IofDir() {
    return QDir(QStringLiteral(K7_SOURCE_DIR)).absoluteFilePath(QStringLiteral("../shared/iof"));
}
inline QString IofExample(const QString &name) {
    return IofDir() + QStringLiteral("/examples/") + name;
}
inline QString EventDataFile(const QString &name) {
    return QStringLiteral(K7_SOURCE_DIR "/tests/data/event/") + name;
}

// xmllint's verdict on `path` against IOF.xsd: empty when the file validates, else what it said. The
// Windows build's tests run under Wine, where xmllint (a Linux program) cannot start; the Linux run of the
// same tests validates the same exports.
inline QString SchemaErrors(const QString &path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return QString();
#endif
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                              QStringLiteral("--schema"), IofDir() + QStringLiteral("/IOF.xsd"), path});
    if (!xmllint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run (package libxml2-utils): ") + xmllint.errorString();
    if (xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0)
        return QString();
    return QString::fromLocal8Bit(xmllint.readAllStandardError());
}
