// The reader page: the way to it and back, its settings panel, and the reader cycle that reads each new
// card once, lets the operator confirm the competitor number and hands the result on for posting. A card
// whose reading failed is not taken as read: the next tick reads it again.
#include "app/Unit1.h"
#include "model/TimeSource.h"

#include "widgets/FormStyle.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"
#include "widgets/StringGrid.h"
#include "cards/CardLayout.h"
#include "operations/OperationRun.h"
#include "cards/PunchRecords.h"
#include "device/StationSession.h"
#include "operations/Services.h"
#include "reader/ResultBody.h"
#include "reader/ResultOutbox.h"
#include "storage/ReadOutCards.h"
#include "storage/ResultsJournal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>

using namespace CardLayout;

namespace {

// LastCard after a cycle that found no card: no cell value text can equal it.
const QString NoCard = QStringLiteral("GGGGGGGG");
const QString Confirmed = QStringLiteral("1");
// The status after a card could not be read whole; the next tick reads it again.
const QString ReadFailedRetrying = QStringLiteral("Read failed, retrying");

void setBaseColor(QLineEdit *edit, const QColor &color) {
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, color);
    edit->setPalette(p);
}

// Rows of the grid below its header that show something.
int filledRows(const StringGrid &grid) {
    int rows = 0;
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        rows += grid.Cells(0, row).isEmpty() ? 0 : 1;
    return rows;
}

} // namespace

void TForm1::ERopenClick(QObject *) {
    PageControl1->showOnly(ExternalReaderPage);
    // The page comes back as it was left: a reader that ran runs again, the settings stay as they were.
    if (readerRunningWhenLeft_ && ERsettings->isHidden())
        ERtimer->start();
    readerRunningWhenLeft_ = false;
    showReaderState();
}

void TForm1::ERreturnClick(QObject *) {
    // While a cycle runs it would re-arm the reader behind the Hardware Setup page.
    if (readerCycleRunning_)
        return;
    // The reader stops while its page is away.
    readerRunningWhenLeft_ = ERtimer->isActive();
    ERtimer->stop();
    showReaderState();
    PageControl1->showOnly(HardwareSetupPage);
}

void TForm1::ERhideClick(QObject *) {
    keepReaderAddress();
    ERsettings->setVisible(false);
    ERshow->setVisible(true);
    CppWebBrowser1->setVisible(true);
    ERtimer->start();
    committedPassword_ = ERpassword->text();
    passwordGiven_ = true;
    // From now on unsent results are sent again whatever page shows, the settings page included.
    services_.outbox().setResending(true);
    showReaderState();
    showResultsState();
}

void TForm1::ERshowClick(QObject *) {
    ERsettings->setVisible(true);
    ERshow->setVisible(false);
    // The settings take the reply's room: at the design size the page has no room for both.
    CppWebBrowser1->setVisible(false);
    ERtimer->stop();
    showReaderState();
}

void TForm1::ERskipClick(QObject *) {
    if (!waitingForNumber_)
        return;
    skipRequested_ = true;
    resumeReaderCycle();
}

void TForm1::ERtimerTimer(QObject *) {
    // A tick inside a running cycle ("Hide" pressed during the wait) starts nothing: the running cycle
    // re-arms the timer when it ends.
    if (readerCycleRunning_)
        return;
    openStorage(); // the newest kept result tells whether the card on the station was read before
    OperationRun run(services_.operations(), Operation::ReaderCycle);
    auto session = std::make_unique<StationSession>(services_.station());
    if (!session->active()) {
        ERtimer->start(); // another operation holds the station: try again at the next tick
        return;
    }
    readerCycleRunning_ = true;
    run.begin(true, OperationRun::Display::Quiet);
    ERtimer->stop();
    setNumberConfirmed(false);
    showReaderStatus(WaitingForCard);
    showReaderState();

    CardCells cells = run.cells();
    const CardReading reading = readNewCard(cells);
    if (reading != CardReading::NoNewCard) { // a cycle that found a card is an operation
        run.parameters().punches = filledRows(*ERsg);
        if (numberConfirmed_)
            run.parameters().number = ERnumber->text().toLongLong();
        run.finish(reading == CardReading::Read);
    }
    // The host's reply to the card before belongs to that card, not to this one.
    if (reading == CardReading::Read)
        CppWebBrowser1->clear();
    // The connection stays held while the cycle waits for the number.
    readerSession_ = std::move(session);
    if (reading == CardReading::Read)
        waitForConfirmation();
    else
        endReaderCycle(reading, Confirmation::WindowClosed);
}

// The cycle's wait: the window runs on until the number is confirmed (Enter on a number in ERnumber, or a
// number taken from the card), the operator skips the card, or the window closes; each of them resumes
// the cycle.
void TForm1::waitForConfirmation() {
    setBaseColor(ERnumber, FormStyle::MoneyGreen);
    ERnumber->setFocus();
    showReaderStatus(InputNumber);
    waitingForNumber_ = !numberConfirmed_;
    skipRequested_ = false;
    ERskip->setVisible(waitingForNumber_);
    showReaderState();
    if (!waitingForNumber_)
        endWaitForConfirmation();
}

void TForm1::resumeReaderCycle() {
    if (!waitingForNumber_)
        return;
    // After the event that resumed it, as the wait's own loop did.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (waitingForNumber_ && (numberConfirmed_ || skipRequested_ || IsClosing()))
                endWaitForConfirmation();
        },
        Qt::QueuedConnection);
}

void TForm1::endWaitForConfirmation() {
    waitingForNumber_ = false;
    ERskip->setVisible(false);
    setBaseColor(ERnumber, Qt::white);
    Confirmation confirmation = Confirmation::WindowClosed;
    if (!IsClosing())
        confirmation = numberConfirmed_ ? Confirmation::Confirmed : Confirmation::Skipped;
    endReaderCycle(CardReading::Read, confirmation);
}

void TForm1::endReaderCycle(CardReading reading, Confirmation confirmation) {
    readerSession_.reset();
    if (reading == CardReading::Read && confirmation == Confirmation::Confirmed)
        SubmitResult();
    else if (reading == CardReading::Read && confirmation == Confirmation::Skipped)
        services_.outbox().keepSkipped(TimeSource::Now(), LastCard, ERnumber->text(), listedPunches());

    // Until a card is read whole, the line tells that the last one was not (taken away during the read).
    if (reading != CardReading::NoNewCard)
        cardNotReadWhole_ = reading == CardReading::Failed;
    if (reading == CardReading::Failed)
        ERstatus->setCaption(ReadFailedRetrying);
    else
        showReaderStatus(WaitingForCard);
    ERnumber->clear();
    setNumberConfirmed(false);
    readerCycleRunning_ = false;
    if (!IsClosing())
        ERtimer->start();
    showReaderState();
}

void TForm1::setNumberConfirmed(bool confirmed) {
    numberConfirmed_ = confirmed;
    if (confirmed)
        ERnumY->setText(Confirmed);
    else
        ERnumY->clear();
}

void TForm1::showReaderStatus(ReaderStatus status) {
    ERstatus->setCaption(FormStyle::memoLine(ERmemo, status));
}

// Reads the card on the station if it is not the one read last: its number (when taken from the card)
// and its punches into ERsg. The card counts as read (LastCard) only once all its cells were read.
TForm1::CardReading TForm1::readNewCard(CardCells &cells) {
    const QString card = cells.read(WriteTimeCell);
    if (!IsCellValue(card)) {
        LastCard = NoCard; // the card was taken away: the next one is new, even if it is the same
        keptBeforeStart_.reset();
        return CardReading::NoNewCard;
    }
    if (card == LastCard)
        return CardReading::NoNewCard;
    showReaderStatus(ReadingCard);
    if ((ERnumFC->isChecked() && !readNumberFromCard(cells)) || !readPunches(cells))
        return CardReading::Failed;
    LastCard = card;
    const bool keptBefore = isKeptBeforeStart(card);
    keptBeforeStart_.reset();
    if (keptBefore) // its result was kept by an earlier run: it is not posted again
        return CardReading::NoNewCard;
    services_.readOutCards().record(card);
    return CardReading::Read;
}

// The card is the one of the newest result kept before this run and holds the same punches.
bool TForm1::isKeptBeforeStart(const QString &card) const {
    return keptBeforeStart_ && keptBeforeStart_->card == card && keptBeforeStart_->punches == listedPunches();
}

bool TForm1::readNumberFromCard(CardCells &cells) {
    const QString value = cells.read(NumberCell);
    if (!IsCellValue(value))
        return false;
    const int32_t number = CompetitorNumberFromValue(value);
    if (number > 0) {
        ERnumber->setText(QString::number(number));
        setNumberConfirmed(true);
    }
    return true;
}

bool TForm1::readPunches(CardCells &cells) {
    for (int row = 1; row < ERsg->RowCount(); ++row) {
        ERsg->setCells(0, row, QString());
        ERsg->setCells(1, row, QString());
    }
    const PunchReadout readout = ReadPunchRecords(cells);
    int row = 1;
    for (const PunchRecord &record : readout.records) {
        ERsg->setCells(0, row, ReaderStationText(record.code));
        ERsg->setCells(1, row, PunchTimeText(record.value));
        ++row;
    }
    return readout.complete;
}

// The punches listed in ERsg, in row order.
std::vector<ResultPunch> TForm1::listedPunches() const {
    std::vector<ResultPunch> punches;
    for (int row = 1; row < ERsg->RowCount(); ++row)
        if (!ERsg->Cells(0, row).isEmpty())
            punches.push_back({ERsg->Cells(0, row), ERsg->Cells(1, row)});
    return punches;
}

void TForm1::showReaderState() {
    const bool running = ERtimer->isActive() || readerCycleRunning_;
    QString text;
    QColor color(192, 0, 0);
    if (waitingForNumber_) {
        text = QStringLiteral("Type the number and press Enter, or \"Skip card\"");
        color = Qt::black;
    } else if (!ERsettings->isHidden()) {
        text = QStringLiteral("Reader stopped while the settings are open: \"Hide\" starts it");
    } else if (!running) {
        text = QStringLiteral("Reader stopped: \"Show settings\", then \"Hide\" starts it");
    } else if (ERstation->present() == false) {
        text = QStringLiteral("Reader running, but no station: plug the master station in");
    } else if (cardNotReadWhole_) {
        text = QStringLiteral("The last card was not read whole: lay it on the station again");
    } else {
        text = QStringLiteral("Reader running: cards are read as they come");
        color = QColor(0, 128, 0);
    }
    ERreaderState->setText(text);
    FormStyle::setTextColor(ERreaderState, color);
    // The status caption stays as it is, dimmed while it does not tell of a running reader with a station.
    const bool live = running && ERstation->present().value_or(true);
    ERstatus->setFontColor(live ? QColor(0, 128, 0) : QColor(150, 150, 150));
}

void TForm1::showNumberNeeded() {
    ERreaderState->setText(QStringLiteral("A number is needed: type it, then Enter"));
    FormStyle::setTextColor(ERreaderState, FormStyle::AlarmTextColor);
}
