// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

bool TForm1::OpenStation() { return false; }
void TForm1::CloseStation() {}
QString TForm1::ExchangeCommand(const uint8_t *, int) { return {}; }
int TForm1::HexDigitValue(QChar) const { return 0; }
