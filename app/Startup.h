#pragma once

#include "app/Application.h"

#include <functional>

class TForm1;

// Start-up of the program: the application object, the main window, the hidden countdown window and
// the event loop until the main window is closed. `withMainWindow` runs once the main window is shown
// (the trainer opens its station window there). `dataName` names the program's data folder. While a copy
// runs for that folder, a second start brings its window forward and returns 0 at once.
// With the option --full-screen the main window shows full screen (kiosks, small tablets); with
// --data-dir DIR the program keeps its data in DIR (app/DataFolderOption.h); other arguments are left to
// the program.
inline const QString FullScreenOption = QStringLiteral("--full-screen");

int RunProgram(int &argc, char **argv, const std::function<void(TForm1 &)> &withMainWindow = {},
               const QString &dataName = Application::ManagerName);
