// Creates the controls of the main window with their design settings, as the form data gives them.
#include "app/Unit1.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

#include "widgets/FormStyle.h"
#include "widgets/NumPad.h"
#include "app/OperationLogPage.h"
#include "widgets/OutcomeLine.h"
#include "widgets/PageControl.h"
#include "widgets/PanelCheckBox.h"
#include "widgets/StationIndicator.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "widgets/TapSelectsAll.h"
#include "widgets/TouchQuestion.h"
#include "widgets/ReplyView.h"
#include "app/ResultsStatus.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using FormStyle::addWithMargins;

namespace {

const QString Arial = QStringLiteral("Arial");
const QString ArialNarrow = QStringLiteral("Arial Narrow");
const QString Tahoma = QStringLiteral("Tahoma");

// Two lines of the outcome line's smallest font; the rest of the free space below "Format Card" adds to it.
constexpr int OutcomeLineMinimumHeight = 44;

// Default margins of a button panel: 10 left and right, 5 above and below.
QMargins buttonMargins(int above = 5, int below = 5) {
    return QMargins(10, above, 10, below);
}

QVBoxLayout *columnLayout(QWidget *column) {
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    return layout;
}

ButtonPanel *buttonPanel(QWidget *parent, const char *name, const QString &caption, bool leftJustified) {
    auto *panel = new ButtonPanel(caption, parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setCaptionAlignment(leftJustified ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
    return panel;
}

ColumnPanel *columnPanel(QWidget *parent, const char *name, const QString &caption) {
    auto *panel = new ColumnPanel(caption, parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QLineEdit *edit(QWidget *parent, const char *name, const QString &text = {}) {
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// A number typed on a keypad: digits only, and a tap selects it whole for the next number.
void numberField(QLineEdit *e) {
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    selectAllOnTap(e);
}

QLineEdit *bigNumberEdit(QWidget *parent, const char *name, const QString &text) {
    auto *e = edit(parent, name, text);
    numberField(e);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFont(FormStyle::font(ArialNarrow, 96, true));
    e->setFixedHeight(116);
    return e;
}

QCheckBox *whiteCheckBox(QWidget *parent, const char *name, const QString &caption) {
    auto *box = new PanelCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    box->setFont(FormStyle::font(Arial, 13));
    return box;
}

QPlainTextEdit *hiddenMemo(QWidget *parent, const char *name, const QStringList &lines) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->setVisible(false);
    return memo;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A line of bold text that tells the operator how things stand.
QLabel *noticeLine(QWidget *parent, const char *name) {
    auto *line = label(parent, name, QString());
    line->setFont(FormStyle::font(Arial, 15, true));
    line->setWordWrap(true);
    return line;
}

// A line shown now and then that keeps its room while hidden, so that nothing below it moves.
void keepRoomWhenHidden(QWidget *line) {
    QSizePolicy policy = line->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
}

// A notice line in red, hidden until there is something wrong to tell.
QLabel *alarmLine(QWidget *parent, const char *name) {
    auto *line = noticeLine(parent, name);
    line->setVisible(false);
    FormStyle::setTextColor(line, FormStyle::AlarmTextColor);
    return line;
}

StringGrid *resultGrid(QWidget *parent, const char *name) {
    auto *grid = new StringGrid(2, 122, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDefaultRowHeight(30);
    grid->setDefaultColWidth(70);
    grid->setFont(FormStyle::font(Arial, 19));
    return grid;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption, int x, int y, int w) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, w, 33);
    return b;
}

void paintWindowColour(QWidget *page) {
    FormStyle::fillWithWindowColor(page);
}

QTimer *timer(QObject *parent, const char *name, int interval, bool enabled) {
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    if (enabled)
        t->start();
    return t;
}

} // namespace

void TForm1::buildHardwareSetupPage() {
    HardwareSetupPage = new QWidget;
    HardwareSetupPage->setObjectName(QStringLiteral("HardwareSetupPage"));
    paintWindowColour(HardwareSetupPage);
    PageControl1->addTab(HardwareSetupPage, QStringLiteral("Hardware Setup"));
    auto *columns = new QHBoxLayout(HardwareSetupPage);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    SUpanel = columnPanel(HardwareSetupPage, "SUpanel", QStringLiteral("Set Unit"));
    SUpanel->setFixedWidth(270);
    SUadvPanel = columnPanel(HardwareSetupPage, "SUadvPanel", QStringLiteral("Advanced Settings"));
    SUadvPanel->setFixedWidth(1);
    CUpanel = columnPanel(HardwareSetupPage, "CUpanel", QStringLiteral("Check Units"));
    CUpanel->setFixedWidth(214);
    SCpanel = columnPanel(HardwareSetupPage, "SCpanel", QStringLiteral("Set Card"));
    HWkeys = columnPanel(HardwareSetupPage, "HWkeys", QString());
    HWkeys->setFixedWidth(212);

    const QMargins columnMargins(5, 5, 5, 5);
    addWithMargins(columns, SUpanel, columnMargins);
    addWithMargins(columns, SUadvPanel, columnMargins);
    addWithMargins(columns, CUpanel, columnMargins);
    addWithMargins(columns, SCpanel, columnMargins, 1);
    addWithMargins(columns, HWkeys, columnMargins);

    buildSetUnitColumn();
    buildAdvancedColumn();
    buildCheckUnitsColumn();
    buildSetCardColumn();
    buildKeypadColumn();
}

void TForm1::buildSetUnitColumn() {
    auto *layout = columnLayout(SUpanel);

    SAcont = buttonPanel(SUpanel, "SAcont", QStringLiteral("   Control"), true);
    Panel2 = new Panel(QString(), SAcont);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setShowCaption(false);
    Panel2->setFixedWidth(71);
    UNedit = edit(Panel2, "UNedit", QStringLiteral("31"));
    numberField(UNedit);
    UNedit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UNedit->setFrame(false);
    UNedit->setFont(FormStyle::font(Arial, 31));
    auto *panel2Layout = new QHBoxLayout(Panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    panel2Layout->addWidget(UNedit, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *contLayout = new QHBoxLayout(SAcont);
    contLayout->setContentsMargins(0, 0, 15, 0);
    contLayout->addStretch(1);
    contLayout->addWidget(Panel2);
    addWithMargins(layout, SAcont, buttonMargins(30, 40));

    UNinc = whiteCheckBox(SUpanel, "UNinc", QStringLiteral("Increment"));
    UNinc->move(10, 90);

    SAclear = buttonPanel(SUpanel, "SAclear", QStringLiteral("   Clearing"), true);
    addWithMargins(layout, SAclear, buttonMargins());
    SAstart = buttonPanel(SUpanel, "SAstart", QStringLiteral("   Start"), true);
    addWithMargins(layout, SAstart, buttonMargins());
    SAfinish = buttonPanel(SUpanel, "SAfinish", QStringLiteral("   Finish"), true);
    addWithMargins(layout, SAfinish, buttonMargins());
    SUadvanc = buttonPanel(SUpanel, "SUadvanc", QStringLiteral("   Advanced"), true);
    addWithMargins(layout, SUadvanc, buttonMargins(25));
    // In the free space above the clock: the Advanced Settings column has no room left for a panel.
    OPlog = buttonPanel(SUpanel, "OPlog", QStringLiteral("   Operation log"), true);
    addWithMargins(layout, OPlog, buttonMargins());
    layout->addStretch(1);

    Clock = new Panel(QStringLiteral("00:00:00"), SUpanel);
    Clock->setObjectName(QStringLiteral("Clock"));
    Clock->setFont(FormStyle::font(Arial, 37));
    Clock->setFontColor(QColor(128, 128, 128));
    Clock->setFixedHeight(45);
    addWithMargins(layout, Clock, QMargins(0, 0, 0, 10));
    UNinc->raise();
}

void TForm1::buildAdvancedColumn() {
    auto *layout = columnLayout(SUadvPanel);

    ERopen = buttonPanel(SUadvPanel, "ERopen", QStringLiteral("   External reader"), true);
    addWithMargins(layout, ERopen, buttonMargins(25));
    SAactON = buttonPanel(SUadvPanel, "SAactON", QStringLiteral("   Active Mode On"), true);
    addWithMargins(layout, SAactON, buttonMargins(25));
    SAactOff = buttonPanel(SUadvPanel, "SAactOff", QStringLiteral("   Active Mode Off"), true);
    addWithMargins(layout, SAactOff, buttonMargins());
    SUtest = buttonPanel(SUadvPanel, "SUtest", QStringLiteral("   Reset / Battery check"), true);
    SUtest->setFont(FormStyle::font(Arial, 19));
    addWithMargins(layout, SUtest, buttonMargins());
    layout->addStretch(1);

    Panel3 = new Panel(QStringLiteral("Simple commands"), SUadvPanel);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Panel3->setFont(FormStyle::font(Tahoma, 11));
    Panel3->setFixedHeight(140);
    layout->addWidget(Panel3);

    // Three rows at fixed places; the edits sit level with the middle of the 33-pixel buttons.
    auto row = [this](int top, const char *cellLabel, const char *cellName, int cellWidth,
                      const char *valueLabel, const char *valueName, int valueWidth, QLabel *&l1,
                      QLineEdit *&cell, QLabel *&l2, QLineEdit *&value) {
        l1 = label(Panel3, cellLabel, QStringLiteral("Cell"));
        l1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l1->setGeometry(2, top + 6, 30, 21);
        cell = edit(Panel3, cellName);
        cell->setGeometry(34, top + 6, cellWidth, 21);
        selectAllOnTap(cell);
        l2 = label(Panel3, valueLabel, QStringLiteral("Value"));
        l2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l2->setGeometry(34 + cellWidth, top + 6, 34, 21);
        value = edit(Panel3, valueName);
        value->setGeometry(70 + cellWidth, top + 6, valueWidth, 21);
        // Eight hex digits of the panel's Tahoma take more than the field's width leaves inside its frame.
        value->setFont(FormStyle::font(ArialNarrow, 11));
    };
    row(22, "Label5", "CellToRead", 25, "Label6", "ValueRead", 58, Label5, CellToRead, Label6, ValueRead);
    SimpleRead = speedButton(Panel3, "SimpleRead", QStringLiteral("Read"), 156, 22, 65);
    row(61, "Label7", "CellToWrite", 26, "Label8", "ValueToWrite", 59, Label7, CellToWrite, Label8,
        ValueToWrite);
    selectAllOnTap(ValueToWrite);
    SimpleWrite = speedButton(Panel3, "SimpleWrite", QStringLiteral("Write"), 158, 61, 66);
    SpeedButton24 = speedButton(Panel3, "SpeedButton24", QStringLiteral("Beep"), 2, 100, 223);

    SUadvClose = buttonPanel(SUadvPanel, "SUadvClose", QStringLiteral("   Show main settings"), true);
    addWithMargins(layout, SUadvClose, buttonMargins());
}

void TForm1::buildCheckUnitsColumn() {
    auto *layout = columnLayout(CUpanel);
    CheckU = buttonPanel(CUpanel, "CheckU", QStringLiteral("Check"), false);
    addWithMargins(layout, CheckU, buttonMargins(30));
    CUgrid = resultGrid(CUpanel, "CUgrid");
    layout->addWidget(CUgrid, 1);
    SaveCUgrid = buttonPanel(CUpanel, "SaveCUgrid", QStringLiteral("Save to file"), false);
    addWithMargins(layout, SaveCUgrid, buttonMargins());
    CopyCUgrid = buttonPanel(CUpanel, "CopyCUgrid", QStringLiteral("Copy to clipboard"), false);
    addWithMargins(layout, CopyCUgrid, buttonMargins());
    Memo2 = hiddenMemo(CUpanel, "Memo2", {QStringLiteral("Memo2")});
}

void TForm1::buildSetCardColumn() {
    auto *layout = columnLayout(SCpanel);
    Label1 = label(SCpanel, "Label1", QStringLiteral("Number"));
    addWithMargins(layout, Label1, QMargins(10, 30, 10, 0));
    NumToWrite = bigNumberEdit(SCpanel, "NumToWrite", QStringLiteral("1"));
    addWithMargins(layout, NumToWrite, QMargins(10, 0, 10, 0));
    NumberWrite = buttonPanel(SCpanel, "NumberWrite", QStringLiteral("Write"), false);
    addWithMargins(layout, NumberWrite, buttonMargins());

    Panel4 = new Panel(QString(), SCpanel);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(120);
    IncNumToWrite = whiteCheckBox(Panel4, "IncNumToWrite", QStringLiteral("Increment"));
    WriteNumberClear = whiteCheckBox(Panel4, "WriteNumberClear", QStringLiteral("Clearing card"));
    WrNumHist = new QListWidget(Panel4);
    WrNumHist->setObjectName(QStringLiteral("WrNumHist"));
    WrNumHist->setFixedWidth(77);
    WrNumHist->setUniformItemSizes(true);
    WrNumHist->setFont(FormStyle::font(Tahoma, 15));
    auto *boxes = new QVBoxLayout;
    boxes->setContentsMargins(10, 5, 5, 5);
    boxes->addWidget(IncNumToWrite);
    boxes->addWidget(WriteNumberClear);
    boxes->addStretch(1);
    auto *panel4Layout = new QHBoxLayout(Panel4);
    panel4Layout->setContentsMargins(0, 0, 0, 0);
    panel4Layout->addLayout(boxes, 1);
    panel4Layout->addWidget(WrNumHist);
    layout->addWidget(Panel4);

    FormatCard = buttonPanel(SCpanel, "FormatCard", QStringLiteral("Format Card"), false);
    addWithMargins(layout, FormatCard, buttonMargins());
    buildOutcomeArea(layout);
    Memo1 = hiddenMemo(SCpanel, "Memo1", {QStringLiteral("Number"), QStringLiteral("Time")});
}

// Takes the free space below "Format Card", which the column leaves empty at every size.
void TForm1::buildOutcomeArea(QBoxLayout *column) {
    OPstation = new StationIndicator(SCpanel);
    OPstation->setObjectName(QStringLiteral("OPstation"));
    addWithMargins(column, OPstation, QMargins(10, 3, 10, 0));
    OPunsent = alarmLine(SCpanel, "OPunsent");
    addWithMargins(column, OPunsent, QMargins(10, 3, 10, 0));
    OPoutcome = new OutcomeLine(SCpanel);
    OPoutcome->setObjectName(QStringLiteral("OPoutcome"));
    OPoutcome->setMinimumHeight(OutcomeLineMinimumHeight);
    addWithMargins(column, OPoutcome, QMargins(10, 3, 10, 5), 1);
}

void TForm1::buildKeypadColumn() {
    auto *layout = columnLayout(HWkeys);
    HWkeyb = new NumPad(HWkeys);
    HWkeyb->setObjectName(QStringLiteral("HWkeyb"));
    HWkeyb->setBackground(FormStyle::WindowColor);
    HWkeyb->setFixedHeight(294);
    HWkeyb->setPage(HardwareSetupPage);
    addWithMargins(layout, HWkeyb, QMargins(10, 10, 10, 10));
    HWreturn = buttonPanel(HWkeys, "HWreturn", QStringLiteral("Exit"), false);
    HWreturn->setRaised(true);
    HWreturn->setFont(FormStyle::font(Arial, 27));
    HWreturn->setMinimumHeight(0);
    HWreturn->setMaximumHeight(QWIDGETSIZE_MAX);
    addWithMargins(layout, HWreturn, QMargins(10, 10, 10, 10), 1);
}

void TForm1::buildExternalReaderPage() {
    ExternalReaderPage = new QWidget;
    ExternalReaderPage->setObjectName(QStringLiteral("ExternalReaderPage"));
    paintWindowColour(ExternalReaderPage);
    PageControl1->addTab(ExternalReaderPage, QStringLiteral("External reader mode"));
    auto *columns = new QHBoxLayout(ExternalReaderPage);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    Panel6 = new Panel(QString(), ExternalReaderPage);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    ERcontrols = columnPanel(ExternalReaderPage, "ERcontrols", QStringLiteral("Controls"));
    ERcontrols->setFixedWidth(250);
    ERkeys = columnPanel(ExternalReaderPage, "ERkeys", QString());
    ERkeys->setFixedWidth(212);
    addWithMargins(columns, Panel6, QMargins(0, 0, 0, 0), 1);
    addWithMargins(columns, ERcontrols, QMargins(5, 5, 5, 5));
    addWithMargins(columns, ERkeys, QMargins(5, 5, 5, 5));

    auto *keys = columnLayout(ERkeys);
    ERnumber = bigNumberEdit(ERkeys, "ERnumber", QString());
    addWithMargins(keys, ERnumber, QMargins(5, 30, 5, 5));
    TouchKeyboard2 = new NumPad(ERkeys);
    TouchKeyboard2->setObjectName(QStringLiteral("TouchKeyboard2"));
    TouchKeyboard2->setBackground(FormStyle::WindowColor);
    TouchKeyboard2->setPage(ExternalReaderPage);
    TouchKeyboard2->setDefaultField(ERnumber);
    addWithMargins(keys, TouchKeyboard2, QMargins(5, 5, 5, 5), 1);

    auto *controls = columnLayout(ERcontrols);
    ERsg = resultGrid(ERcontrols, "ERsg");
    addWithMargins(controls, ERsg, QMargins(0, 30, 0, 0), 1);

    auto *side = new QVBoxLayout(Panel6);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    ERsettings = columnPanel(Panel6, "ERsettings", QStringLiteral("Settings"));
    // As high as what it holds, so that everything below it stays on the page at the design size.
    ERsettings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ERsettings->setVisible(false);
    addWithMargins(side, ERsettings, QMargins(10, 10, 10, 10));

    auto *settings = columnLayout(ERsettings);
    ERnumFC = new QCheckBox(QStringLiteral("Allow to read number from card"), ERsettings);
    ERnumFC->setObjectName(QStringLiteral("ERnumFC"));
    ERnumFC->setChecked(true);
    addWithMargins(settings, ERnumFC, QMargins(10, 20, 10, 5));
    const auto field = [&](const char *labelName, const QString &caption, const char *editName,
                           const QString &text, QLabel *&l, QLineEdit *&e) {
        l = label(ERsettings, labelName, caption);
        addWithMargins(settings, l, QMargins(10, 2, 10, 0));
        e = edit(ERsettings, editName, text);
        addWithMargins(settings, e, QMargins(10, 0, 10, 2));
    };
    field("Label2", QStringLiteral("Host"), "ERhost", QStringLiteral("http://"), Label2, ERhost);
    // Under the host while it starts with http://; its room is kept, so that nothing below moves.
    ERhostUnencrypted = alarmLine(ERsettings, "ERhostUnencrypted");
    ERhostUnencrypted->setWordWrap(false);
    ERhostUnencrypted->setFont(FormStyle::font(Arial, 13, true));
    ERhostUnencrypted->setText(QStringLiteral("http:// sends the password unencrypted: https:// protects it"));
    ERhostUnencrypted->setToolTip(QStringLiteral(
        "With an http:// host the password travels unencrypted: anyone on the network can read it. An "
        "https:// host protects it."));
    keepRoomWhenHidden(ERhostUnencrypted);
    addWithMargins(settings, ERhostUnencrypted, QMargins(10, 0, 10, 0));
    const auto showUnencrypted = [this](const QString &host) {
        ERhostUnencrypted->setVisible(host.trimmed().startsWith(QLatin1String("http://"), Qt::CaseInsensitive));
    };
    connect(ERhost, &QLineEdit::textChanged, this, showUnencrypted);
    showUnencrypted(ERhost->text());
    field("Label4", QStringLiteral("Login"), "ERlogin", QString(), Label4, ERlogin);
    field("Label3", QStringLiteral("Password"), "ERpassword", QString(), Label3, ERpassword);
    ERpassword->setEchoMode(QLineEdit::Password);
    // Shown only when the settings cannot be kept for the next run; its room is kept, so that "Hide" stays
    // where it is.
    ERsettingsNotKept = alarmLine(ERsettings, "ERsettingsNotKept");
    keepRoomWhenHidden(ERsettingsNotKept);
    ERsettingsNotKept->setMinimumHeight(ERsettingsNotKept->fontMetrics().height());
    addWithMargins(settings, ERsettingsNotKept, QMargins(10, 0, 10, 0));
    ERhide = buttonPanel(ERsettings, "ERhide", QStringLiteral("Hide"), false);
    ERhide->setFont(FormStyle::font(Arial, 23));
    addWithMargins(settings, ERhide, QMargins(10, 10, 10, 10));

    ERshow = buttonPanel(Panel6, "ERshow", QStringLiteral("Show settings"), false);
    ERshow->setFont(FormStyle::font(Arial, 23));
    addWithMargins(side, ERshow, QMargins(10, 10, 10, 10));
    CppWebBrowser1 = new ReplyView(Panel6);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    side->addWidget(CppWebBrowser1, 1);
    // Takes the reply's place while the settings are open and the reply view is hidden.
    side->addStretch(0);
    // The latest readout's verdict, in the room the reply gives up.
    ERverdict = newVerdictLine(Panel6);
    addWithMargins(side, ERverdict, QMargins(10, 4, 10, 0));
    // Below the reply: whether a station is plugged in and whether the reader runs; "Skip card" while the
    // reader waits for a number.
    ERstation = new StationIndicator(Panel6);
    ERstation->setObjectName(QStringLiteral("ERstation"));
    addWithMargins(side, ERstation, QMargins(10, 6, 10, 0));
    ERreaderState = noticeLine(Panel6, "ERreaderState");
    addWithMargins(side, ERreaderState, QMargins(10, 3, 10, 0));
    // "Skip card" shares the row of "Return", which does nothing while the reader waits for a number, and
    // so does "Receipts" while the settings are open.
    auto *bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(10, 10, 10, 10);
    bottomRow->setSpacing(10);
    ERskip = buttonPanel(Panel6, "ERskip", QStringLiteral("Skip card"), false);
    ERskip->setFont(FormStyle::font(Arial, 23));
    ERskip->setFixedHeight(60);
    ERskip->setVisible(false);
    bottomRow->addWidget(ERskip);
    // The receipts' settings, reached while the reader's are open.
    ERreceipts = buttonPanel(Panel6, "ERreceipts", QStringLiteral("Receipts"), false);
    ERreceipts->setFont(FormStyle::font(Arial, 23));
    ERreceipts->setFixedHeight(60);
    ERreceipts->setVisible(false);
    bottomRow->addWidget(ERreceipts);
    ERreturn = buttonPanel(Panel6, "ERreturn", QStringLiteral("Return"), false);
    ERreturn->setRaised(true);
    ERreturn->setFont(FormStyle::font(Arial, 27));
    ERreturn->setFixedHeight(60);
    bottomRow->addWidget(ERreturn);
    side->addLayout(bottomRow);
    ERstatus = new Panel(QString(), Panel6);
    ERstatus->setObjectName(QStringLiteral("ERstatus"));
    ERstatus->setFont(FormStyle::font(Tahoma, 27));
    ERstatus->setFontColor(QColor(0, 128, 0));
    ERstatus->setFixedHeight(41);
    side->addWidget(ERstatus);
    ERmemo = hiddenMemo(Panel6, "ERmemo",
                        {QStringLiteral("Waiting for card"), QStringLiteral("Reading card"),
                         QStringLiteral("Input number"), QStringLiteral("Sending")});
    ERnumY = edit(Panel6, "ERnumY", QStringLiteral("ERnumY"));
    ERnumY->setVisible(false);

    // Over the empty ends of the tab strip on every page but Hardware Setup, whose outcome area has
    // OPunsent.
    ERresultsBar = new ResultsBar(*PageControl1->tabBar(), PageControl1);
    ERresultsBar->setVisible(false);
    connect(PageControl1, &QTabWidget::currentChanged, ERresultsBar,
            [this] { ERresultsBar->setVisible(PageControl1->currentWidget() != HardwareSetupPage); });
}

OperationLogPage &TForm1::operationLogPage() {
    if (!OperationLog) {
        OperationLog = new OperationLogPage;
        PageControl1->setTabVisible(PageControl1->addTab(OperationLog, QStringLiteral("Operation log")), false);
        OperationLog->setJournal(services_.journalInUse());
        connect(OperationLog, &OperationLogPage::returnClicked, this,
                [this] { PageControl1->showOnly(HardwareSetupPage); });
        buildOverwriteSettingBox();
    }
    return *OperationLog;
}

void TForm1::buildTimers() {
    Timer1 = timer(this, "Timer1", 100, false);
    WaitTimer = &services_.beep().timer();
    Timer2 = timer(this, "Timer2", 1000, false);
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->start();
    ERtimer = timer(this, "ERtimer", 1000, false);
}
