// The window's station: the connection and the exchange of one command, as the window's own methods.
#include "app/Unit1.h"

#include "model/HexDigits.h"

bool TForm1::OpenStation() {
    return station_.open();
}

void TForm1::CloseStation() {
    station_.close();
}

QString TForm1::ExchangeCommand(const uint8_t *Data, int N) {
    return station_.exchange(Data, N);
}

int TForm1::HexDigitValue(QChar C) const {
    return ::HexDigitValue(C.unicode());
}
