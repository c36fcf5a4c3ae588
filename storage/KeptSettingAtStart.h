#pragma once

#include <QString>

// A kept setting read before the program opens its database for good (read-only, nothing made or
// locked): empty when there is no database, no such setting or it cannot be read.
QString KeptSettingAtStart(const QString &databaseFile, const QString &name);
