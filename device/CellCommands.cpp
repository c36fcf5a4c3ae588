// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

void TForm1::SimpleReadClick(QObject *) {}
void TForm1::SimpleWriteClick(QObject *) {}
void TForm1::StationBeep() {}
void TForm1::SpeedButton24Click(QObject *) {}
void TForm1::WaitTimerTimer(QObject *) {}
