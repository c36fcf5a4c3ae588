#pragma once

#include "receipts/SlipDelivery.h"

#include <QObject>

// Lives on the printing thread and prints one slip at a time.
class SlipWorker : public QObject {
    Q_OBJECT
public:
    void print(quint64 jobId, const SlipJob &job);

signals:
    // The slip printed (an empty problem) or not.
    void done(quint64 jobId, qint64 slipId, const PrintProblem &problem);
};
