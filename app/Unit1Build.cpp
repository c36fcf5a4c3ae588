// Creates the controls of the main window with their design settings, as the form data gives them.
#include "app/Unit1.h"
#include "app/FormParts.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"

#include "widgets/FormStyle.h"
#include "widgets/NumPad.h"
#include "app/OperationLogPage.h"
#include "widgets/OutcomeLine.h"
#include "widgets/PageControl.h"
#include "widgets/StationIndicator.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "widgets/TapSelectsAll.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using FormStyle::addWithMargins;

using namespace FormParts;

namespace {

// Two lines of the outcome line's smallest font; the rest of the free space below "Format Card" adds to it.
constexpr int OutcomeLineMinimumHeight = 44;

} // namespace

// Makes the five column panels first and fills them afterwards: each column builder hangs its
// controls on its panel member, such as SUpanel, so that member must be set before the builder
// runs. PageControl1 must exist before the call.
void TForm1::buildHardwareSetupPage() {
    HardwareSetupPage = new QWidget;
    HardwareSetupPage->setObjectName(QStringLiteral("HardwareSetupPage"));
    FormStyle::fillWithWindowColor(HardwareSetupPage);
    PageControl1->addTab(HardwareSetupPage, QString());
    // The tab goes in with an empty title and gets its text here, so the page must already be a
    // tab by then.
    pageTitle(HardwareSetupPage, UI_TEXT("Hardware Setup"));
    auto *columns = new QHBoxLayout(HardwareSetupPage);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    SUpanel = columnPanel(HardwareSetupPage, "SUpanel", UI_TEXT("Set Unit"));
    SUpanel->setFixedWidth(270);
    SUadvPanel = columnPanel(HardwareSetupPage, "SUadvPanel", UI_TEXT("Advanced Settings"));
    // One pixel wide at start: the column's controls are all made and their members set, but they
    // take next to no room until the panel is widened.
    SUadvPanel->setFixedWidth(1);
    CUpanel = columnPanel(HardwareSetupPage, "CUpanel", UI_TEXT("Check Units"));
    CUpanel->setFixedWidth(214);
    SCpanel = columnPanel(HardwareSetupPage, "SCpanel", UI_TEXT("Set Card"));
    HWkeys = columnPanel(HardwareSetupPage, "HWkeys");
    HWkeys->setFixedWidth(212);

    const QMargins columnMargins(5, 5, 5, 5);
    addWithMargins(columns, SUpanel, columnMargins);
    addWithMargins(columns, SUadvPanel, columnMargins);
    addWithMargins(columns, CUpanel, columnMargins);
    // SCpanel has no fixed width and takes what the others leave. With a page 994 wide, the fixed
    // columns use 270 + 1 + 214 + 212 = 697 and the side margins 5 x 10 = 50, which leaves about
    // 247.
    addWithMargins(columns, SCpanel, columnMargins, 1);
    addWithMargins(columns, HWkeys, columnMargins);

    buildSetUnitColumn();
    buildAdvancedColumn();
    buildCheckUnitsColumn();
    buildSetCardColumn();
    buildKeypadColumn();
}

// Panels go into the column's layout from top to bottom in the order they are added, so moving a
// block here moves it on the screen. UNinc is the exception, placed by hand.
void TForm1::buildSetUnitColumn() {
    auto *layout = columnLayout(SUpanel);

    SAcont = buttonPanel(SUpanel, "SAcont", UI_TEXT("   Control"), true);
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
    // The button panel holds a layout of its own: the stretch pushes Panel2 with the number to the
    // right, 15 pixels short of the edge, so that the caption keeps the left side.
    auto *contLayout = new QHBoxLayout(SAcont);
    contLayout->setContentsMargins(0, 0, 15, 0);
    contLayout->addStretch(1);
    contLayout->addWidget(Panel2);
    addWithMargins(layout, SAcont, buttonMargins(30, 40));

    UNinc = whiteCheckBox(SUpanel, "UNinc", UI_TEXT("Increment"));
    // Outside the layout, at a fixed place in the gap that the margins of SAcont leave for it. A
    // change to those margins or to the height of SAcont does not move the box, so this position
    // must then be changed too.
    UNinc->move(10, 90);

    SAclear = buttonPanel(SUpanel, "SAclear", UI_TEXT("   Clearing"), true);
    addWithMargins(layout, SAclear, buttonMargins());
    SAstart = buttonPanel(SUpanel, "SAstart", UI_TEXT("   Start"), true);
    addWithMargins(layout, SAstart, buttonMargins());
    SAfinish = buttonPanel(SUpanel, "SAfinish", UI_TEXT("   Finish"), true);
    addWithMargins(layout, SAfinish, buttonMargins());
    SUadvanc = buttonPanel(SUpanel, "SUadvanc", UI_TEXT("   Advanced"), true);
    addWithMargins(layout, SUadvanc, buttonMargins(25));
    // In the free space above the clock: the Advanced Settings column has no room left for a panel.
    OPlog = buttonPanel(SUpanel, "OPlog", UI_TEXT("   Operation log"), true);
    addWithMargins(layout, OPlog, buttonMargins());
    // Takes up the spare height, which keeps the clock at the bottom of the column.
    layout->addStretch(1);

    // The same text as the initial clockText_, so the panel and ClockText() agree before the first
    // tick.
    Clock = new Panel(QStringLiteral("00:00:00"), SUpanel);
    Clock->setObjectName(QStringLiteral("Clock"));
    Clock->setFont(FormStyle::font(Arial, 37));
    Clock->setFontColor(QColor(128, 128, 128));
    Clock->setFixedHeight(45);
    addWithMargins(layout, Clock, QMargins(0, 0, 0, 10));
    // Qt stacks later siblings above earlier ones, and the box was made before most of the column.
    // Raising it last keeps the panels made after it from covering it or taking its clicks.
    UNinc->raise();
}

void TForm1::buildAdvancedColumn() {
    auto *layout = columnLayout(SUadvPanel);

    ERopen = buttonPanel(SUadvPanel, "ERopen", UI_TEXT("   External reader"), true);
    addWithMargins(layout, ERopen, buttonMargins());
    SAactON = buttonPanel(SUadvPanel, "SAactON", UI_TEXT("   Active Mode On"), true);
    addWithMargins(layout, SAactON, buttonMargins());
    SAactOff = buttonPanel(SUadvPanel, "SAactOff", UI_TEXT("   Active Mode Off"), true);
    addWithMargins(layout, SAactOff, buttonMargins());
    SUtest = buttonPanel(SUadvPanel, "SUtest", UI_TEXT("   Reset / Battery check"), true);
    SUtest->setFont(FormStyle::font(Arial, 19));
    addWithMargins(layout, SUtest, buttonMargins());
    // Lower than the other panels: the column has no room for one more of their height.
    SUlanguage = buttonPanel(SUadvPanel, "SUlanguage", UI_TEXT("   Language"), true);
    // Comes after buttonPanel so that this height is the one that holds.
    SUlanguage->setFixedHeight(44);
    addWithMargins(layout, SUlanguage, buttonMargins());
    // Splits the column: the buttons above stay at the top, while the simple commands and the way
    // back go to the bottom.
    layout->addStretch(1);

    Panel3 = new Panel(QString(), SUadvPanel);
    UiTexts::setText(Panel3, UI_TEXT("Simple commands"));
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // The caption sits at the top edge because the first row of controls starts 22 pixels down.
    Panel3->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Panel3->setFont(FormStyle::font(Tahoma, 11));
    Panel3->setFixedHeight(140);
    layout->addWidget(Panel3);

    // Three rows at fixed places; the edits sit level with the middle of the 33-pixel buttons.
    auto row = [this](int top, const char *cellLabel, const char *cellName, int cellWidth,
                      const char *valueLabel, const char *valueName, int valueWidth, QLabel *&l1,
                      QLineEdit *&cell, QLabel *&l2, QLineEdit *&value) {
        // The last four parameters are references to the window's pointers, so each call sets the
        // members passed to it.
        l1 = label(Panel3, cellLabel, UI_TEXT("Cell"));
        l1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The offset of 6 is (33 - 21) / 2, which centres a field 21 high beside a button 33 high.
        l1->setGeometry(2, top + 6, 30, 21);
        cell = edit(Panel3, cellName);
        cell->setGeometry(34, top + 6, cellWidth, 21);
        selectAllOnTap(cell);
        l2 = label(Panel3, valueLabel, UI_TEXT("Value"));
        l2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l2->setGeometry(34 + cellWidth, top + 6, 34, 21);
        value = edit(Panel3, valueName);
        value->setGeometry(70 + cellWidth, top + 6, valueWidth, 21);
        // Eight hex digits of the panel's Tahoma take more than the field's width leaves inside its frame.
        value->setFont(FormStyle::font(ArialNarrow, 11));
    };
    // From left to right: label 2 to 32, cell 34 to 59, second label 59 to 93, value 95 to 153,
    // then the button at 156. A wider cell shifts all that follows it, so the button's place,
    // given separately, must be moved by hand.
    row(22, "Label5", "CellToRead", 25, "Label6", "ValueRead", 58, Label5, CellToRead, Label6, ValueRead);
    SimpleRead = speedButton(Panel3, "SimpleRead", UI_TEXT("Read"), 156, 22, 65);
    // Rows start 39 pixels apart, at 22, 61 and 100. With buttons 33 high the last ends at 133,
    // inside the panel's 140.
    row(61, "Label7", "CellToWrite", 26, "Label8", "ValueToWrite", 59, Label7, CellToWrite, Label8,
        ValueToWrite);
    // The row helper does this for the cell fields alone; of the two value fields, the one to
    // write gets it here.
    selectAllOnTap(ValueToWrite);
    SimpleWrite = speedButton(Panel3, "SimpleWrite", UI_TEXT("Write"), 158, 61, 66);
    SpeedButton24 = speedButton(Panel3, "SpeedButton24", UI_TEXT("Beep"), 2, 100, 223);

    SUadvClose = buttonPanel(SUadvPanel, "SUadvClose", UI_TEXT("   Show main settings"), true);
    addWithMargins(layout, SUadvClose, buttonMargins());
}

void TForm1::buildCheckUnitsColumn() {
    auto *layout = columnLayout(CUpanel);
    CheckU = buttonPanel(CUpanel, "CheckU", UI_TEXT("Check"), false);
    addWithMargins(layout, CheckU, buttonMargins(30));
    CUgrid = resultGrid(CUpanel, "CUgrid");
    // The grid takes the spare height, so the two buttons below it stay at the bottom of the
    // column.
    layout->addWidget(CUgrid, 1);
    SaveCUgrid = buttonPanel(CUpanel, "SaveCUgrid", UI_TEXT("Save to file"), false);
    addWithMargins(layout, SaveCUgrid, buttonMargins());
    CopyCUgrid = buttonPanel(CUpanel, "CopyCUgrid", UI_TEXT("Copy to clipboard"), false);
    addWithMargins(layout, CopyCUgrid, buttonMargins());
    // Not added to the layout, so it takes no room in the column.
    Memo2 = hiddenMemo(CUpanel, "Memo2", {});
}

void TForm1::buildSetCardColumn() {
    auto *layout = columnLayout(SCpanel);
    Label1 = label(SCpanel, "Label1", UI_TEXT("Number"));
    addWithMargins(layout, Label1, QMargins(10, 30, 10, 0));
    NumToWrite = bigNumberEdit(SCpanel, "NumToWrite", QStringLiteral("1"));
    addWithMargins(layout, NumToWrite, QMargins(10, 0, 10, 0));
    NumberWrite = buttonPanel(SCpanel, "NumberWrite", UI_TEXT("Write"), false);
    addWithMargins(layout, NumberWrite, buttonMargins());

    Panel4 = new Panel(QString(), SCpanel);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(120);
    IncNumToWrite = whiteCheckBox(Panel4, "IncNumToWrite", UI_TEXT("Increment"));
    WriteNumberClear = whiteCheckBox(Panel4, "WriteNumberClear", UI_TEXT("Clearing card"));
    WrNumHist = new QListWidget(Panel4);
    WrNumHist->setObjectName(QStringLiteral("WrNumHist"));
    WrNumHist->setFixedWidth(77);
    // Lets the list skip measuring each item, which holds as long as all entries have the same
    // height.
    WrNumHist->setUniformItemSizes(true);
    WrNumHist->setFont(FormStyle::font(Tahoma, 15));
    // Made without a parent; addLayout below hands it to panel4Layout, which then owns it. The
    // check boxes belong to Panel4 from the start.
    auto *boxes = new QVBoxLayout;
    boxes->setContentsMargins(10, 5, 5, 5);
    boxes->addWidget(IncNumToWrite);
    boxes->addWidget(WriteNumberClear);
    boxes->addStretch(1);
    auto *panel4Layout = new QHBoxLayout(Panel4);
    // No margins, so the history list fills the panel's full height at the right edge; the boxes
    // keep their distance through their own margins.
    panel4Layout->setContentsMargins(0, 0, 0, 0);
    panel4Layout->addLayout(boxes, 1);
    panel4Layout->addWidget(WrNumHist);
    layout->addWidget(Panel4);

    FormatCard = buttonPanel(SCpanel, "FormatCard", UI_TEXT("Format Card"), false);
    addWithMargins(layout, FormatCard, buttonMargins());
    // Appends to the same layout, so it must follow FormatCard to appear below it.
    buildOutcomeArea(layout);
    Memo1 = hiddenMemo(SCpanel, "Memo1", {UI_TEXT("Number"), UI_TEXT("Time")});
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
    // The stretch gives this line the column's spare height, so the column needs no empty stretch
    // at its end.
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
    HWreturn = buttonPanel(HWkeys, "HWreturn", UI_TEXT("Exit"), false);
    HWreturn->setRaised(true);
    HWreturn->setFont(FormStyle::font(Arial, 27));
    HWreturn->setMinimumHeight(0);
    // With the minimum at 0 and the maximum at Qt's "no limit" value, a height set by buttonPanel
    // no longer binds. Both are needed for the button to fill the space under the fixed 294 pixels
    // of the keypad.
    HWreturn->setMaximumHeight(QWIDGETSIZE_MAX);
    addWithMargins(layout, HWreturn, QMargins(10, 10, 10, 10), 1);
}

// The first call makes the page, and later calls return the same one. It does not bring the page
// to the front: the tab is added hidden, and showing it is left to the caller.
OperationLogPage &TForm1::operationLogPage() {
    if (!OperationLog) {
        OperationLog = new OperationLogPage;
        // addTab returns the new tab's index, which is used at once to hide it.
        PageControl1->setTabVisible(PageControl1->addTab(OperationLog, QString()), false);
        pageTitle(OperationLog, UI_TEXT("Operation log"));
        // The page starts with the journal in use at this moment.
        OperationLog->setJournal(services_.journalInUse());
        connect(OperationLog, &OperationLogPage::returnClicked, this,
                [this] { PageControl1->showOnly(HardwareSetupPage); });
        // Comes once OperationLog is set, since the box belongs to that page, and inside the
        // condition so that it is made a single time.
        buildOverwriteSettingBox();
    }
    return *OperationLog;
}

void TForm1::buildTimers() {
    Timer1 = timer(this, "Timer1", 100, false);
    // Borrowed from the beep service, not made here. The services outlive the window, so the
    // pointer stays valid for the window's whole life; the window must not delete it.
    WaitTimer = &services_.beep().timer();
    Timer2 = timer(this, "Timer2", 1000, false);
    // Qt's default coarse timer may be off by 5 percent, or 50 ms at this interval, which would
    // show as uneven seconds.
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->start();
    ERtimer = timer(this, "ERtimer", 1000, false);
}
