#pragma once

#include "receipts/PrintProblem.h"
#include "receipts/SlipContent.h"
#include "receipts/SlipLines.h"

#include <QString>

// Writes the slip as one PDF file in `folder` (made when missing), named after its time of printing, its
// number and its queue id. The file appears whole or not at all. Empty when written, else why not.
PrintProblem WriteSlipPdf(const QString &folder, const SlipContent &slip, SlipWidth width, qint64 slipId);

// The file's name: "20240501-104602-1234-17.pdf".
QString SlipPdfName(const SlipContent &slip, qint64 slipId);
