// What the reader keeps between runs: the local database opened at start, the reader settings (never
// the password), the results journal with its outbox, and the reader page's results line and list.
#include "app/Unit1.h"
#include "widgets/UiText.h"

#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "operations/ReaderCycle.h"
#include "operations/Services.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "event/FinishJudge.h"
#include "storage/Database.h"
#include "storage/EventStations.h"
#include "storage/KeptSettings.h"
#include "storage/ResultsJournal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

namespace {

const QString HostSetting = QStringLiteral("reader/host");
const QString LoginSetting = QStringLiteral("reader/login");
const QString NumberFromCardSetting = QStringLiteral("reader/numberFromCard");

} // namespace

void TForm1::openLocalStorage() {
    keepReaderSettings();
    const ResultsJournal &journal = services_.resultsJournal();

    connect(ERresultsBar->openButton(), &ButtonPanel::clicked, this, [this] {
        PageControl1->showOnly(ExternalReaderPage);
        resultsListPage().open();
    });
    if (!journal.isReady())
        CppWebBrowser1->setHtml(QStringLiteral("<html><body><p>%1</p></body></html>")
                                    .arg(NotKeptText(journal.error()).toHtmlEscaped()));
    showResultsState();
}

// The kept results over the reader page, made when first opened.
ResultsListPage &TForm1::resultsListPage() {
    if (ERresultsList)
        return *ERresultsList;
    ERresultsList = new ResultsListPage(services_.resultsJournal(), ExternalReaderPage);
    connect(ERresultsList, &Overlay::openChanged, this, &TForm1::showReaderTitle);
    ERresultsList->event = [this] { return EventStations(services_.database()).event(); };
    ERresultsList->judge = [this] { return FinishJudge::Load(services_.database()); };
    judgeResultsList(*ERresultsList);
    ERresultsList->rows->nextTryOf = [this](qint64 id) {
        const ResultOutbox *outbox = services_.outboxIfMade();
        return outbox ? outbox->nextTryOf(id) : QDateTime();
    };
    // The operator's sends are signed like every post: not before a password was given in this run.
    connect(ERresultsList, &ResultsListPage::sendAgainRequested, this, [this](qint64 id) {
        if (readerCycle_->passwordGiven())
            ERresultsList->tellRefusal(services_.outbox().sendAgain(id));
        else
            ERresultsList->tell(PasswordNeededText(services_.resultsJournal().count(ResultState::Pending)));
    });
    connect(ERresultsList, &ResultsListPage::sendAllRequested, this, [this] {
        if (readerCycle_->passwordGiven())
            services_.outbox().sendAllAgain();
        else
            ERresultsList->tell(PasswordNeededText(services_.resultsJournal().count(ResultState::Pending)));
    });
    connect(&services_.outbox(), &ResultOutbox::passFinished, ERresultsList,
            [this](int sent, int notSent, int noNumber) { ERresultsList->tell(SendAllText(sent, notSent, noNumber)); });
    connect(ERresultsList, &ResultsListPage::correctionRequested, this,
            [this](qint64 id, const QString &number) {
                ERresultsList->tellRefusal(services_.outbox().correctNumber(id, number));
            });
    connect(ERresultsList, &ResultsListPage::printRequested, this, &TForm1::printReceiptOf);
    return *ERresultsList;
}

void TForm1::pageTitle(QWidget *page, const UiText &title) {
    UiTexts::bind(page, title, [this, page](const QString &shown) {
        PageControl1->setTabText(PageControl1->indexOf(page), shown);
    });
}

// The reader page's tab names the page that lies over it, while one does.
void TForm1::showReaderTitle() {
    UiText title = UI_TEXT("External reader mode");
    if (ERresultsList && !ERresultsList->isHidden())
        title = UI_TEXT("Results");
    else if (ERreceiptsPage && !ERreceiptsPage->isHidden())
        title = UI_TEXT("Receipts");
    PageControl1->setTabText(PageControl1->indexOf(ExternalReaderPage), title.shown());
}

// The fields take their kept values, and the reader the host and login. The host and login are kept and
// used when their editing ends (or at "Hide"), the check box at each change; posts use them as they were
// committed, kept or not.
void TForm1::keepReaderSettings() {
    ERhost->setText(services_.keptSettings().value(HostSetting, ERhost->text()));
    ERlogin->setText(services_.keptSettings().value(LoginSetting, ERlogin->text()));
    readerCycle_->setHostAndLogin(ERhost->text(), ERlogin->text());
    ERnumFC->setChecked(services_.keptSettings().value(NumberFromCardSetting, ERnumFC->isChecked()
                                                                        ? QStringLiteral("1")
                                                                        : QStringLiteral("0")) ==
                        QLatin1String("1"));
    connect(ERhost, &QLineEdit::editingFinished, this, &TForm1::keepReaderAddress);
    connect(ERlogin, &QLineEdit::editingFinished, this, &TForm1::keepReaderAddress);
    connect(ERnumFC, &QCheckBox::toggled, this, [this](bool on) {
        services_.keptSettings().setValue(NumberFromCardSetting, on ? QStringLiteral("1") : QStringLiteral("0"));
        showSettingsKept();
    });
    showSettingsKept();
}

void TForm1::keepReaderAddress() {
    readerCycle_->setHostAndLogin(ERhost->text(), ERlogin->text());
    openStorage();
    services_.keptSettings().setValue(HostSetting, ERhost->text());
    services_.keptSettings().setValue(LoginSetting, ERlogin->text());
    showSettingsKept();
}

void TForm1::showSettingsKept() {
    const bool kept = services_.keptSettings().allKept();
    ERsettingsNotKept->setText(kept ? QString() : tr("Used in this run, not kept for the next"));
    ERsettingsNotKept->setToolTip(kept ? QString() : services_.keptSettings().error());
    ERsettingsNotKept->setVisible(!kept);
}

// The outbox's news reaches the results line, and the results list once it is made.
void TForm1::listenToOutbox(ResultOutbox &outbox) {
    connect(&outbox, &ResultOutbox::changed, this, &TForm1::showResultsState);
    connect(&outbox, &ResultOutbox::resultChanged, this, [this](qint64 id) {
        if (ERresultsList)
            ERresultsList->resultChanged(id);
    });
}

void TForm1::showResultsState() {
    openStorage();
    const ResultsJournal &journal = services_.resultsJournal();
    const ResultOutbox *outbox = services_.outboxIfMade();
    QString newest;
    if (outbox && outbox->newestOutcome() != ResultOutbox::Outcome::None)
        newest = NewestOutcomeText(outbox->newestNumber(), outbox->newestOutcome(), outbox->newestReason(Wording::shown()));
    ERresultsBar->openButton()->setVisible(journal.isReady());
    const int unsent = outbox ? outbox->unsentCount() : journal.count(ResultState::Pending);
    const QDateTime nextTry = outbox ? outbox->nextTry() : QDateTime();
    const int skippedNow = outbox ? outbox->skippedCount() : journal.count(ResultState::Skipped);
    OPunsent->setText(UnsentShortText(unsent, nextTry, skippedNow));
    OPunsent->setVisible(unsent + skippedNow > 0);
    // What the journal does not take now is held in memory, posted and kept once it takes it again.
    if (outbox && outbox->heldCount() > 0) {
        ERresultsBar->setLines(HeldInMemoryText(outbox->heldCount(), outbox->heldReason()),
                               newest.isEmpty() ? UnsentCountsText(unsent, 0, 0, nextTry) : newest, true);
        return;
    }
    if (!journal.isReady()) {
        ERresultsBar->setLines(NotKeptText(journal.error()), newest, true);
        return;
    }
    const int rejected = journal.count(ResultState::Rejected);
    const int skipped = journal.count(ResultState::Skipped);
    // Until this run's first card, the line tells of results an earlier run left, and that they wait for
    // the password, which is never kept.
    const bool passwordGiven = readerCycle_->passwordGiven();
    const QString receiptTroubleText = receiptTrouble();
    if (!passwordGiven && unsent > 0)
        newest = PasswordNeededText(unsent);
    else if (!receiptTroubleText.isEmpty())
        newest = receiptTroubleText;
    else if (newest.isEmpty() && unsent + rejected > 0)
        newest = EarlierRunText(unsent + rejected);
    ERresultsBar->setLines(UnsentCountsText(unsent, rejected, skipped, nextTry), newest,
                           rejected > 0 || (!passwordGiven && unsent > 0) || !receiptTroubleText.isEmpty());
}
