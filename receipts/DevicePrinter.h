#pragma once

#include "receipts/PrintProblem.h"

#include <QByteArray>
#include <QDeadlineTimer>

// Writes a raw slip to a printer's device file (/dev/usb/lp0; a FIFO or a plain file takes it alike). The
// path is opened as an existing file for writing, never created and never run. Empty when every byte was
// written by the deadline, else why not. Blocks the calling thread: run it on the printing thread.
PrintProblem WriteRawToDevice(const QString &path, const QByteArray &bytes, QDeadlineTimer deadline);
