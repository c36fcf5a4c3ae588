#include "app/DataFolderOption.h"

#include "storage/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryFile>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Whether --data-dir is given; `value` gets the folder of the last one, empty when it names none.
bool findOption(const QStringList &arguments, QString &value) {
    bool given = false;
    const QString withValue = DataDirOption + QLatin1Char('=');
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(withValue)) {
            given = true;
            value = arguments[i].mid(withValue.size());
        } else if (arguments[i] == DataDirOption) {
            given = true;
            const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"));
            value = hasValue ? arguments[++i] : QString();
        }
    }
    return given;
}

// A window program started from the desktop on Windows has no console and no standard error to read.
bool messageNeedsABox() {
#ifdef Q_OS_WIN
    if (GetConsoleWindow())
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    return !(startup.dwFlags & STARTF_USESTDHANDLES);
#else
    return false;
#endif
}

void tell(const QString &message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::fflush(stderr);
    if (messageNeedsABox())
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

} // namespace

DataFolderChoice ChooseDataFolder(const QStringList &arguments) {
    QString value;
    if (!findOption(arguments, value))
        return {};
    if (value.isEmpty())
        return {QString(), QStringLiteral("%1 needs a folder: %1 FOLDER").arg(DataDirOption)};
    const QString folder = QDir::cleanPath(QFileInfo(value).absoluteFilePath());
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(folder))
        return {folder, QStringLiteral("The data folder %1 cannot be created.").arg(shown)};
    // Only a file written there tells (permissions, a read-only medium, a full disk).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    if (!probe.open() || probe.write("k7", 2) != 2 || !probe.flush())
        return {folder, QStringLiteral("The data folder %1 cannot be written.").arg(shown)};
    return {folder, QString()};
}

int UseDataFolderOption(const QStringList &arguments) {
    const DataFolderChoice choice = ChooseDataFolder(arguments);
    if (!choice.problem.isEmpty()) {
        tell(choice.problem);
        return DataDirRefused;
    }
    Database::setDataFolder(choice.folder);
    return 0;
}
