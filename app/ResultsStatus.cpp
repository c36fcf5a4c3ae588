/*
 * Turns counts, outcomes and times into the translated texts of the results line, and shows two
 * lines of text over the ends of a tab strip. The text functions keep no state and share helpers
 * for singular or plural and for a reason in brackets. The bar keeps both full texts apart from
 * what its labels show, so that place(), run at construction and on the tab strip's resize, move
 * and layout events, can shorten them afresh for the new width.
 */
#include "app/ResultsStatus.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "widgets/UiText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRegion>
#include <QStringList>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int ButtonWidth = 150;
constexpr int Gap = 8; // between the bar's parts and the tab's caption or edges

// The text for one, or for any other count (both marked with QT_TRANSLATE_NOOP), the count as %1.
QString counted(qint64 count, const char *one, const char *many) {
    // Only a count of exactly 1 takes the singular, so 0 reads as plural. arg() fills the
    // lowest-numbered marker, %1, and leaves a %2 in the text for the caller to fill.
    return QCoreApplication::translate("ResultsStatus", count == 1 ? one : many).arg(count);
}

QString withReason(const QString &text, const QString &reason) {
    // Both values go in with one arg() call, so a percent marker inside the text or the reason is
    // not taken for a place to fill. An empty reason leaves no empty brackets.
    return reason.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, reason);
}

QString cardsSkippedText(int skipped) {
    return counted(skipped, QT_TRANSLATE_NOOP("ResultsStatus", "%1 card skipped"),
                   QT_TRANSLATE_NOOP("ResultsStatus", "%1 cards skipped"));
}

QString nextTryText(const QDateTime &nextTry) {
    return nextTry.toString(QStringLiteral("HH:mm:ss"));
}

// The parts of the long line stand apart by four spaces.
const QString Spacer = QStringLiteral("    ");

} // namespace

QString UnsentCountsText(int unsent, int rejected, int skipped, const QDateTime &nextTry) {
    // The unsent and rejected counts show even at zero: 3 unsent and 1 rejected, with nothing else
    // to tell, give "Unsent: 3    Rejected: 1".
    QString text = QCoreApplication::translate("ResultsStatus", "Unsent: %1").arg(unsent) + Spacer +
                   QCoreApplication::translate("ResultsStatus", "Rejected: %1").arg(rejected);
    if (skipped > 0)
        text += Spacer + QCoreApplication::translate("ResultsStatus", "Skipped: %1").arg(skipped);
    // A time left over with nothing unsent is not shown; an invalid one, the default argument,
    // would format as an empty string.
    if (nextTry.isValid() && unsent > 0)
        text += Spacer + QCoreApplication::translate("ResultsStatus", "Next try %1").arg(nextTryText(nextTry));
    return text;
}

QString UnsentShortText(int unsent, const QDateTime &nextTry, int skipped) {
    QStringList parts;
    // Zero unsent is told only when no card was skipped, so the line is never empty: 0 and 0 give
    // "Unsent: 0", while 0 unsent and 2 skipped give just "2 cards skipped".
    if (unsent > 0 || skipped == 0)
        parts << QCoreApplication::translate("ResultsStatus", "Unsent: %1").arg(unsent);
    if (unsent > 0 && nextTry.isValid())
        parts << QCoreApplication::translate("ResultsStatus", "next try %1").arg(nextTryText(nextTry));
    if (skipped > 0)
        parts << cardsSkippedText(skipped);
    return parts.join(QStringLiteral(", "));
}

QString UnfinishedText(int unsent, int skipped) {
    QStringList parts;
    if (unsent > 0)
        parts << counted(unsent, QT_TRANSLATE_NOOP("ResultsStatus", "%1 result is not sent yet"),
                         QT_TRANSLATE_NOOP("ResultsStatus", "%1 results are not sent yet"));
    if (skipped > 0)
        parts << cardsSkippedText(skipped);
    return parts.join(QStringLiteral(", "));
}

QString SendAllText(int sent, int notSent, int noNumber) {
    // counted() fills %1 and chooses the wording by the sent count alone; the arg() after it then
    // fills %2. With 2 and 1 this gives "2 results sent, 1 not sent".
    QString text = counted(sent, QT_TRANSLATE_NOOP("ResultsStatus", "%1 result sent, %2 not sent"),
                           QT_TRANSLATE_NOOP("ResultsStatus", "%1 results sent, %2 not sent"))
                       .arg(notSent);
    if (noNumber > 0)
        //: %1: how many were sent and not sent; %2: "3 cards skipped"
        text = QCoreApplication::translate("ResultsStatus", "%1; %2 without a number: \"Correct number\" gives one")
                   .arg(text, cardsSkippedText(noNumber));
    return text;
}

QString NewestOutcomeText(const QString &number, ResultOutbox::Outcome outcome, const QString &reason) {
    // The reason is added only for results waiting to resend or rejected; the other outcomes drop
    // it.
    switch (outcome) {
    case ResultOutbox::Outcome::None:
        return QString();
    case ResultOutbox::Outcome::Sending:
        return QCoreApplication::translate("ResultsStatus", "No. %1: sending").arg(number);
    case ResultOutbox::Outcome::Sent:
        return QCoreApplication::translate("ResultsStatus", "No. %1: sent").arg(number);
    case ResultOutbox::Outcome::WaitingToResend:
        return withReason(QCoreApplication::translate("ResultsStatus", "No. %1: waiting to resend").arg(number),
                          reason);
    case ResultOutbox::Outcome::Rejected:
        return withReason(QCoreApplication::translate("ResultsStatus", "No. %1: rejected").arg(number), reason);
    case ResultOutbox::Outcome::Skipped:
        return number.isEmpty()
                   ? QCoreApplication::translate("ResultsStatus", "Card skipped: give it a number under \"Results\"")
                   : QCoreApplication::translate("ResultsStatus", "No. %1: skipped, not sent").arg(number);
    }
    return QString();
}

QString EarlierRunText(int waiting) {
    return QCoreApplication::translate("ResultsStatus", "Results from an earlier run wait to be sent: %1").arg(waiting);
}

QString PasswordNeededText(int waiting) {
    return counted(waiting,
                   QT_TRANSLATE_NOOP("ResultsStatus",
                                     "%1 result waits for the password: \"Show settings\", type it, \"Hide\""),
                   QT_TRANSLATE_NOOP("ResultsStatus",
                                     "%1 results wait for the password: \"Show settings\", type it, \"Hide\""));
}

QString NotKeptText(const QString &reason) {
    return QCoreApplication::translate("ResultsStatus", "Results are not being kept: %1").arg(reason);
}

QString HeldInMemoryText(int held, const QString &reason) {
    return withReason(counted(held, QT_TRANSLATE_NOOP("ResultsStatus", "%1 result is held in memory only"),
                              QT_TRANSLATE_NOOP("ResultsStatus", "%1 results are held in memory only")),
                      reason);
}

// The parent must be an ancestor of the tab bar, as place() maps the strip's position into it. The
// labels and the button must exist before the first place(), which sets their geometry.
ResultsBar::ResultsBar(QTabBar &tabs, QWidget *parent) : QWidget(parent), tabs_(tabs) {
    setObjectName(QStringLiteral("ERresultsBar"));
    auto *text = new QWidget(this);
    text->setObjectName(QStringLiteral("ERresultsText"));
    auto *column = new QVBoxLayout(text);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QLabel *&line : lines_) {
        line = new QLabel(text);
        line->setFont(FormStyle::font(QStringLiteral("Tahoma"), 15));
        column->addWidget(line);
    }
    lines_[0]->setObjectName(QStringLiteral("ERresultsCounts"));
    lines_[1]->setObjectName(QStringLiteral("ERresultsNewest"));
    open_ = new ButtonPanel(QString(), this);
    UiTexts::setText(open_, UI_TEXT("Results"));
    open_->setObjectName(QStringLiteral("ERresultsOpen"));
    open_->setFont(FormStyle::font(QStringLiteral("Arial"), 20));
    open_->setMinimumHeight(0); // as high as the bar: the tab strip's height less a margin
    tabs_.installEventFilter(this);
    place();
}

void ResultsBar::setLines(const QString &first, const QString &second, bool alarm) {
    // Set on every call, so a later text without alarm goes back to black.
    for (QLabel *line : lines_)
        FormStyle::setTextColor(line, alarm ? FormStyle::AlarmTextColor : QColor(Qt::black));
    texts_[0] = first;
    texts_[1] = second;
    showLines();
}

void ResultsBar::showLines() {
    for (int i = 0; i < 2; ++i) {
        QLabel *line = lines_[i];
        // The text part's width is used because place() has just set it, while the layout may not
        // yet have resized the labels.
        const int width = line->parentWidget()->width(); // the lines fill the text part, without margins
        const QString shown = line->fontMetrics().elidedText(texts_[i], Qt::ElideRight, width);
        line->setText(shown);
        line->setToolTip(shown == texts_[i] ? QString() : texts_[i]);
    }
}

QString ResultsBar::firstLine() const {
    return texts_[0];
}
QString ResultsBar::secondLine() const {
    return texts_[1];
}

bool ResultsBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &tabs_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                              event->type() == QEvent::LayoutRequest))
        place();
    return QWidget::eventFilter(watched, event);
}

// The text from the strip's left end to the tab's caption, the button at its right end.
void ResultsBar::place() {
    const QRect strip(tabs_.mapTo(parentWidget(), QPoint(0, 0)), tabs_.size());
    const int caption =
        tabs_.count() > 0 ? tabs_.fontMetrics().horizontalAdvance(tabs_.tabText(tabs_.currentIndex())) : 0;
    const int captionLeft = strip.center().x() - caption / 2 - 2 * Gap;
    // The bar takes its new size first, as the height() and width() below read it. For a strip
    // 1000 wide at x 0 and a caption of 100, captionLeft is 499 - 50 - 16 = 433; the text part is
    // 425 wide and the button starts at 984 - 150 = 834.
    setGeometry(strip.adjusted(Gap, 3, -Gap, -3));
    QWidget *text = lines_[0]->parentWidget();
    // A wide caption or a narrow strip would make this width negative, so it stops at 0.
    text->setGeometry(0, 0, std::max(0, captionLeft - strip.left() - Gap), height());
    open_->setGeometry(width() - ButtonWidth, 0, ButtonWidth, height());
    showLines();
    // Between its two parts the bar lets the tab show and take the pointer.
    setMask(QRegion(text->geometry()) + QRegion(open_->geometry()));
}
