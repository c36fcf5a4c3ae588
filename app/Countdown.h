#pragma once

#include <QColor>
#include <QString>

class TForm1;
class TForm2;

// The countdown window's part of the clock: it counts whole seconds down to the target time held in
// the window's hidden label, turns the digit yellow at 1 and lime at 0, and makes the station beep at 0.
namespace Countdown {

inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Lime{0, 255, 0};

// Fills the window for a new countdown (the role line, a red "3") and shows it maximized. The target
// time must already be in the window's label.
void Start(TForm2 &window, const QString &roleLine);
// One step, run by the clock tick while the window is visible: hides the window once the clock has
// passed the target, otherwise shows the whole seconds left and beeps through `form` at 0.
void Step(TForm1 &form, TForm2 &window);

} // namespace Countdown
