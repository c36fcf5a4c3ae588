#pragma once

#include "app/Application.h"

#include <functional>

class TForm1;

// Start-up of the program: the application object, the main window, the hidden countdown window and
// the event loop until the main window is closed. `withMainWindow` runs once the main window is shown
// (the trainer opens its station window there). `dataName` names the program's data folder.
int RunProgram(int &argc, char **argv, const std::function<void(TForm1 &)> &withMainWindow = {},
               const QString &dataName = Application::ManagerName);
