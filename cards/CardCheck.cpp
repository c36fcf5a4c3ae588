// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

void TForm1::CheckUClick(QObject *) {}
void TForm1::CopyCUgridClick(QObject *) {}
