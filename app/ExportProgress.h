#pragma once

#include "storage/JournalExport.h"

#include <QString>

class QWidget;

// Runs ExportRows on a worker thread while a progress bar with "Cancel" (ExportProgress) shows over
// `parent`'s window: the window goes on painting and answering, only its input waits. Returns when the
// export ended: the error text ("cancelled" when the operator cancelled), empty when written; `rows` gets
// the rows written.
QString ExportWithProgress(QWidget *parent, const ExportSource &source, const QString &filePath,
                           qint64 *rows = nullptr);
