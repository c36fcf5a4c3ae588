/*
 * On Windows the fixed size set at construction is lifted and restored as the window's state
 * changes; elsewhere the minimum set once is enough.
 */
#include "app/WindowSizing.h"

#include <QScreen>
#include <QWidget>

namespace WindowSizing {

void startAtDesignSize(QWidget &window, QSize design) {
#ifdef Q_OS_WIN
    // The maximize button of a fixed-size window shows only when asked for with the customized hints.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(design);
#else
    window.setMinimumSize(design);
    window.resize(design);
#endif
}

void followWindowState(QWidget &window, QSize design) {
#ifdef Q_OS_WIN
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // A fixed size is a minimum and a maximum at once, so both are released before the window
        // can fill the screen.
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window.setFixedSize(design);
    }
#else
    Q_UNUSED(window);
    Q_UNUSED(design);
#endif
}

void showFullScreen(QWidget &window) {
    // Without a known screen the geometry is left as it is.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();
}

} // namespace WindowSizing
