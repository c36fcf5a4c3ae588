/*
 * Shows the receipt settings and the waiting slips, and passes the operator's changes on to the
 * ReceiptsBinding. A change starts from shown_, the settings last drawn, takes in what the
 * controls say, is applied through the binding and is then drawn again. The destination is the
 * exception: its text is parsed as it is typed, but is applied when editing ends or a button calls
 * for it. The printer may not exist yet, so the page works with a null one and begins listening
 * when it is made. Its signals lead to showWaiting(), which reads the whole state afresh.
 */
#include "app/ReceiptsPage.h"

#include "app/FormParts.h"
#include "app/ReceiptsBinding.h"
#include "receipts/SlipContent.h"
#include "widgets/ElidedLine.h"
#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "widgets/PanelCheckBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int ControlHeight = 44;
using FormParts::Arial;
using FormParts::Tahoma;
const QColor ChosenColor(0, 110, 60);
const QColor AlarmColor(192, 0, 0);

// The index into this array ties the paper together: paperButtons[i], its object name and
// choosePaper(i) rely on the same order, so a new width has to be added to all of them.
const SlipWidth PaperWidths[3] = {SlipWidth::Mm58Columns32, SlipWidth::Mm80Columns42, SlipWidth::Mm80Columns48};

// The minimum height is measured after the font is set, so that the row keeps room for one line of
// that font even while its text is empty.
ElidedLine *line(QWidget *parent, const char *name, int size) {
    auto *l = new ElidedLine(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(FormStyle::font(Tahoma, size));
    l->setMinimumHeight(l->fontMetrics().height());
    return l;
}

QLabel *label(QWidget *parent, const UiText &text, int size = 18) {
    auto *l = new QLabel(parent);
    UiTexts::setText(l, text);
    l->setFont(FormStyle::font(Tahoma, size));
    return l;
}

// A free function has no tr() of its own, so the class name is given as the translation context.
// The 58 mm paper with 32 columns reads "58 mm, 32 characters".
QString paperCaption(SlipWidth width) {
    return QCoreApplication::translate("ReceiptsPage", "%1 mm, %2 characters").arg(PaperMmOf(width)).arg(ColumnsOf(width));
}

// One waiting slip as the list shows it: who it is for, when it was queued and why it did not print.
QString waitingText(const QueuedSlip &queued) {
    // Content that cannot be read back as a slip leaves this empty; the row then still shows the
    // time and the error, without a runner.
    const std::optional<SlipContent> slip = SlipFromJson(queued.content);
    QString who = slip ? slip->number : QString();
    // The comma goes in when both parts are there: number 12 and name Runner give "12, Runner", a
    // name alone gives "Runner".
    if (slip && !slip->name.isEmpty())
        who = who.isEmpty() ? slip->name : who + QStringLiteral(", ") + slip->name;
    QString text = queued.queuedAt.toString(QStringLiteral("HH:mm:ss"));
    if (!who.isEmpty())
        text += QStringLiteral("  ") + who;
    if (!queued.lastError.isEmpty())
        text += QStringLiteral("  (") + queued.lastError + QLatin1Char(')');
    return text;
}

} // namespace

// Builds the rows from top to bottom, then connects them. The controls hold no settings until
// open() fills them.
ReceiptsPage::ReceiptsPage(ReceiptsBinding &receipts, QWidget *page) : Overlay(page), receipts_(receipts) {
    setObjectName(QStringLiteral("ERreceiptsPage"));
    FormStyle::fillWithWindowColor(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);

    auto *destinationRow = new QHBoxLayout;
    destinationRow->setSpacing(10);
    destinationRow->addWidget(label(this, UI_TEXT("Printer")));
    destination = new QLineEdit(this);
    destination->setObjectName(QStringLiteral("RCdestination"));
    destination->setFont(FormStyle::font(Arial, 19));
    destination->setFixedHeight(ControlHeight);
    UiTexts::setText(destination, UI_TEXT("none: no receipts"));
    destinationRow->addWidget(destination, 1);
    column->addLayout(destinationRow);
    auto *hint = label(this,
                       UI_TEXT("tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a "
                               "printer's name"),
                       14);
    hint->setWordWrap(true);
    column->addWidget(hint);
    destinationNote = line(this, "RCdestinationNote", 16);
    column->addWidget(destinationNote);

    auto *paperRow = new QHBoxLayout;
    paperRow->setSpacing(10);
    const char *paperNames[3] = {"RCpaper58", "RCpaper80x42", "RCpaper80x48"};
    for (int i = 0; i < 3; ++i) {
        // Made without a caption, because showSettings() writes it together with the tick of the
        // chosen paper.
        paperButtons[i] = FormParts::pageButton(this, paperNames[i], UiText{});
        paperButtons[i]->setFont(FormStyle::font(Arial, 19));
        paperButtons[i]->setFixedHeight(ControlHeight + 6);
        paperRow->addWidget(paperButtons[i]);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(paperButtons[i], &ButtonPanel::clicked, this, [this, i] { choosePaper(i); });
    }
    column->addLayout(paperRow);

    auto *charactersRow = new QHBoxLayout;
    charactersRow->setSpacing(10);
    charactersRow->addWidget(label(this, UI_TEXT("Characters")));
    codePage = new QComboBox(this);
    codePage->setObjectName(QStringLiteral("RCcodePage"));
    codePage->setFont(FormStyle::font(Arial, 19));
    codePage->setFixedHeight(ControlHeight);
    // The code page travels as the item's data, so apply() and showSettings() find it by value and
    // the order of the list is free to change.
    for (PrinterCodePage page : AllCodePages())
        codePage->addItem(CodePageLabel(page), static_cast<int>(page));
    charactersRow->addWidget(codePage, 1);
    afterEachReadout = new PanelCheckBox(QString(), this);
    UiTexts::setText(afterEachReadout, UI_TEXT("A receipt after each readout"));
    afterEachReadout->setObjectName(QStringLiteral("RCafterReadout"));
    afterEachReadout->setFont(FormStyle::font(Arial, 19));
    charactersRow->addWidget(afterEachReadout);
    column->addLayout(charactersRow);

    waitingLine = line(this, "RCwaiting", 18);
    column->addWidget(waitingLine);
    waitingList = new QListWidget(this);
    waitingList->setObjectName(QStringLiteral("RCwaitingList"));
    waitingList->setFont(FormStyle::font(Tahoma, 16));
    // Without focus of its own, a touch on the list does not take the focus from the destination
    // field and so does not end its editing.
    waitingList->setFocusPolicy(Qt::NoFocus);
    waitingList->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(waitingList, 1);
    message = line(this, "RCmessage", 16);
    column->addWidget(message);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    testButton = FormParts::pageButton(this, "RCtest", UI_TEXT("Print test slip"));
    printWaitingButton = FormParts::pageButton(this, "RCprintWaiting", UI_TEXT("Print waiting now"));
    dropWaitingButton = FormParts::pageButton(this, "RCdropWaiting", UI_TEXT("Drop waiting"));
    returnButton = FormParts::pageButton(this, "RCreturn", UI_TEXT("Return"));
    returnButton->setRaised(true);
    for (ButtonPanel *b : {testButton, printWaitingButton, dropWaitingButton, returnButton})
        buttons->addWidget(b);
    column->addLayout(buttons);

    // Comes on Enter and again when the field loses focus, so one edit can call apply() twice; the
    // comparison in there ends the second call early.
    connect(destination, &QLineEdit::editingFinished, this, &ReceiptsPage::apply);
    // While typing, only the note below follows the text. The signal is not sent for setText(),
    // which is why open() calls readDestination() itself.
    connect(destination, &QLineEdit::textEdited, this, [this] {
        ReceiptDestination unused;
        readDestination(unused);
    });
    // activated, like clicked on the check box below, answers the operator and not a change made
    // by code, so showSettings() can set both controls without calling apply() again.
    connect(codePage, &QComboBox::activated, this, &ReceiptsPage::apply);
    connect(afterEachReadout, &QCheckBox::clicked, this, &ReceiptsPage::apply);
    // Applied first, so that the test slip goes out with the settings on the page, including a
    // destination text whose editing has not ended yet.
    connect(testButton, &ButtonPanel::clicked, this, [this] {
        apply();
        tellQueued(receipts_.printTestSlip(), tr("Test slip queued for printing"));
    });
    // With no printer made there are no slips to print, so the button does nothing but show the
    // count again.
    connect(printWaitingButton, &ButtonPanel::clicked, this, [this] {
        if (ReceiptPrinter *printer = receipts_.printer())
            printer->printWaitingNow();
        showWaiting();
    });
    connect(dropWaitingButton, &ButtonPanel::clicked, this, [this] {
        // No printer counts as 0 dropped, which reads "0 slips dropped"; 1 has a sentence of its
        // own.
        const int dropped = receipts_.printer() ? receipts_.printer()->dropWaiting() : 0;
        message->setWholeText(dropped == 1 ? tr("1 slip dropped") : tr("%1 slips dropped").arg(dropped));
        showWaiting();
    });
    // Takes in a destination still being edited before the page goes away.
    connect(returnButton, &ButtonPanel::clicked, this, [this] {
        apply();
        hide();
    });
    // A printer made later is announced by this signal; one that exists before the page does is
    // taken up directly below.
    connect(&receipts_, &ReceiptsBinding::printerMade, this, &ReceiptsPage::listenTo);
    if (ReceiptPrinter *printer = receipts_.printer())
        listenTo(*printer);
}

// The three signals share one slot that reads the printer's state anew, so the order in which they
// arrive does not matter.
void ReceiptsPage::listenTo(ReceiptPrinter &printer) {
    connect(&printer, &ReceiptPrinter::waitingChanged, this, &ReceiptsPage::showWaiting);
    connect(&printer, &ReceiptPrinter::slipNotPrinted, this, &ReceiptsPage::showWaiting);
    connect(&printer, &ReceiptPrinter::slipPrinted, this, &ReceiptsPage::showWaiting);
}

void ReceiptsPage::open() {
    message->setWholeText(QString());
    const ReceiptSettings settings = receipts_.settings();
    // The text is filled in here and not in showSettings(), which also runs after each applied
    // change and would overwrite a text that names nothing while the operator is still correcting
    // it.
    destination->setText(settings.destination.isOff() ? QString() : settings.destination.text());
    ReceiptDestination unused;
    readDestination(unused);
    showSettings(settings);
    showWaiting();
    cover();
}

// Draws from shown_ and leaves the destination text alone, so a half-typed destination survives;
// the note and the paper captions are worded again.
void ReceiptsPage::showAgain() {
    ReceiptDestination unused;
    readDestination(unused);
    showSettings(shown_);
    showWaiting();
}

// Makes `settings` the base from which the next apply() starts, then sets the controls to match.
// The destination field is left to its callers.
void ReceiptsPage::showSettings(const ReceiptSettings &settings) {
    shown_ = settings;
    for (int i = 0; i < 3; ++i) {
        const bool chosen = PaperWidths[i] == settings.width;
        paperButtons[i]->setColor(chosen ? ChosenColor : QColor(ButtonPanel::DefaultColor));
        paperButtons[i]->setCaption((chosen ? QStringLiteral("\u2713 ") : QString()) + paperCaption(PaperWidths[i]));
    }
    codePage->setCurrentIndex(codePage->findData(static_cast<int>(settings.codePage)));
    afterEachReadout->setChecked(settings.afterEachReadout);
}

// Writes to `read` only when the text can be parsed, so a caller must look at the return value
// before using it. Spaces around the text do not count.
bool ReceiptsPage::readDestination(ReceiptDestination &read) {
    const ParsedDestination parsed = ParseReceiptDestination(destination->text().trimmed());
    const bool names = parsed.problem.isEmpty();
    FormStyle::setTextColor(destinationNote, names ? palette().color(QPalette::WindowText) : AlarmColor);
    QString note = names ? parsed.destination.description() : parsed.problem;
    // The addition compares with the destination in use, so it disappears as soon as the typed
    // text names a different one.
    if (names && receipts_.destinationIsForRun() && parsed.destination == receipts_.settings().destination)
        note += tr(" (given for this run)");
    destinationNote->setWholeText(note);
    if (names)
        read = parsed.destination;
    return names;
}

// Starts from shown_ so that whatever the controls cannot supply stays as it was: the paper width,
// and the destination when its text names nothing. A mistyped destination thus does not hold back
// a new code page.
void ReceiptsPage::apply() {
    ReceiptSettings settings = shown_;
    ReceiptDestination read;
    if (readDestination(read))
        settings.destination = read;
    settings.codePage = static_cast<PrinterCodePage>(codePage->currentData().toInt());
    settings.afterEachReadout = afterEachReadout->isChecked();
    // Comparing with shown_ alone is not enough: choosePaper() has already put the new width
    // there. Going from 42 to 48 columns, `settings` equals shown_, but the binding still has 42,
    // so the change goes through.
    if (settings == shown_ && receipts_.settings() == settings)
        return;
    const bool kept = receipts_.apply(settings);
    showSettings(settings);
    // Read again after applying, because the note depends on the destination now in use and on
    // whether it was given for this run.
    readDestination(read);
    if (!kept) {
        FormStyle::setTextColor(message, AlarmColor);
        message->setWholeText(tr("Used in this run, not kept for the next"));
    }
}

// The paper has no control for apply() to read, so the choice is put into shown_ first. apply()
// may return before drawing, hence the drawing here.
void ReceiptsPage::choosePaper(int index) {
    shown_.width = PaperWidths[index];
    apply();
    showSettings(shown_);
}

void ReceiptsPage::tellQueued(ReceiptPrinter::Queued queued, const QString &done) {
    // A slip that was already in the queue counts as success too; other outcomes are shown in the
    // alarm colour.
    const bool queuedNow = queued == ReceiptPrinter::Queued::Yes || queued == ReceiptPrinter::Queued::AlreadyQueued;
    FormStyle::setTextColor(message, queuedNow ? palette().color(QPalette::WindowText) : AlarmColor);
    message->setWholeText(receipts_.queuedText(queued, done));
    showWaiting();
}

void ReceiptsPage::showWaiting() {
    ReceiptPrinter *printer = receipts_.printer();
    const int waiting = printer ? printer->waitingCount() : 0;
    QString line = waiting == 1 ? tr("1 slip waiting") : tr("%1 slips waiting").arg(waiting);
    // A problem counts while slips wait, so an old one does not keep the line red once the queue
    // is empty. With 3 waiting and the problem "no paper" it reads "3 slips waiting: receipt not
    // printed: no paper"; a problem takes precedence over ", printing".
    const bool problem = printer && !printer->lastProblem().isEmpty() && waiting > 0;
    if (problem)
        line += tr(": receipt not printed: ") + printer->lastProblem(Wording::shown());
    else if (printer && printer->printing())
        line += tr(", printing");
    FormStyle::setTextColor(waitingLine, problem ? AlarmColor : palette().color(QPalette::WindowText));
    waitingLine->setWholeText(line);
    // The list is rebuilt whole; without a printer it stays empty.
    waitingList->clear();
    if (printer)
        for (const QueuedSlip &slip : printer->waiting())
            waitingList->addItem(waitingText(slip));
    dropWaitingButton->setEnabled(waiting > 0);
    printWaitingButton->setEnabled(waiting > 0);
}
