#pragma once

#include <QString>

#include <functional>

class QWidget;

// Acts on a modal window (a dialog or a message box) from inside the event loop that shows it, so that an
// operation waiting on exec() can be driven from a test. Call it before the operation opens the window.
// `action` runs once on the first visible modal window named `objectName`; a modal window that is still
// open after `timeoutMs` is rejected so that the test fails instead of hanging.
void WhenModalShown(const QString &objectName, std::function<void(QWidget *)> action, int timeoutMs = 5000);
