#pragma once

#include <QFile>
#include <QTemporaryDir>

// What a Qt program needs to run without a display: the offscreen platform (unless one is chosen) and a
// private runtime folder, for as long as the object lives. Create it before the application object.
// The program's data folder (its local database) is a private one too, so a run never meets the
// user's results or another test's.
class HeadlessEnvironment {
public:
    HeadlessEnvironment() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QFile::setPermissions(runtimeDir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dataDir_.path().toLocal8Bit());
    }

private:
    QTemporaryDir runtimeDir_;
    QTemporaryDir dataDir_;
};
