#pragma once

#include "receipts/PrintProblem.h"
#include "receipts/SlipContent.h"
#include "receipts/SlipLines.h"

#include <QString>

// Prints the slip on a system printer by name (CUPS, the Windows spooler), a page of the paper's width.
// Empty when the print system took it, else why not. Builds without Qt Print Support say so.
PrintProblem PrintOnSystemPrinter(const QString &printerName, const SlipContent &slip, SlipWidth width);
