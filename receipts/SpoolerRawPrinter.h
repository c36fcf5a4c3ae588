#pragma once

#include "receipts/PrintProblem.h"

#include <QByteArray>
#include <QString>

// Hands a raw slip to a Windows printer by name through the spooler, as one document of the "RAW" data
// type (the bytes go to the printer as they are). Empty when the spooler took every byte, else why not.
// Elsewhere it says that only Windows has it.
PrintProblem SendRawToSpooler(const QString &printerName, const QByteArray &bytes,
                              const QString &documentName);
