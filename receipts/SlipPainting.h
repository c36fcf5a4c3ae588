#pragma once

#include "receipts/PrintProblem.h"
#include "receipts/SlipLines.h"

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Draws the slip's lines on a page of the paper's width and as long as the lines need, in a fixed-pitch
// font scaled so that a line of `columns` characters fills the printable width. For a PDF writer or a
// printer; any thread may paint. Empty when the page was drawn, else why not.
PrintProblem PaintSlip(QPagedPaintDevice &device, const QStringList &lines, SlipWidth width);
