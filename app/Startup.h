#pragma once

#include "app/Application.h"
#include "app/CommandLine.h"

#include <functional>

class TForm1;

// Start-up of the program: the application object, its command line (app/CommandLine.h), the main
// window, the hidden countdown window and the event loop until the main window is closed. A command line
// refused, --help and --version end the program before any window, database or lock is made.
// `withMainWindow` runs once the main window is shown (the trainer opens its station window there).
// `program` names the program's data folder and the options it takes. While a copy runs for that folder,
// a second start brings its window forward and returns 0 at once.
// With the option --full-screen the main window shows full screen (kiosks, small tablets); with
// --data-dir DIR the program keeps its data in DIR (app/DataFolderOption.h).
inline const QString FullScreenOption = QStringLiteral("--full-screen");
inline const QString LanguageOption = QStringLiteral("--language");
// With --receipt-printer DEST the receipts go to DEST for this run (receipts/ReceiptDestination.h).
inline const QString ReceiptPrinterOption = QStringLiteral("--receipt-printer");

int RunProgram(int &argc, char **argv, const std::function<void(TForm1 &)> &withMainWindow = {},
               Program program = Program::Manager);

// The manager's main: an event command runs without a window (app/EventCommandLine.h); any other
// command line starts the program.
int RunManager(int &argc, char **argv);
