// The finish's verdict in the window: one judge of the event's entries and courses, its line on the reader
// page once a readout's number is confirmed, and its columns in the results list.
#include "app/Unit1.h"

#include "widgets/ElidedLine.h"
#include "widgets/FormStyle.h"
#include "app/ResultsListPage.h"
#include "event/FinishJudge.h"
#include "model/TimeSource.h"
#include "operations/ReaderCycle.h"
#include "operations/Services.h"

#include <QLabel>

#include <memory>
#include <vector>

namespace {

const QColor PassedColor(0, 128, 0);
const QColor FailedColor(192, 0, 0);

} // namespace

QLabel *TForm1::newVerdictLine(QWidget *parent) {
    auto *line = new ElidedLine(parent);
    line->setObjectName(QStringLiteral("ERverdict"));
    line->setFont(FormStyle::font(QStringLiteral("Arial"), 15, true));
    // As high when empty as with a verdict: nothing around it moves when one shows.
    line->setFixedHeight(line->fontMetrics().height());
    return line;
}

const FinishJudge &TForm1::finishJudge() {
    if (!finishJudge_)
        finishJudge_ = std::make_shared<const FinishJudge>(FinishJudge::Load(services_.database()));
    return *finishJudge_;
}

void TForm1::forgetFinishJudge() {
    finishJudge_.reset();
}

void TForm1::bindReaderVerdict() {
    // The cycle's card: judged once it is read whole and its number confirmed, in either order (a number
    // taken from the card comes before its punches).
    struct Readout {
        bool accepted = false;
        std::vector<ResultPunch> punches;
        QString number;
    };
    auto readout = std::make_shared<Readout>();
    const auto judge = [this, readout] {
        if (!readout->accepted || readout->number.isEmpty())
            return;
        const Verdict verdict = finishJudge().judge(readout->number, readout->punches, TimeSource::Now());
        showVerdict(VerdictLine(readout->number, verdict), verdict.passed() ? PassedColor : FailedColor);
    };
    connect(readerCycle_, &ReaderCycle::cycleStarted, this, [readout] { *readout = Readout{}; });
    // The verdict shown belongs to the card before: a new card read whole takes it away.
    connect(readerCycle_, &ReaderCycle::cardAccepted, this, [this, readout, judge](const CardReadout &card) {
        readout->accepted = true;
        readout->punches = card.punches;
        showVerdict(QString(), QColor());
        judge();
    });
    connect(readerCycle_, &ReaderCycle::numberConfirmed, this, [readout, judge](const QString &number) {
        readout->number = number;
        judge();
    });
}

void TForm1::showVerdict(const QString &text, const QColor &color) {
    if (color.isValid())
        FormStyle::setTextColor(ERverdict, color);
    static_cast<ElidedLine *>(ERverdict)->setWholeText(text);
}

void TForm1::judgeResultsList(ResultsListPage &list) {
    list.rows->verdictOf = [this](const KeptResult &result) {
        ResultVerdictCells cells;
        if (result.number.isEmpty())
            return cells;
        const Verdict verdict = finishJudge().judge(result.number, result.punches, result.readAt);
        if (verdict.entry) {
            cells.name = verdict.entry->name();
            cells.className = verdict.entry->classLabel();
        }
        cells.verdict = VerdictWords(verdict);
        cells.time = verdict.seconds ? RunningTimeText(*verdict.seconds) : QString();
        cells.passed = verdict.passed();
        return cells;
    };
}
