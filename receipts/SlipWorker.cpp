/*
 * Delivers a job and signals its outcome with both ids.
 */
#include "receipts/SlipWorker.h"

void SlipWorker::print(quint64 jobId, const SlipJob &job) {
    emit done(jobId, job.slipId, DeliverSlip(job));
}
