#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "device/StationSession.h"
#include "model/LinkReport.h"

class QBoxLayout;
class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QTextBrowser;
class QTimer;
class QToolButton;

class ButtonPanel;
class FinishJudge;
class QColor;
class ClockTrustLine;
class Services;
class Station;
class ColumnPanel;
class Database;
class KeptSettings;
class LanguagePage;
class NumPad;
class Overlay;
class OutcomeLine;
class PageControl;
class Panel;
class ReadOutCards;
class ReaderCycle;
class ResultOutbox;
class ResultPoster;
class StationIndicator;
class StationPresence;
class StationSession;
class CardCells;
class OperationJournal;
class OperationLogPage;
class OperationRun;
enum class Operation;
struct OperationOutcome;
class ReceiptsBinding;
class ReceiptsPage;
class ResultsBar;
class ResultsJournal;
class ResultsListPage;
class StringGrid;
class StationsChecklistPage;
class TouchQuestion;
struct UiText;
struct EventStation;
struct ResultPunch;
struct CellTrace;
struct CardReadout;

// The main window. Its controls are public members under their form names; handlers take the control
// that raised the event as Sender, and a handler shared by several controls tells them apart by it.
// Its methods are the window's handlers, in app/; the engines below (device/, cards/, clock/, reader/,
// storage/) know nothing of the window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 994;
    static constexpr int DesignClientHeight = 572;

    // `services` outlive the window.
    explicit TForm1(Services &services, QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Controls --------------------------------------------------------------------------------
    PageControl *PageControl1 = nullptr;
    QWidget *HardwareSetupPage = nullptr;
    QWidget *ExternalReaderPage = nullptr;
    // The operation journal's page, reached from OPlog; built when first opened.
    OperationLogPage *OperationLog = nullptr;

    ColumnPanel *SUpanel = nullptr;
    ColumnPanel *SUadvPanel = nullptr;
    ColumnPanel *CUpanel = nullptr;
    ColumnPanel *SCpanel = nullptr;
    ColumnPanel *HWkeys = nullptr;

    // Set Unit
    ButtonPanel *SAcont = nullptr;
    Panel *Panel2 = nullptr;
    QLineEdit *UNedit = nullptr;
    QCheckBox *UNinc = nullptr;
    ButtonPanel *SAclear = nullptr;
    ButtonPanel *SAstart = nullptr;
    ButtonPanel *SAfinish = nullptr;
    ButtonPanel *SUadvanc = nullptr;
    ButtonPanel *OPlog = nullptr; // "   Operation log": the way to the operation log page
    Panel *Clock = nullptr;
    ClockTrustLine *PCclock = nullptr; // the PC clock's line beside Clock (app/ClockTrustLine.cpp)

    // Advanced Settings
    ButtonPanel *ERopen = nullptr; // "   External reader": the way to the reader page
    ButtonPanel *SAactON = nullptr;
    ButtonPanel *SAactOff = nullptr;
    ButtonPanel *SUtest = nullptr;
    ButtonPanel *SUadvClose = nullptr;
    ButtonPanel *SUlanguage = nullptr;   // "   Language": the choice of the window's language
    LanguagePage *LGpage = nullptr;      // over the Hardware Setup page when opened: the languages; made then
    Panel *Panel3 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *CellToRead = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *ValueRead = nullptr;
    QToolButton *SimpleRead = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *CellToWrite = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *ValueToWrite = nullptr;
    QToolButton *SimpleWrite = nullptr;
    QToolButton *SpeedButton24 = nullptr;

    // Check Units
    ButtonPanel *CheckU = nullptr;
    ButtonPanel *CopyCUgrid = nullptr;
    ButtonPanel *SaveCUgrid = nullptr;
    StringGrid *CUgrid = nullptr;
    QPlainTextEdit *Memo2 = nullptr;

    // Set Card
    QLabel *Label1 = nullptr;
    QLineEdit *NumToWrite = nullptr;
    ButtonPanel *NumberWrite = nullptr;
    Panel *Panel4 = nullptr;
    QCheckBox *IncNumToWrite = nullptr;
    QCheckBox *WriteNumberClear = nullptr;
    QListWidget *WrNumHist = nullptr;
    ButtonPanel *FormatCard = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    // Below Set Card: whether a master station is plugged in, and how the latest operation ended
    StationIndicator *OPstation = nullptr;
    QLabel *OPunsent = nullptr; // results not yet taken by the web host, while there are any
    OutcomeLine *OPoutcome = nullptr;

    // Before punches never read out are overwritten: the question over the window, its check box, and
    // the same setting on the operation log page (made with the page), where it can be turned on again
    TouchQuestion *OPquestion = nullptr;
    QCheckBox *OPquestionAsk = nullptr;
    QCheckBox *OPaskOverwrite = nullptr;

    // Keypad column
    NumPad *HWkeyb = nullptr;
    ButtonPanel *HWreturn = nullptr;

    // External reader page
    ColumnPanel *ERkeys = nullptr;
    QLineEdit *ERnumber = nullptr;
    NumPad *TouchKeyboard2 = nullptr;
    ColumnPanel *ERcontrols = nullptr;
    StringGrid *ERsg = nullptr;
    Panel *Panel6 = nullptr;
    ColumnPanel *ERsettings = nullptr;
    QCheckBox *ERnumFC = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *ERhost = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *ERlogin = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *ERpassword = nullptr;
    ButtonPanel *ERhide = nullptr;
    QLabel *ERhostUnencrypted = nullptr; // in ERsettings: an http:// host gets the password unencrypted
    QLabel *ERsettingsNotKept = nullptr; // in ERsettings: the settings are used in this run but not kept
    ButtonPanel *ERshow = nullptr;
    ButtonPanel *ERreturn = nullptr;
    QTextBrowser *CppWebBrowser1 = nullptr;
    Panel *ERstatus = nullptr;
    QPlainTextEdit *ERmemo = nullptr;
    QLineEdit *ERnumY = nullptr;
    ResultsBar *ERresultsBar = nullptr; // over the tab strip: unsent and rejected counts, the newest card
    ResultsListPage *ERresultsList = nullptr; // over the reader page when opened: the kept results; made then
    StationIndicator *ERstation = nullptr;    // whether a master station is plugged in
    QLabel *ERreaderState = nullptr;          // whether the reader runs, and what it waits for
    ButtonPanel *ERskip = nullptr;            // "Skip card": ends the wait for the number without a post
    QLabel *ERverdict = nullptr; // over ERstation: the latest readout's verdict, green when it passed, else red
    ButtonPanel *ERreceipts = nullptr;       // below the settings while they are open: the receipts page
    ReceiptsPage *ERreceiptsPage = nullptr;  // over the reader page when opened: the receipts; made then

    // Asks over the whole window: before Exit with results unsent, before overwriting punches
    TouchQuestion *Question = nullptr;

    // The event's stations: the checklist page, reached from EVopen at the end of the tab strip; made when
    // first opened
    StationsChecklistPage *EVchecklist = nullptr;
    ButtonPanel *EVopen = nullptr;

    // Components without a visible body
    QTimer *Timer1 = nullptr;
    QTimer *WaitTimer = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *ERtimer = nullptr;
    QFileDialog *SaveDialog2 = nullptr; // made when "Save to file" first runs it

    // ---- Fields ----------------------------------------------------------------------------------
    int32_t CellCount = 0;
    // What the window's controls bind to: the station, the operations, the database and the reader's outbox.
    Services &services() { return services_; }

    // ---- Application shell (app/) ----------------------------------------------------------------
    void FormCreate(QObject *Sender);
    void FormResize(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void CUgridDrawCell(QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas);
    void ERsgDrawCell(QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas);
    void SUadvancClick(QObject *Sender);
    void SUadvCloseClick(QObject *Sender);
    void SUlanguageClick(QObject *Sender);
    void ExitClick(QObject *Sender);
    // Sees every character typed into the window before its controls; sets Key to 0 to discard it.
    void FormKeyPress(QObject *Sender, QChar &Key);
    // True once the window has been closed: waits inside handlers end then.
    bool IsClosing() const { return closing_; }
    // A reader cycle is under way, its wait for the number included.
    bool ReaderCycleRunning() const;

    // ---- Device link: the simple commands (operations/CellCommands) ------------------------------
    void SimpleReadClick(QObject *Sender);
    void SimpleWriteClick(QObject *Sender);
    void SpeedButton24Click(QObject *Sender);

    // ---- Card operations, bound to their engines in operations/ -----------------------------------
    void SAcontClick(QObject *Sender);
    void CheckUClick(QObject *Sender);
    void CopyCUgridClick(QObject *Sender);
    void NumberWriteClick(QObject *Sender);
    void SAactONClick(QObject *Sender);
    // The simple commands' fields show the last cell an operation used.
    void ShowCellTrace(const CellTrace &trace);

    // ---- Operation outcomes (app/OperationReport.cpp) --------------------------------------------
    // The outcome line shows an operation under way.
    void ShowOperationRunning(const QString &text);
    // How an operation ended: on the outcome line, to the station indicator and into the journal.
    void ReportOutcome(const OperationOutcome &outcome);
    // Where outcomes are kept; none keeps nothing. Not owned. The operation log shows it.
    void UseOperationJournal(OperationJournal *journal);
    void OPlogClick(QObject *Sender);

    // ---- Overwrite question (app/OverwriteQuestion.cpp) -------------------------------------------
    // "Ask before overwriting punches", kept between runs; on by default.
    bool askBeforeOverwriting();
    // Shows the question with "Overwrite" and "Cancel"; `answer` gets true for "Overwrite".
    void AskOverwrite(const QString &text, std::function<void(bool)> answer);

    // ---- Clock and countdown ---------------------------------------------------------------------
    void Timer2Timer(QObject *Sender);
    // The time of day that Clock shows, "HH:mm:ss": the operations take the time from here.
    QString ClockText() const { return clockText_; }
    int TimeTextToMs(const QString &Text) const;
    QString MsToTimeText(int Ms) const;

    // ---- External reader mode (reader/) ----------------------------------------------------------
    void ERopenClick(QObject *Sender);
    void ERreturnClick(QObject *Sender);
    void ERtimerTimer(QObject *Sender);
    void ERhideClick(QObject *Sender);
    void ERshowClick(QObject *Sender);
    void ERskipClick(QObject *Sender);
    // The reader cycle that ERtimer runs and the reader page shows.
    ReaderCycle &readerCycle() { return *readerCycle_; }
    // The receipt printer bound to the reader cycle (app/ReceiptsWindow.cpp).
    ReceiptsBinding &receipts() { return *receipts_; }
    // The local database, its journals and the kept settings, with the pages that show them: opened once
    // the window's first frame is on the screen, so that they never delay it, or at their first use
    // before that (an input event, an outcome, an accessor). The database may not be open (error() says
    // why).
    void openStorage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape takes the operator one step back, as the page's "Return" (or the correction's "Cancel") does.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildHardwareSetupPage();
    void buildSetUnitColumn();
    void buildAdvancedColumn();
    void buildCheckUnitsColumn();
    void buildSetCardColumn();
    void buildKeypadColumn();
    void buildOutcomeArea(QBoxLayout *column);
    void buildExternalReaderPage();
    // The operation log page, made when first opened: nothing on it shows at start.
    OperationLogPage &operationLogPage();
    void buildTimers();
    void bindEvents();
    void paintGridCell(StringGrid *grid, int ACol, int ARow, const QRect &Rect, QPainter &Canvas);

    // A simple command's button: the command as an operation of its own, with its outcome reported.
    void runSimpleCommand(Operation operation, QToolButton *button, void (TForm1::*handler)(QObject *));
    Services &services_;
    // The operations' context tells this window what they do.
    void listenToOperations();

    bool closing_ = false;
    bool firstFrameShown_ = false; // painted once: what waited for the first frame may start
    bool storageBound_ = false; // what the window shows of the database is bound to it
    void storageOpened();
    void afterFirstFrame();
    QString clockText_ = QStringLiteral("00:00:00");
    StationPresence *stationPresence_ = nullptr; // checks while the window is shown

    // ---- External reader mode (reader/) ----------------------------------------------------------
    ReaderCycle *readerCycle_ = nullptr;
    // The reader cycle's news on the reader page: status, punches, number, the wait, the timer.
    void bindReaderCycle();
    void showReadout(const CardReadout &readout);
    // Says on ERreaderState whether the reader runs or why not, and dims the status while it does not.
    void showReaderState();
    // The control that leaves what shows now, one step back; null on the main page and under a question.
    ButtonPanel *wayBack() const;
    void showNumberNeeded();
    // The status caption: what the reader cycle does now, in the language shown.
    void showReaderStatus();
    bool readerRunningWhenLeft_ = false;   // the reader ran when "Return" left its page: opening it starts it again

    // The reader page's tab says `title` while `page` lies over the page.
    // The page's tab title, in the language shown.
    void pageTitle(QWidget *page, const UiText &title);
    void showReaderTitle();
    // The lines made from the state, made again in the language chosen.
    void showStateAgain();
    void fitExitCaption();

    // ---- Receipts (app/ReceiptsWindow.cpp) ----------------------------------------------------------
    ReceiptsBinding *receipts_ = nullptr;
    void bindReceipts();
    ReceiptsPage &receiptsPage();
    void printReceiptOf(qint64 resultId);
    // "Receipt not printed: <reason>" while slips wait after a failure; empty otherwise.
    QString receiptTrouble() const;

    // ---- The finish's verdict (app/ReaderVerdict.cpp) ---------------------------------------------
    QLabel *newVerdictLine(QWidget *parent);
    // The judge of the event's entries and courses, loaded when first needed.
    const FinishJudge &finishJudge();
    // The next verdict loads the judge again: the entries or courses may have been imported since.
    void forgetFinishJudge();
    void bindReaderVerdict();
    // ERverdict says `text` in `color` (as it was when `color` is invalid).
    void showVerdict(const QString &text, const QColor &color);
    // The list's verdict columns, judged by finishJudge().
    void judgeResultsList(ResultsListPage &list);
    std::shared_ptr<const FinishJudge> finishJudge_;

    // ---- Kept results and settings (reader/) -----------------------------------------------------
    void openLocalStorage();
    ResultsListPage &resultsListPage();
    void keepReaderSettings();
    void listenToOutbox(ResultOutbox &outbox);
    // Keeps the host and login as they are now; says in ERsettings when they cannot be kept.
    void keepReaderAddress();
    void showSettingsKept();
    void showResultsState();
    void askBeforeExit(const QString &unfinished);
    bool exitConfirmed_ = false; // "Exit anyway" was answered

    // ---- Overwrite question (app/OverwriteQuestion.cpp) -------------------------------------------
    void buildOverwriteQuestion();
    void keepOverwriteSetting();
    void buildOverwriteSettingBox();
    // Keeps the setting and shows it on the log page's box, once there is one.
    void setAskBeforeOverwriting(bool ask);
    bool askBeforeOverwriting_ = true;

    // ---- Event stations (app/StationsChecklist.cpp) -----------------------------------------------
    void buildStationsChecklistButton();
    StationsChecklistPage &stationsChecklistPage();
    // "Set Unit" made ready on the main page for `station`: a control's number in UNedit, and the
    // keyboard focus on the panel to press.
    void setUpStation(const EventStation &station);
};

// The two windows of the program, for the length of the run. Not owned here.
extern TForm1 *Form1;
