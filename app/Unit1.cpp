#include "app/Unit1.h"
#include "app/LanguagePage.h"
#include "widgets/UiText.h"

#include "widgets/FormStyle.h"
#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/ReplyView.h"
#include "widgets/Panel.h"
#include "widgets/StationIndicator.h"
#include "widgets/StringGrid.h"
#include "widgets/TouchQuestion.h"
#include "app/ClockTrustLine.h"
#include "app/NumberCorrectionPanel.h"
#include "app/OperationLogPage.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "app/StationsChecklistPage.h"
#include "app/WindowSizing.h"
#include "model/OperationOutcome.h"
#include "device/Station.h"
#include "device/StationPresence.h"
#include "operations/ReaderCycle.h"
#include "operations/Services.h"
#include "reader/ResultBody.h"
#include "reader/ResultOutbox.h"
#include "storage/Database.h"
#include "storage/KeptSettings.h"
#include "storage/OperationJournal.h"
#include "storage/ReadOutCards.h"
#include "storage/ResultsJournal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TForm1 *Form1 = nullptr;

TForm1::TForm1(Services &services, QWidget *parent) : QWidget(parent, Qt::Window), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tovra K7 manager")); // the program's name, in every language
    FormStyle::fillWithWindowColor(this);
    setFont(FormStyle::font(QStringLiteral("Tahoma"), 16));
    WindowSizing::startAtDesignSize(*this, {DesignClientWidth, DesignClientHeight});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    buildHardwareSetupPage();
    buildExternalReaderPage();
    buildTimers();
    PageControl1->setCurrentWidget(HardwareSetupPage);
    bindEvents();
    bindReaderCycle();
    // Not while an operation exchanges with the station; the reader's wait for a number holds it idle.
    stationPresence_ = new StationPresence(
        [this] { return services_.station().inUse() && !readerCycle_->waitingForNumber(); }, this);
    connect(stationPresence_, &StationPresence::changed, OPstation, &StationIndicator::setPresent);
    connect(stationPresence_, &StationPresence::changed, this, [this](std::optional<bool> present) {
        ERstation->setPresent(present);
        showReaderState();
    });
    Question = new TouchQuestion(this);
    showReaderState();
    buildOverwriteQuestion();
    buildStationsChecklistButton();
    PCclock = new ClockTrustLine(*this);
    qApp->installEventFilter(this);
    FormCreate(this);
    listenToOperations();
    connect(&services_, &Services::opened, this, &TForm1::storageOpened);
    connect(&services_, &Services::outboxMade, this, &TForm1::listenToOutbox);
    if (ResultOutbox *outbox = services_.outboxIfMade())
        listenToOutbox(*outbox);
    services_.replyDisplay = PageDisplayOf(*CppWebBrowser1);
    if (services_.isOpen())
        storageOpened();
    // The first field, not the first panel that Tab reaches: the window starts ready for a number.
    UNedit->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // The focus leaves a field as the children go, which ends its editing: nothing may run on a window
    // half destroyed.
    for (QLineEdit *field : {ERhost, ERlogin})
        disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    services_.operations().listener = {};
    services_.replyDisplay = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::bindEvents() {
    const auto click = [this](ButtonPanel *panel, void (TForm1::*handler)(QObject *)) {
        connect(panel, &ButtonPanel::clicked, this, [this, panel, handler] { (this->*handler)(panel); });
    };
    const auto tick = [this](QTimer *t, void (TForm1::*handler)(QObject *)) {
        connect(t, &QTimer::timeout, this, [this, t, handler] { (this->*handler)(t); });
    };

    tick(Timer1, &TForm1::Timer1Timer);
    tick(Timer2, &TForm1::Timer2Timer);
    tick(ERtimer, &TForm1::ERtimerTimer);

    CUgrid->setOnDrawCell([this](int col, int row, const QRect &rect, QPainter &canvas) {
        CUgridDrawCell(CUgrid, col, row, rect, canvas);
    });
    ERsg->setOnDrawCell([this](int col, int row, const QRect &rect, QPainter &canvas) {
        ERsgDrawCell(ERsg, col, row, rect, canvas);
    });

    click(HWreturn, &TForm1::ExitClick);
    click(SUadvanc, &TForm1::SUadvancClick);
    click(SUadvClose, &TForm1::SUadvCloseClick);
    click(SUlanguage, &TForm1::SUlanguageClick);
    // The simple commands' buttons run them as operations of their own, whose outcomes are reported.
    const auto simple = [this](QToolButton *button, Operation operation, void (TForm1::*handler)(QObject *)) {
        connect(button, &QToolButton::clicked, this,
                [this, button, operation, handler] { runSimpleCommand(operation, button, handler); });
    };
    simple(SimpleRead, Operation::SimpleRead, &TForm1::SimpleReadClick);
    simple(SimpleWrite, Operation::SimpleWrite, &TForm1::SimpleWriteClick);
    simple(SpeedButton24, Operation::Beep, &TForm1::SpeedButton24Click);
    for (ButtonPanel *panel : {SAcont, SAclear, SAstart, SAfinish})
        click(panel, &TForm1::SAcontClick);
    click(CheckU, &TForm1::CheckUClick);
    click(CopyCUgrid, &TForm1::CopyCUgridClick);
    click(SaveCUgrid, &TForm1::CopyCUgridClick);
    click(NumberWrite, &TForm1::NumberWriteClick);
    click(FormatCard, &TForm1::NumberWriteClick);
    for (ButtonPanel *panel : {SAactON, SAactOff, SUtest})
        click(panel, &TForm1::SAactONClick);
    click(OPlog, &TForm1::OPlogClick);
    click(ERopen, &TForm1::ERopenClick);
    click(ERreturn, &TForm1::ERreturnClick);
    click(ERhide, &TForm1::ERhideClick);
    click(ERshow, &TForm1::ERshowClick);
    click(ERskip, &TForm1::ERskipClick);
}

void TForm1::FormCreate(QObject *) {
    for (int i = 1; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
    // The grids' column titles are Memo1's lines, also after a change of language.
    const auto showTitles = [this] {
        for (StringGrid *grid : {CUgrid, ERsg}) {
            grid->setCells(0, 0, FormStyle::memoLine(Memo1, 0));
            grid->setCells(1, 0, FormStyle::memoLine(Memo1, 1));
        }
    };
    showTitles();
    connect(Memo1, &QPlainTextEdit::textChanged, this, showTitles);
    CellCount = 64;
}

void TForm1::FormResize(QObject *) {
    if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::Timer1Timer(QObject *) {
    Timer1->stop();
    PageControl1->setTabWidth(PageControl1->width() - 5);
    const int w = (PageControl1->width() - 50) / 4;
    // The first column is Set Unit or, while it is open, Advanced Settings: the other stays folded.
    (SUpanel->maximumWidth() == 1 ? SUadvPanel : SUpanel)->setFixedWidth(w);
    CUpanel->setFixedWidth(w);
    ERkeys->setFixedWidth(w);
    HWkeys->setFixedWidth(w);
    // The panels below take their new sizes from the layout now, not at the next paint.
    layout()->activate();
    for (QWidget *page : {HardwareSetupPage, ExternalReaderPage})
        if (page->layout())
            page->layout()->activate();
    if (HWkeys->layout())
        HWkeys->layout()->activate();
    fitExitCaption();
    CUgrid->setDefaultColWidth(CUpanel->width() / 2 - 17);
    ERsg->setDefaultColWidth(ERcontrols->width() / 2 - 17);
}

// A third of the panel's height is the font's cell height, not its pixel size; a word longer than "Exit"
// (another language's) takes a smaller font, to stay whole on the panel.
void TForm1::fitExitCaption() {
    QFont font = FormStyle::fontWithCellHeight(HWreturn->font().family(), HWreturn->height() / 3);
    const int room = HWreturn->captionArea().width() - 10;
    const int needed = QFontMetrics(font).horizontalAdvance(HWreturn->Caption());
    if (needed > room && room > 0)
        font.setPixelSize(std::max(8, font.pixelSize() * room / needed));
    HWreturn->setFont(font);
}

void TForm1::paintGridCell(StringGrid *grid, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
    QRect r = Rect;
    r.setLeft(r.left() - 4);
    QColor background = Canvas.brush().color();
    if (ARow == 0) {
        Canvas.setPen(FormStyle::HeaderTextColor);
    } else {
        background = (ARow % 2 == 1) ? QColor(Qt::white) : FormStyle::MoneyGreen;
        Canvas.setPen(Qt::black);
    }
    Canvas.fillRect(r, background);
    const QString text = grid->Cells(ACol, ARow);
    const QFontMetrics metrics(Canvas.font());
    const int x = r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = r.top() + (r.height() - metrics.height()) / 2;
    Canvas.drawText(x, y + metrics.ascent(), text);
}

void TForm1::CUgridDrawCell(QObject *, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
    paintGridCell(CUgrid, ACol, ARow, Rect, Canvas);
}

void TForm1::ERsgDrawCell(QObject *, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
    paintGridCell(ERsg, ACol, ARow, Rect, Canvas);
}

void TForm1::SUadvancClick(QObject *) {
    const int width = SUpanel->width();
    SUpanel->setFixedWidth(1);
    SUadvPanel->setFixedWidth(width);
}

void TForm1::showStateAgain() {
    showReaderTitle();
    fitExitCaption();
    showReaderState();
    showReaderStatus();
    PCclock->checkNow();
    if (ERreceiptsPage)
        ERreceiptsPage->showAgain();
    if (!storageBound_)
        return;
    showResultsState();
    showSettingsKept();
    if (EVchecklist)
        EVchecklist->refresh();
    if (OperationLog)
        OperationLog->refresh();
    if (ERresultsList)
        ERresultsList->refresh();
}

void TForm1::SUlanguageClick(QObject *) {
    if (!LGpage)
        LGpage = new LanguagePage(services_.keptSettings(), HardwareSetupPage);
    LGpage->open();
}

void TForm1::SUadvCloseClick(QObject *) {
    const int width = SUadvPanel->width();
    SUadvPanel->setFixedWidth(1);
    SUpanel->setFixedWidth(width);
}

void TForm1::ExitClick(QObject *) {
    close();
}

namespace {

// A tap, click or key: what can start an operation, unlike the pointer entering or moving.
bool actsOnTheWindow(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
    if (!services_.isOpen() && actsOnTheWindow(event->type()))
        openStorage();
    // Key preview: a key typed into any control of this window reaches FormKeyPress first, once, on its
    // way to the focused control. The window's own focus widget, not the application's: a keypad types
    // into its field while another window is active, and the application's focus is not here then.
    if (event->type() == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // A focused panel takes Enter as a press, as it takes Space.
        if (widget && widget->window() == this && widget == focusWidget() && !qobject_cast<ButtonPanel *>(widget)) {
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            QChar key;
            if (!keyEvent->text().isEmpty())
                key = keyEvent->text().at(0);
            else if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
                key = QChar(u'\r'); // Enter, as a keyboard types it
            if (!key.isNull()) {
                FormKeyPress(this, key);
                if (key.isNull())
                    return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    FormResize(this);
}

void TForm1::closeEvent(QCloseEvent *event) {
    openStorage();
    // Results that would still go to the host are lost to it if the program ends now: ask first.
    // A skipped readout is unfinished too: it waits for a number and a send.
    const ResultOutbox *outbox = services_.outboxIfMade();
    const int unsent = outbox ? outbox->unsentCount() : services_.resultsJournal().count(ResultState::Pending);
    const int skipped = outbox ? outbox->skippedCount() : services_.resultsJournal().count(ResultState::Skipped);
    if (unsent + skipped > 0 && !exitConfirmed_) {
        event->ignore();
        askBeforeExit(UnfinishedText(unsent, skipped));
        return;
    }
    closing_ = true;
    readerCycle_->abandon();
    QWidget::closeEvent(event);
    // Closing the main window ends the program, whatever other window shows (the countdown, a dialog):
    // those would keep it running with the main window gone. Without a running event loop it does
    // nothing.
    QCoreApplication::quit();
}

void TForm1::askBeforeExit(const QString &unfinished) {
    Question->ask(tr("%1. Exit anyway?").arg(unfinished), tr("Exit anyway"), tr("Stay"), [this](bool exit) {
        if (!exit)
            return;
        exitConfirmed_ = true;
        close();
    });
}

void TForm1::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (firstFrameShown_)
        stationPresence_->start();
}

void TForm1::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    if (firstFrameShown_)
        return;
    firstFrameShown_ = true;
    // At the next turn of the event loop: after the frame being painted is on the screen.
    QTimer::singleShot(0, this, &TForm1::afterFirstFrame);
}

void TForm1::afterFirstFrame() {
    openStorage();
    if (isVisible())
        stationPresence_->start();
}

void TForm1::openStorage() {
    services_.open();
}

// What the window shows of the database, once it is open.
void TForm1::storageOpened() {
    if (storageBound_)
        return;
    storageBound_ = true;
    openLocalStorage();
    keepOverwriteSetting();
    showReaderState();
}

void TForm1::hideEvent(QHideEvent *event) {
    stationPresence_->stop();
    QWidget::hideEvent(event);
}

void TForm1::changeEvent(QEvent *event) {
    // The fixed texts follow by themselves (UiTexts); the lines made from the state are made again.
    if (event->type() == QEvent::LanguageChange)
        showStateAgain();
    // Maximized (the natural state on a touch screen) or full screen, it is laid out again at that size.
    if (event->type() == QEvent::WindowStateChange)
        WindowSizing::followWindowState(*this, {DesignClientWidth, DesignClientHeight});
    QWidget::changeEvent(event);
}
