#include "app/Startup.h"

#include "app/Application.h"
#include "app/Unit1.h"
#include "clock/StatSet.h"
#include "storage/Database.h"
#include "storage/OperationJournal.h"

#include <exception>
#include <memory>

int RunProgram(int &argc, char **argv, const std::function<void(TForm1 &)> &withMainWindow) {
    Application app(argc, argv);
    try {
        // A database that cannot be opened keeps nothing; the operation log page says why.
        Database database;
        OperationJournal operations(database);
        auto mainWindow = std::make_unique<TForm1>();
        Form1 = mainWindow.get();
        mainWindow->UseOperationJournal(&operations);
        auto countdown = std::make_unique<TForm2>();
        Form2 = countdown.get();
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
