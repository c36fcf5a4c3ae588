// The trainer: the manager driving a simulated master station, with the station's own window beside it.
#include "app/Startup.h"
#include "app/Unit1.h"
#include "sim/SimStation.h"
#include "trainer/StationSimulatorWindow.h"

#include <QScreen>

int main(int argc, char **argv) {
    return RunProgram(
        argc, argv,
        [](TForm1 &mainWindow) {
            sim::Station &station = sim::Bus::instance().attach();
            station.layCard();
            // A window of its own, owned by the main window, so it closes with it.
            auto *simulator = new StationSimulatorWindow(station, &mainWindow);
            // Beside the main window, or at the screen's right edge over it when it fills the screen.
            if (mainWindow.isFullScreen()) {
                const QRect screen = mainWindow.screen()->geometry();
                simulator->move(screen.right() + 1 - simulator->sizeHint().width(), screen.top());
            } else {
                simulator->move(mainWindow.frameGeometry().topRight() + QPoint(8, 0));
            }
            simulator->show();
        },
        Program::Trainer);
}
