#include "widgets/Panel.h"
#include "app/Unit1.h"
#include "app/Countdown.h"
#include "app/StatSet.h"
#include "clock/TimeOfDay.h"
#include "model/TimeSource.h"

#include <QTimer>

namespace {

// Always 24-hour with fixed positions, whatever the regional format: the conversions read them.
const QString ClockFormat = QStringLiteral("HH:mm:ss");
// The tick lands this long after each whole second begins.
constexpr int TickAfterSecondMs = 20;

} // namespace

void TForm1::Timer2Timer(QObject *) {
    // One reading serves both the text and the re-aiming, so they cannot straddle a second.
    const QTime now = TimeSource::Now().time();
    clockText_ = now.toString(ClockFormat);
    Clock->setCaption(clockText_);
    Timer2->setInterval(TimeOfDay::MsPerSecond + TickAfterSecondMs - now.msec());
    if (Form2 != nullptr && Form2->isVisible())
        Countdown::Step(*this, *Form2);
}

int TForm1::TimeTextToMs(const QString &Text) const {
    return TimeOfDay::TextToMs(Text);
}

QString TForm1::MsToTimeText(int Ms) const {
    return TimeOfDay::MsToText(Ms);
}
