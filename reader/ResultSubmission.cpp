// Placeholder bodies; the subsystem fills them in.
#include "app/Unit1.h"

void TForm1::SubmitResult() {}
QString TForm1::MD5Hex(const uint8_t *, int) const { return {}; }
