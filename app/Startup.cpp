#include "app/Startup.h"

#include "app/Application.h"
#include "app/Unit1.h"
#include "app/WindowSizing.h"
#include "clock/StatSet.h"

#include <exception>
#include <memory>

int RunProgram(int &argc, char **argv, const std::function<void(TForm1 &)> &withMainWindow,
               const QString &dataName) {
    Application app(argc, argv, dataName);
    try {
        auto mainWindow = std::make_unique<TForm1>();
        Form1 = mainWindow.get();
        auto countdown = std::make_unique<TForm2>();
        Form2 = countdown.get();
        if (app.arguments().contains(FullScreenOption))
            WindowSizing::showFullScreen(*mainWindow);
        else
            mainWindow->show();
        if (withMainWindow)
            withMainWindow(*mainWindow);
        const int code = app.exec();
        Form2 = nullptr;
        Form1 = nullptr;
        return code;
    } catch (const std::exception &error) {
        Application::ShowException(error);
    } catch (...) {
        Application::ShowException(QString());
    }
    return 1;
}
