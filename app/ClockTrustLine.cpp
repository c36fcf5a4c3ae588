#include "app/ClockTrustLine.h"

#include "app/StationsChecklistPage.h"
#include "app/Unit1.h"
#include "event/StationChecklist.h"
#include "model/OperationOutcome.h"
#include "operations/Services.h"
#include "storage/OperationJournal.h"
#include "widgets/FormStyle.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// The box of the column's layout that holds `widget`; -1 when none does.
int boxOf(QBoxLayout &column, QWidget *widget) {
    for (int i = 0; i < column.count(); ++i)
        if (QLayout *box = column.itemAt(i)->layout(); box && box->indexOf(widget) >= 0)
            return i;
    return -1;
}

} // namespace

ClockTrustLine::ClockTrustLine(TForm1 &form) : QObject(&form), form_(form), check_(&CurrentPcClockState) {
    setObjectName(QStringLiteral("PCclockTrust"));
    // At the foot of the Check Units column, beside the Clock panel: the Set Unit column has no room to
    // spare at the design size, the grid above it has. Shown, it takes rows from the grid; no control moves.
    line_ = new QLabel(form_.CUpanel);
    line_->setObjectName(QStringLiteral("PCclock"));
    line_->setFont(FormStyle::font(QStringLiteral("Arial"), 13, true));
    line_->setWordWrap(true);
    FormStyle::setTextColor(line_, FormStyle::AlarmTextColor);
    line_->setVisible(false);
    if (auto *column = qobject_cast<QBoxLayout *>(form_.CUpanel->layout())) {
        auto *box = new QVBoxLayout;
        box->setContentsMargins(10, 4, 10, 0);
        box->addWidget(line_);
        column->insertLayout(boxOf(*column, form_.SaveCUgrid), box);
    }

    checkTimer_.setInterval(CheckIntervalMs);
    checkTimer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&checkTimer_, &QTimer::timeout, this, &ClockTrustLine::checkNow);
    checkTimer_.start();
    // The first check once the event loop runs: the window's first frame does not wait for it.
    QTimer::singleShot(0, this, [this] {
        if (!checked_)
            checkNow();
    });

    connect(&watch_, &ClockJumpWatch::moved, this, &ClockTrustLine::moved);
    watch_.start();
    programmedTimer_.setInterval(ProgrammedLookMs);
    programmedTimer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&programmedTimer_, &QTimer::timeout, this, &ClockTrustLine::lookForProgramming);

    // The checklist page, made when first opened, shows the line whenever it is shown.
    connect(form_.PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (form_.EVchecklist && form_.PageControl1->currentWidget() == form_.EVchecklist)
            form_.EVchecklist->setClockNotice(text());
    });
    connect(&form_.services(), &Services::opened, this, &ClockTrustLine::storageOpened);
    if (form_.services().isOpen())
        storageOpened();
}

void ClockTrustLine::setCheck(std::function<PcClockState()> check) {
    check_ = std::move(check);
}

void ClockTrustLine::checkNow() {
    checked_ = true;
    state_ = check_();
    show();
}

QString ClockTrustLine::text() const {
    QStringList parts;
    if (checked_ && !state_.isSynchronized())
        parts << PcClockNotice(state_);
    if (!moveText_.isEmpty())
        parts << moveText_;
    return parts.join(QLatin1Char('\n'));
}

void ClockTrustLine::show() {
    const QString shown = text();
    line_->setText(shown);
    line_->setToolTip(checked_ ? PcClockStatusLine(state_) : QString());
    line_->setVisible(!shown.isEmpty());
    if (form_.EVchecklist)
        form_.EVchecklist->setClockNotice(shown);
}

void ClockTrustLine::moved(qint64 moveMs, const QDateTime &at) {
    moveText_ = PcClockMoveText(moveMs, at, Wording::shown());
    moveRecordId_.reset();
    // Kept before anything else: the checklist finds the stations programmed before it there.
    if (OperationJournal *journal = form_.services().journalInUse();
        journal && journal->recordClockMove(moveMs, at, PcClockMoveText(moveMs, at)))
        moveRecordId_ = LatestClockMoveId(*journal);
    programmedTimer_.start();
    show();
    if (form_.EVchecklist)
        form_.EVchecklist->refresh();
}

// A move kept in an earlier run is still told until a station is programmed after it.
void ClockTrustLine::storageOpened() {
    OperationJournal *journal = form_.services().journalInUse();
    if (!journal || !moveText_.isEmpty())
        return;
    OperationFilter moves;
    moves.operation = ClockMoveOperation;
    const std::vector<OperationRecord> latest = journal->records(moves, 1);
    if (latest.empty())
        return;
    moveText_ = latest.front().text;
    moveRecordId_ = latest.front().id;
    lookForProgramming();
    if (!moveText_.isEmpty())
        programmedTimer_.start();
    show();
}

void ClockTrustLine::lookForProgramming() {
    if (moveText_.isEmpty() || !moveRecordId_) {
        programmedTimer_.stop();
        return;
    }
    OperationJournal *journal = form_.services().journalInUse();
    if (!journal)
        return;
    OperationFilter programmed;
    programmed.operation = OperationName(Operation::SetUnit);
    programmed.succeeded = true;
    const std::vector<OperationRecord> latest = journal->records(programmed, 1);
    if (latest.empty() || latest.front().id < *moveRecordId_)
        return;
    moveText_.clear();
    moveRecordId_.reset();
    programmedTimer_.stop();
    show();
}
