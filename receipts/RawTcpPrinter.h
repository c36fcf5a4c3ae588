#pragma once

#include "receipts/PrintProblem.h"

#include <QByteArray>
#include <QDeadlineTimer>

// Sends a raw slip to a network printer (its raw port, 9100 as a rule) on a connection of its own, by the
// deadline. Empty when the printer took every byte, else why not. Blocks the calling thread: run it on
// the printing thread, never on the window's.
PrintProblem SendRawOverTcp(const QString &host, quint16 port, const QByteArray &bytes,
                            QDeadlineTimer deadline);
