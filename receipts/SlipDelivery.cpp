/*
 * Sends one slip to the printing function for its kind of destination. Raw kinds get ESC/POS bytes
 * made from the slip's lines, while the PDF folder and the system printer get the slip's content
 * and width.
 */
#include "receipts/SlipDelivery.h"

#include "receipts/DevicePrinter.h"
#include "receipts/EscPosSlip.h"
#include "receipts/PdfSlipFolder.h"
#include "receipts/RawTcpPrinter.h"
#include "receipts/SpoolerRawPrinter.h"
#include "receipts/SystemPrinter.h"

#include <QCoreApplication>

namespace {

PrintProblem noPrinter() {
    return Worded([](Wording wording) { return wording.translate("Printer", "no receipt printer is set"); });
}

} // namespace

PrintProblem DeliverSlip(const SlipJob &job) {
    using Kind = ReceiptDestination::Kind;
    const ReceiptDestination &to = job.destination;
    // Starts before the bytes are made, so making them uses up part of the time. Only the network
    // and device calls are given this deadline.
    const QDeadlineTimer deadline(job.timeoutMs);
    // A lambda, so the bytes are made only in the branches that send them.
    const auto raw = [&job] { return EscPosSlip(SlipLines(job.slip, ColumnsOf(job.width)), job.codePage); };
    switch (to.kind) {
    case Kind::Off:
        return noPrinter();
    case Kind::Network:
        return SendRawOverTcp(to.target, to.port, raw(), deadline);
    case Kind::Device:
        return WriteRawToDevice(to.target, raw(), deadline);
    case Kind::SpoolerRaw:
        return SendRawToSpooler(to.target, raw(),
                                QCoreApplication::translate("Slip", "Receipt %1").arg(job.slip.number));
    case Kind::PdfFolder:
        return WriteSlipPdf(to.target, job.slip, job.width, job.slipId);
    case Kind::SystemPrinter:
        return PrintOnSystemPrinter(to.target, job.slip, job.width);
    }
    return noPrinter();
}
