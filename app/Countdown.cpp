/*
 * Drives the countdown window: Start() shows it, then Step(), called from the clock tick while the
 * window is visible, works out the time left to the target and hides the window once that has
 * passed.
 */
#include "app/Countdown.h"

#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "app/StatSet.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"
#include "clock/TimeOfDay.h"

#include <QLabel>

namespace Countdown {

void Start(TForm2 &window, const QString &roleLine) {
    window.Panel1->setCaption(roleLine);
    window.Panel2->setCaption(QStringLiteral("3"));
    window.Panel2->setFontColor(Red);
    window.ShowMaximized();
}

void Step(TForm1 &form, TForm2 &window) {
    const int32_t clock = form.TimeTextToMs(form.ClockText());
    const int32_t target = form.TimeTextToMs(window.Target());
    const int32_t ahead = TimeOfDay::ForwardDifference(clock, target);
    if (TimeOfDay::HasPassed(ahead)) {
        window.hide();
        return;
    }
    // Rounds down: 2999 ms ahead shows 2, and anything under 1000 ms shows 0, turns lime and
    // beeps.
    const int32_t secondsLeft = ahead / TimeOfDay::MsPerSecond;
    window.Panel2->setCaption(QString::number(secondsLeft));
    if (secondsLeft == 0) {
        window.Panel2->setFontColor(Lime);
        form.services().beep().beep();
    } else if (secondsLeft == 1) {
        window.Panel2->setFontColor(Yellow);
    }
}

} // namespace Countdown
