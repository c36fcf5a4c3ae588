// The event's stations in the window: the checklist page, the way to it and back, and "Set Unit" made
// ready for the station chosen on it.
#include "app/Unit1.h"
#include "widgets/UiText.h"
#include "operations/Services.h"

#include "widgets/FormStyle.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "app/ResultsListPage.h"
#include "app/StationsChecklistPage.h"
#include "widgets/TouchQuestion.h"
#include "storage/EventStations.h"

#include <QEvent>
#include <QLineEdit>
#include <QTabBar>

namespace {

constexpr int OpenButtonWidth = 200;
constexpr int Gap = 8;
constexpr int Inset = 5; // within the tab's border, above and below

// Keeps a button at the right end of the tab strip, in the free space right of the tab's caption. The
// one tab spans the page control, which the button follows: the tab bar takes its width later.
class AtTabStripEnd : public QObject {
public:
    AtTabStripEnd(QTabBar &tabs, QWidget &button) : QObject(&button), tabs_(tabs), button_(button) {
        button_.parentWidget()->installEventFilter(this);
        tabs_.installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place() {
        const QWidget &strip = *button_.parentWidget();
        button_.setGeometry(strip.width() - Gap - OpenButtonWidth, tabs_.y() + Inset, OpenButtonWidth,
                            PageControl::TabHeight - 2 * Inset);
    }

    QTabBar &tabs_;
    QWidget &button_;
};

} // namespace

// The panel that opens the checklist, at the end of the tab strip from the first frame on.
void TForm1::buildStationsChecklistButton() {
    EVopen = new ButtonPanel(QString(), PageControl1);
    UiTexts::setText(EVopen, UI_TEXT("Event stations"));
    EVopen->setObjectName(QStringLiteral("EVopen"));
    EVopen->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    EVopen->setMinimumHeight(0);
    new AtTabStripEnd(*PageControl1->tabBar(), *EVopen);
    connect(PageControl1, &QTabWidget::currentChanged, EVopen,
            [this] { EVopen->setVisible(PageControl1->currentWidget() == HardwareSetupPage); });
    connect(EVopen, &ButtonPanel::clicked, this, [this] {
        StationsChecklistPage &page = stationsChecklistPage();
        page.setJournal(services_.journalInUse());
        PageControl1->showOnly(&page);
    });
}

// The checklist's page, on the local database; made when first opened.
StationsChecklistPage &TForm1::stationsChecklistPage() {
    if (EVchecklist)
        return *EVchecklist;
    EVchecklist = new StationsChecklistPage(
        services_.database(), [this](const QString &text, const QString &yes, const QString &no,
                                std::function<void(bool)> answer) { Question->ask(text, yes, no, std::move(answer)); });
    PageControl1->setTabVisible(PageControl1->addTab(EVchecklist, QString()), false);
    pageTitle(EVchecklist, UI_TEXT("Event stations"));
    connect(EVchecklist, &StationsChecklistPage::returnClicked, this,
            [this] { PageControl1->showOnly(HardwareSetupPage); });
    // Readouts judged from now on are judged by what was imported.
    connect(EVchecklist, &StationsChecklistPage::eventDataImported, this, &TForm1::forgetFinishJudge);
    connect(EVchecklist, &StationsChecklistPage::stationChosen, this, [this](const EventStation &station) {
        setUpStation(station);
        PageControl1->showOnly(HardwareSetupPage);
    });
    return *EVchecklist;
}

void TForm1::setUpStation(const EventStation &station) {
    if (SUpanel->maximumWidth() <= 1)
        SUadvCloseClick(SUadvClose);
    ButtonPanel *panel = SAcont;
    switch (station.role) {
    case StationRole::Control:
        UNedit->setText(QString::number(station.number));
        break;
    case StationRole::Clearing:
        panel = SAclear;
        break;
    case StationRole::Start:
        panel = SAstart;
        break;
    case StationRole::Finish:
        panel = SAfinish;
        break;
    }
    panel->setFocus(Qt::OtherFocusReason);
}
