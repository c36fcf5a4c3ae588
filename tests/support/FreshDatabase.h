#pragma once

#include "storage/Database.h"

#include <QFile>

// Removes the program's local database at its default place, so that a window made next starts on an
// empty one, also when the tests of a program share a process (and so a data folder).
inline void RemoveDefaultDatabase() {
    for (const char *suffix : {"", "-wal", "-shm", ".lock"})
        QFile::remove(Database::defaultFilePath() + QLatin1String(suffix));
}
