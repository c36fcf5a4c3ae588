#pragma once

#include "receipts/PrinterCodePage.h"

#include <array>

// The upper half of a code page's table (bytes 0x80 to 0xFF as Unicode); null for Ascii.
const std::array<char16_t, 128> *UpperHalfOf(PrinterCodePage page);
