#include "app/Startup.h"

#include "app/Application.h"
#include "app/DataFolderOption.h"
#include "app/EventCommandLine.h"
#include "app/Language.h"
#include "app/ReceiptsBinding.h"
#include "app/SingleInstance.h"
#include "app/StatSet.h"
#include "app/Unit1.h"
#include "app/WindowSizing.h"
#include "operations/Services.h"
#include "storage/Database.h"
#include "storage/KeptSettingAtStart.h"

#include <QFileInfo>
#include <QLocale>

#include <exception>
#include <memory>

namespace {

// The state a window had before it was minimized. The Windows platform reports a minimized window as
// minimized alone, so its maximized or full-screen state is gone from windowState() until it is restored.
class StateBeforeMinimized : public QObject {
public:
    explicit StateBeforeMinimized(QWidget &window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }
    Qt::WindowStates state() const { return state_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            !(window_.windowState() & Qt::WindowMinimized))
            state_ = window_.windowState() & ~Qt::WindowActive;
        return false;
    }

private:
    QWidget &window_;
    Qt::WindowStates state_ = Qt::WindowNoState;
};

// In front of the other windows and active; a minimized window comes back as it was (maximized and
// full screen stay so).
void bringForward(QWidget &window, const StateBeforeMinimized &before) {
    if (window.isMinimized())
        window.setWindowState(before.state() | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

int RunProgram(int &argc, char **argv, const std::function<void(TForm1 &)> &withMainWindow, Program program) {
    if (const auto answered = AnswerWithoutAWindow(program, argc, argv))
        return *answered;
    Application app(argc, argv, ProgramName(program));
    // Read once the application object has taken Qt's own options out, before anything is kept or locked.
    const CommandLine commandLine(program, app.arguments());
    if (const auto answered = commandLine.answer())
        return *answered;
    if (const int refused = UseDataFolderOption(commandLine))
        return refused;
    std::optional<ReceiptDestination> receiptPrinter;
    if (commandLine.isSet(ReceiptPrinterOption)) {
        const ParsedDestination parsed = ParseReceiptDestination(commandLine.value(ReceiptPrinterOption));
        if (!parsed.problem.isEmpty()) {
            Tell(QStringLiteral("%1: %2").arg(ReceiptPrinterOption, parsed.problem), Told::Refusal);
            return CommandLineRefused;
        }
        receiptPrinter = parsed.destination;
    }
    const QString language = commandLine.value(LanguageOption);
    // Before the window and the database: a second start only brings the running copy's window forward.
    SingleInstance instance(QFileInfo(Database::defaultFilePath()).absolutePath());
    if (!instance.isFirst())
        return 0;
    // Before the window is made, so that it is made in its language.
    Language::use(Language::forRun(language, KeptSettingAtStart(Database::defaultFilePath(), Language::KeptSettingName),
                                   QLocale::system().uiLanguages()));
    try {
        // The station, the database and the outbox outlive the window that binds to them.
        Services services;
        auto mainWindow = std::make_unique<TForm1>(services);
        Form1 = mainWindow.get();
        if (receiptPrinter)
            mainWindow->receipts().setDestinationForRun(*receiptPrinter);
        const auto *before = new StateBeforeMinimized(*mainWindow);
        QObject::connect(&instance, &SingleInstance::raiseAsked, mainWindow.get(),
                         [window = mainWindow.get(), before] { bringForward(*window, *before); });
        auto countdown = std::make_unique<TForm2>();
        Form2 = countdown.get();
        if (commandLine.isSet(FullScreenOption))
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

int RunManager(int &argc, char **argv) {
    if (const auto code = EventCommandLine::RunFromMain(argc, argv))
        return *code;
    return RunProgram(argc, argv);
}
