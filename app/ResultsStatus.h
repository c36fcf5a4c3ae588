#pragma once

#include "reader/ResultOutbox.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

class ButtonPanel;
class QLabel;
class QTabBar;

// The texts of the results line. The skipped count and the time of the next try are told when there are
// any.
QString UnsentCountsText(int unsent, int rejected, int skipped = 0, const QDateTime &nextTry = {});
// "No. 1207: rejected (The host answered HTTP 403 Forbidden.)"; empty for Outcome::None.
QString NewestOutcomeText(const QString &number, ResultOutbox::Outcome outcome, const QString &reason);
QString EarlierRunText(int waiting);
// Results wait while no password was given in this run: it is never kept.
QString PasswordNeededText(int waiting);
QString NotKeptText(const QString &reason);
// Results (or their outcomes) that the journal cannot take now; kept once it takes them again.
QString HeldInMemoryText(int held, const QString &reason);
// The main page's short line: "Unsent: 3", with the time of the next try when one is due, and the cards
// skipped ("1 card skipped") when there are any.
QString UnsentShortText(int unsent, const QDateTime &nextTry, int skipped = 0);
// What is unfinished: "1 result is not sent yet, 2 cards skipped"; empty when nothing is.
QString UnfinishedText(int unsent, int skipped);
// How the operator's "Send all unsent" went: "2 results sent, 1 not sent", and the skipped cards left for
// want of a number.
QString SendAllText(int sent, int notSent, int noNumber);

// The results line of the reader page: the counts of unsent and rejected results, the newest card's
// outcome and the "Results" button that opens the results list. It lies over the empty ends of the page
// control's tab strip, beside the tab's caption, so it covers and moves no control of the page.
class ResultsBar : public QWidget {
    Q_OBJECT
public:
    ResultsBar(QTabBar &tabs, QWidget *parent);

    // Two lines of text; `alarm` shows them in red.
    void setLines(const QString &first, const QString &second, bool alarm);
    QString firstLine() const;
    QString secondLine() const;
    ButtonPanel *openButton() const { return open_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    // Each line as much of its text as its width shows, the rest elided; the whole text in the tool tip.
    void showLines();

    QTabBar &tabs_;
    QLabel *lines_[2] = {};
    QString texts_[2];
    ButtonPanel *open_ = nullptr;
};
