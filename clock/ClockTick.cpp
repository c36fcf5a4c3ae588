// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

void TForm1::Timer2Timer(QObject *) {}
int TForm1::TimeTextToMs(const QString &) const { return 0; }
QString TForm1::MsToTimeText(int) const { return {}; }
