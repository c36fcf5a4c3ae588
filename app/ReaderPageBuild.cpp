// Creates the controls of the external reader page with their design settings.
#include "app/FormParts.h"
#include "app/ResultsStatus.h"
#include "app/Unit1.h"
#include "widgets/FormStyle.h"
#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/ReplyView.h"
#include "widgets/StationIndicator.h"
#include "widgets/StringGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using FormStyle::addWithMargins;
using namespace FormParts;

void TForm1::buildExternalReaderPage() {
    ExternalReaderPage = new QWidget;
    ExternalReaderPage->setObjectName(QStringLiteral("ExternalReaderPage"));
    FormStyle::fillWithWindowColor(ExternalReaderPage);
    PageControl1->addTab(ExternalReaderPage, QString());
    UiTexts::bind(ExternalReaderPage, UI_TEXT("External reader mode"), [this](const QString &) { showReaderTitle(); });
    auto *columns = new QHBoxLayout(ExternalReaderPage);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    Panel6 = new Panel(QString(), ExternalReaderPage);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    ERcontrols = columnPanel(ExternalReaderPage, "ERcontrols", UI_TEXT("Controls"));
    ERcontrols->setFixedWidth(250);
    ERkeys = columnPanel(ExternalReaderPage, "ERkeys");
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
    ERsettings = columnPanel(Panel6, "ERsettings", UI_TEXT("Settings"));
    // As high as what it holds, so that everything below it stays on the page at the design size.
    ERsettings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ERsettings->setVisible(false);
    addWithMargins(side, ERsettings, QMargins(10, 10, 10, 10));

    auto *settings = columnLayout(ERsettings);
    ERnumFC = new QCheckBox(ERsettings);
    UiTexts::setText(ERnumFC, UI_TEXT("Allow to read number from card"));
    ERnumFC->setObjectName(QStringLiteral("ERnumFC"));
    ERnumFC->setChecked(true);
    addWithMargins(settings, ERnumFC, QMargins(10, 20, 10, 5));
    const auto field = [&](const char *labelName, const UiText &caption, const char *editName,
                           const QString &text, QLabel *&l, QLineEdit *&e) {
        l = label(ERsettings, labelName, caption);
        addWithMargins(settings, l, QMargins(10, 2, 10, 0));
        e = edit(ERsettings, editName, text);
        addWithMargins(settings, e, QMargins(10, 0, 10, 2));
    };
    field("Label2", UI_TEXT("Host"), "ERhost", QStringLiteral("http://"), Label2, ERhost);
    // Under the host while it starts with http://; its room is kept, so that nothing below moves.
    ERhostUnencrypted = alarmLine(ERsettings, "ERhostUnencrypted");
    ERhostUnencrypted->setWordWrap(false);
    ERhostUnencrypted->setFont(FormStyle::font(Arial, 13, true));
    UiTexts::setText(ERhostUnencrypted, UI_TEXT("http:// sends the password unencrypted: https:// protects it"));
    UiTexts::bind(ERhostUnencrypted,
                  UI_TEXT("With an http:// host the password travels unencrypted: anyone on the network can "
                          "read it. An https:// host protects it."),
                  [line = ERhostUnencrypted](const QString &tip) { line->setToolTip(tip); });
    keepRoomWhenHidden(ERhostUnencrypted);
    addWithMargins(settings, ERhostUnencrypted, QMargins(10, 0, 10, 0));
    const auto showUnencrypted = [this](const QString &host) {
        ERhostUnencrypted->setVisible(host.trimmed().startsWith(QLatin1String("http://"), Qt::CaseInsensitive));
    };
    connect(ERhost, &QLineEdit::textChanged, this, showUnencrypted);
    showUnencrypted(ERhost->text());
    field("Label4", UI_TEXT("Login"), "ERlogin", QString(), Label4, ERlogin);
    field("Label3", UI_TEXT("Password"), "ERpassword", QString(), Label3, ERpassword);
    ERpassword->setEchoMode(QLineEdit::Password);
    // Shown only when the settings cannot be kept for the next run; its room is kept, so that "Hide" stays
    // where it is.
    ERsettingsNotKept = alarmLine(ERsettings, "ERsettingsNotKept");
    keepRoomWhenHidden(ERsettingsNotKept);
    ERsettingsNotKept->setMinimumHeight(ERsettingsNotKept->fontMetrics().height());
    addWithMargins(settings, ERsettingsNotKept, QMargins(10, 0, 10, 0));
    ERhide = buttonPanel(ERsettings, "ERhide", UI_TEXT("Hide"), false);
    ERhide->setFont(FormStyle::font(Arial, 23));
    addWithMargins(settings, ERhide, QMargins(10, 10, 10, 10));

    ERshow = buttonPanel(Panel6, "ERshow", UI_TEXT("Show settings"), false);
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
    ERskip = buttonPanel(Panel6, "ERskip", UI_TEXT("Skip card"), false);
    ERskip->setFont(FormStyle::font(Arial, 23));
    ERskip->setFixedHeight(60);
    ERskip->setVisible(false);
    bottomRow->addWidget(ERskip);
    // The receipts' settings, reached while the reader's are open.
    ERreceipts = buttonPanel(Panel6, "ERreceipts", UI_TEXT("Receipts"), false);
    ERreceipts->setFont(FormStyle::font(Arial, 23));
    ERreceipts->setFixedHeight(60);
    ERreceipts->setVisible(false);
    bottomRow->addWidget(ERreceipts);
    ERreturn = buttonPanel(Panel6, "ERreturn", UI_TEXT("Return"), false);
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
                        {UI_TEXT("Waiting for card"), UI_TEXT("Reading card"), UI_TEXT("Input number"),
                         UI_TEXT("Sending")});
    ERnumY = edit(Panel6, "ERnumY", QStringLiteral("ERnumY"));
    ERnumY->setVisible(false);

    // Over the empty ends of the tab strip on every page but Hardware Setup, whose outcome area has
    // OPunsent.
    ERresultsBar = new ResultsBar(*PageControl1->tabBar(), PageControl1);
    ERresultsBar->setVisible(false);
    connect(PageControl1, &QTabWidget::currentChanged, ERresultsBar,
            [this] { ERresultsBar->setVisible(PageControl1->currentWidget() != HardwareSetupPage); });
}
