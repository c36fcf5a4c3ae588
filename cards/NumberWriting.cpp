// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

void TForm1::NumberWriteClick(QObject *) {}
