// What the reader keeps between runs: the local database opened at start, the reader settings (never
// the password), the results journal with its outbox, and the reader page's results line and list.
#include "app/Unit1.h"

#include "app/Panel.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"
#include "reader/ResultsListPage.h"
#include "reader/ResultsStatus.h"
#include "storage/Database.h"
#include "storage/KeptSettings.h"
#include "storage/ResultsJournal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextBrowser>

namespace {

// The same keys serve to read the kept values at start and to write each change, so the two sides
// stay in step.
const QString HostSetting = QStringLiteral("reader/host");
const QString LoginSetting = QStringLiteral("reader/login");
const QString NumberFromCardSetting = QStringLiteral("reader/numberFromCard");

} // namespace

// The database comes first because the journal and the settings are both built on it, and the list
// page in turn needs the journal. The outbox is not made here: the list's requests reach it
// through resultOutbox(), which makes it on first use.
void TForm1::openLocalStorage() {
    database_ = std::make_unique<Database>();
    resultsJournal_ = std::make_unique<ResultsJournal>(*database_);
    keptSettings_ = std::make_unique<KeptSettings>(*database_);
    keepReaderSettings();

    ERresultsList = new ResultsListPage(*resultsJournal_, ExternalReaderPage);
    connect(ERresultsBar->openButton(), &ButtonPanel::clicked, ERresultsList, &ResultsListPage::open);
    connect(ERresultsList, &ResultsListPage::sendAgainRequested, this,
            [this](qint64 id) { resultOutbox().sendAgain(id); });
    connect(ERresultsList, &ResultsListPage::sendAllRequested, this,
            [this] { resultOutbox().sendAllAgain(); });
    // A journal that is not ready does not stop the start. The reason is shown as a page, escaped
    // because the error text goes into HTML.
    if (!resultsJournal_->isReady())
        CppWebBrowser1->setHtml(QStringLiteral("<html><body><p>%1</p></body></html>")
                                    .arg(NotKeptText(resultsJournal_->error()).toHtmlEscaped()));
    // Drawn once at start, so that what an earlier run left unsent or rejected appears before any
    // outbox exists.
    showResultsState();
}

// The fields take their kept values and keep each change at once.
void TForm1::keepReaderSettings() {
    // Each field's present content is the fallback. The signals are connected only after the
    // fields are filled, so loading a value does not write it back.
    ERhost->setText(keptSettings_->value(HostSetting, ERhost->text()));
    ERlogin->setText(keptSettings_->value(LoginSetting, ERlogin->text()));
    // Kept as text: "1" is on, and any other value reads as off.
    ERnumFC->setChecked(keptSettings_->value(NumberFromCardSetting, ERnumFC->isChecked()
                                                                        ? QStringLiteral("1")
                                                                        : QStringLiteral("0")) ==
                        QLatin1String("1"));
    connect(ERhost, &QLineEdit::textChanged, this,
            [this](const QString &text) { keptSettings_->setValue(HostSetting, text); });
    connect(ERlogin, &QLineEdit::textChanged, this,
            [this](const QString &text) { keptSettings_->setValue(LoginSetting, text); });
    connect(ERnumFC, &QCheckBox::toggled, this, [this](bool on) {
        keptSettings_->setValue(NumberFromCardSetting, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

// The address is handed over as a function, not as a copy, so the outbox gets the host, login and
// password that stand in the fields whenever it asks.
ResultOutbox &TForm1::resultOutbox() {
    if (!resultOutbox_) {
        resultOutbox_ = std::make_unique<ResultOutbox>(*resultsJournal_, resultPoster(), [this] {
            return ReaderAddress{ERhost->text(), ERlogin->text(), ERpassword->text()};
        });
        connect(resultOutbox_.get(), &ResultOutbox::changed, this, &TForm1::showResultsState);
    }
    return *resultOutbox_;
}

void TForm1::showResultsState() {
    const ResultsJournal &journal = *resultsJournal_;
    QString newest;
    // Tests the pointer itself, since calling resultOutbox() would create the outbox only to draw
    // a line.
    if (resultOutbox_ && resultOutbox_->newestOutcome() != ResultOutbox::Outcome::None)
        newest = NewestOutcomeText(resultOutbox_->newestNumber(), resultOutbox_->newestOutcome(),
                                   resultOutbox_->newestReason());
    ERresultsBar->openButton()->setVisible(journal.isReady());
    if (!journal.isReady()) {
        ERresultsBar->setLines(NotKeptText(journal.error()), newest, true);
        return;
    }
    const int unsent = journal.count(ResultState::Pending);
    // Example: 3 pending and 1 rejected give EarlierRunText(4) while this run has no outcome, and
    // the last argument of setLines() is true because something was rejected.
    const int rejected = journal.count(ResultState::Rejected);
    // Until this run's first card, the line tells of results an earlier run left.
    if (newest.isEmpty() && unsent + rejected > 0)
        newest = EarlierRunText(unsent + rejected);
    ERresultsBar->setLines(UnsentCountsText(unsent, rejected), newest, rejected > 0);
    if (ERresultsList->isVisible())
        ERresultsList->refresh();
}
