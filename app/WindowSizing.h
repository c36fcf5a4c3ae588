#pragma once

#include <QSize>

class QWidget;

// How the main window is sized. It starts at its design size and is laid out again at any size it is
// given. On Windows its border does not size, but its maximize button works: the size is fixed while
// the window is normal and free while it is maximized or full screen. Window managers on Linux cannot
// tell such a border from a sizing one (they offer no maximize then), so there the window is resizable,
// with the design size as its minimum.
namespace WindowSizing {

// At the window's construction.
void startAtDesignSize(QWidget &window, QSize design);
// On each change of the window's state (normal, maximized, full screen).
void followWindowState(QWidget &window, QSize design);
// Shows the window full screen on its screen. Without a window manager a window keeps its size when
// shown full screen, so its geometry is set to the screen's first.
void showFullScreen(QWidget &window);

} // namespace WindowSizing
