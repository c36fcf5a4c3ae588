// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

void TForm1::ERopenClick(QObject *) {}
void TForm1::ERreturnClick(QObject *) {}
void TForm1::ERtimerTimer(QObject *) {}
void TForm1::ERhideClick(QObject *) {}
void TForm1::ERshowClick(QObject *) {}
