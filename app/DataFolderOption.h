#pragma once

#include <QString>

class CommandLine;

// --data-dir DIR (or --data-dir=DIR): everything the program keeps, its local database and its
// single-instance lock, goes into DIR instead of the user's application-data folder, for instance on a
// USB stick. DIR is made when missing.
inline const QString DataDirOption = QStringLiteral("--data-dir");
// The exit code of a start whose data folder cannot be made or written.
constexpr int DataDirRefused = 2;

struct DataFolderChoice {
    QString folder;  // the folder given, absolute; empty: the application-data folder
    QString problem; // why it cannot be used, in words for the user; empty when it can
};

// Reads the option from the command line and makes the folder ready (made, and writable).
DataFolderChoice ChooseDataFolder(const CommandLine &commandLine);

// Sets the data folder from the command line. When it cannot be used, says why (see Tell) and returns
// DataDirRefused; else 0.
int UseDataFolderOption(const CommandLine &commandLine);
