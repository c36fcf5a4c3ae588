#pragma once

#include "receipts/ReceiptPrinter.h"
#include "receipts/ReceiptSettings.h"
#include "widgets/Overlay.h"

class ButtonPanel;
class ElidedLine;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class ReceiptsBinding;

// The receipts' settings, opened from the reader page and lying over it: where slips go (the same text
// as --receipt-printer), the paper, the printer's characters and whether each readout prints, kept as they
// change; the slips waiting with why the latest was not printed, "Print test slip", "Print waiting now",
// "Drop waiting" and "Return".
class ReceiptsPage : public Overlay {
    Q_OBJECT
public:
    ReceiptsPage(ReceiptsBinding &receipts, QWidget *page);

    // Lays the page over the reader page, showing the settings in use.
    void open();
    // The waiting slips and the latest problem, as the printer has them now.
    void showWaiting();
    // What the page shows made again, as after a change of language.
    void showAgain();

    QLineEdit *destination = nullptr;
    ElidedLine *destinationNote = nullptr; // what the text names, or why it names nothing (red)
    ButtonPanel *paperButtons[3] = {}; // 58 mm (32 columns), 80 mm (42), 80 mm (48)
    QComboBox *codePage = nullptr;
    QCheckBox *afterEachReadout = nullptr;
    ElidedLine *waitingLine = nullptr;
    QListWidget *waitingList = nullptr;
    ElidedLine *message = nullptr; // the outcome of the latest button, or that the settings are not kept
    ButtonPanel *testButton = nullptr;
    ButtonPanel *printWaitingButton = nullptr;
    ButtonPanel *dropWaitingButton = nullptr;
    ButtonPanel *returnButton = nullptr;

private:
    void listenTo(ReceiptPrinter &printer);
    void showSettings(const ReceiptSettings &settings);
    // Reads the destination text; true when it names a destination (or none), with the note saying which.
    bool readDestination(ReceiptDestination &destination);
    // The settings on the page applied and kept.
    void apply();
    void choosePaper(int index);
    void tellQueued(ReceiptPrinter::Queued queued, const QString &done);

    ReceiptsBinding &receipts_;
    ReceiptSettings shown_;
};
