// The reader page: the way to it and back, its settings panel, and the binding of the reader cycle
// (operations/ReaderCycle): ERtimer's tick runs it, Enter on ERnumber and "Skip card" end its wait, and
// its news fills ERsg, ERnumber, ERnumY and the status lines.
#include "app/Unit1.h"

#include "widgets/FormStyle.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"
#include "widgets/StringGrid.h"
#include "operations/ReaderCycle.h"
#include "operations/Services.h"
#include "reader/ResultOutbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>

namespace {

const QString Confirmed = QStringLiteral("1");

void setBaseColor(QLineEdit *edit, const QColor &color) {
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, color);
    edit->setPalette(p);
}

// The status caption: the line of ERmemo that tells it, or the retry after a card not read whole.
QString StatusText(const QPlainTextEdit *memo, ReaderCycle::Status status) {
    switch (status) {
    case ReaderCycle::Status::WaitingForCard:
        return FormStyle::memoLine(memo, 0);
    case ReaderCycle::Status::ReadingCard:
        return FormStyle::memoLine(memo, 1);
    case ReaderCycle::Status::InputNumber:
        return FormStyle::memoLine(memo, 2);
    case ReaderCycle::Status::Sending:
        return FormStyle::memoLine(memo, 3);
    case ReaderCycle::Status::ReadFailed:
        break;
    }
    // The next tick reads the card again.
    return QCoreApplication::translate("TForm1", "Read failed, retrying");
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
    if (readerCycle_->running())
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
    ERreceipts->setVisible(false);
    ERshow->setVisible(true);
    CppWebBrowser1->setVisible(true);
    ERverdict->setVisible(true);
    ERtimer->start();
    // The address posts go to from now on; the password is the one of this moment, never kept.
    readerCycle_->setAddress({ERhost->text(), ERlogin->text(), ERpassword->text()});
    // From now on unsent results are sent again whatever page shows, the settings page included.
    services_.outbox().setResending(true);
    showReaderState();
    showResultsState();
}

void TForm1::ERshowClick(QObject *) {
    ERsettings->setVisible(true);
    ERreceipts->setVisible(true);
    ERshow->setVisible(false);
    // The settings take the reply's room, and the verdict's: at the design size the page has no room for both.
    CppWebBrowser1->setVisible(false);
    ERverdict->setVisible(false);
    ERtimer->stop();
    showReaderState();
}

void TForm1::ERskipClick(QObject *) {
    readerCycle_->skip(ERnumber->text());
}

void TForm1::ERtimerTimer(QObject *) {
    // A tick inside a running cycle ("Hide" pressed during the wait) starts nothing: the running cycle
    // re-arms the timer when it ends.
    if (readerCycle_->running())
        return;
    ERtimer->stop();
    if (!readerCycle_->tick())
        ERtimer->start(); // another operation holds the station: try again at the next tick
}

bool TForm1::ReaderCycleRunning() const {
    return readerCycle_->running();
}

void TForm1::bindReaderCycle() {
    readerCycle_ = new ReaderCycle(services_, this);
    readerCycle_->setSettings({ERnumFC->isChecked()});
    readerCycle_->setHostAndLogin(ERhost->text(), ERlogin->text());
    ReaderCycle *cycle = readerCycle_;
    connect(cycle, &ReaderCycle::cycleStarted, this, [this] {
        ERnumY->clear();
        showReaderState();
    });
    connect(cycle, &ReaderCycle::statusChanged, this, [this](ReaderCycle::Status status) {
        showReaderStatus();
        if (status == ReaderCycle::Status::InputNumber) {
            setBaseColor(ERnumber, FormStyle::MoneyGreen);
            ERnumber->setFocus();
        }
    });
    connect(cycle, &ReaderCycle::cardRead, this, &TForm1::showReadout);
    // The host's reply to the card before belongs to that card, not to this one.
    connect(cycle, &ReaderCycle::cardAccepted, CppWebBrowser1, &QTextBrowser::clear);
    connect(cycle, &ReaderCycle::numberConfirmed, this, [this](const QString &number) {
        ERnumber->setText(number);
        ERnumY->setText(Confirmed);
    });
    connect(cycle, &ReaderCycle::waitingForNumberChanged, this, [this](bool waiting) {
        ERskip->setVisible(waiting);
        showReaderState();
    });
    connect(cycle, &ReaderCycle::cycleEnded, this, [this] {
        setBaseColor(ERnumber, Qt::white);
        ERnumber->clear();
        ERnumY->clear();
        if (!IsClosing())
            ERtimer->start();
        showReaderState();
    });
    connect(ERnumFC, &QCheckBox::toggled, cycle, [cycle](bool on) { cycle->setSettings({on}); });
    bindReaderVerdict();
    bindReceipts();
}

// The punches as far as they were read, in ERsg below its header.
void TForm1::showReadout(const CardReadout &readout) {
    for (int row = 1; row < ERsg->RowCount(); ++row) {
        ERsg->setCells(0, row, QString());
        ERsg->setCells(1, row, QString());
    }
    int row = 1;
    for (const ResultPunch &punch : readout.punches) {
        ERsg->setCells(0, row, punch.station);
        ERsg->setCells(1, row, punch.time);
        ++row;
    }
}

void TForm1::showReaderState() {
    const bool running = ERtimer->isActive() || readerCycle_->running();
    QString text;
    QColor color(192, 0, 0);
    if (readerCycle_->waitingForNumber()) {
        text = tr("Type the number and press Enter, or \"Skip card\"");
        color = Qt::black;
    } else if (!ERsettings->isHidden()) {
        text = tr("Reader stopped while the settings are open: \"Hide\" starts it");
    } else if (!running) {
        text = tr("Reader stopped: \"Show settings\", then \"Hide\" starts it");
    } else if (ERstation->present() == false) {
        text = tr("Reader running, but no station: plug the master station in");
    } else if (readerCycle_->cardNotReadWhole()) {
        text = tr("The last card was not read whole: lay it on the station again");
    } else {
        text = tr("Reader running: cards are read as they come");
        color = QColor(0, 128, 0);
    }
    ERreaderState->setText(text);
    FormStyle::setTextColor(ERreaderState, color);
    // The status caption stays as it is, dimmed while it does not tell of a running reader with a station.
    const bool live = running && ERstation->present().value_or(true);
    ERstatus->setFontColor(live ? QColor(0, 128, 0) : QColor(150, 150, 150));
}

void TForm1::showReaderStatus() {
    if (const auto status = readerCycle_->status())
        ERstatus->setCaption(StatusText(ERmemo, *status));
}

void TForm1::showNumberNeeded() {
    ERreaderState->setText(tr("A number is needed: type it, then Enter"));
    FormStyle::setTextColor(ERreaderState, FormStyle::AlarmTextColor);
}
