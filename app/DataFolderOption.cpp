/*
 * Turns the folder option into an absolute folder, proves it usable by creating it and writing a
 * file into it, and only then hands it to the database.
 */
#include "app/DataFolderOption.h"

#include "app/CommandLine.h"
#include "storage/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

DataFolderChoice ChooseDataFolder(const CommandLine &commandLine) {
    if (!commandLine.isSet(DataDirOption))
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(commandLine.value(DataDirOption)).absoluteFilePath());
    const QString shown = QDir::toNativeSeparators(folder);
    // mkpath also succeeds when the folder is already there, so a second start with the same
    // option passes.
    if (!QDir().mkpath(folder))
        return {folder, QStringLiteral("The data folder %1 cannot be created.").arg(shown)};
    // Only a file written there tells (permissions, a read-only medium, a full disk).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    // Without the flush the two bytes could stay in Qt's buffer and a full disk would go unnoticed
    // here.
    if (!probe.open() || probe.write("k7", 2) != 2 || !probe.flush())
        return {folder, QStringLiteral("The data folder %1 cannot be written.").arg(shown)};
    return {folder, QString()};
}

int UseDataFolderOption(const CommandLine &commandLine) {
    const DataFolderChoice choice = ChooseDataFolder(commandLine);
    if (!choice.problem.isEmpty()) {
        Tell(choice.problem, Told::Refusal);
        return DataDirRefused;
    }
    Database::setDataFolder(choice.folder);
    return 0;
}
