/*
 * Prepares a shown window over a simulated card whose cells all hold a marker, under a clock
 * frozen by the test. The helpers then change chosen cells, move the clock by one hand-made tick
 * or answer the overwrite question.
 */
#include "support/CardsStation.h"

#include "support/Tap.h"

#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"
#include "model/TimeSource.h"

#include <QTest>
#include <QTimer>

#include <numeric>

void CardsStation::SetUp() {
    SimFixture::SetUp();
    showAndLayOut();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Stopped first, so that the only tick from here on is the one ShowClockAt makes.
    form->Timer2->stop();
    ShowClockAt(*form, QString::fromLatin1(ClockText));
    sim::Card card;
    for (int i = 0; i < sim::CardCells; ++i)
        card.set(i, Untouched);
    master->layCard(card);
}

void CardsStation::setCells(const std::map<int, std::string> &cells) {
    for (const auto &[index, hex] : cells)
        master->card().set(index, hex);
}

void ShowClockAt(TForm1 &form, const QString &hhmmss) {
    const QTime time = QTime::fromString(hhmmss, QStringLiteral("hh:mm:ss"));
    TimeSource::Set([time] { return QDateTime(QDate::currentDate(), time); });
    form.Timer2Timer(form.Timer2);
}

void OverwriteIfAsked(TForm1 &form) {
    if (form.OPquestion->isAsking())
        tap(form.OPquestion->yesButton());
}

void CardsStation::TearDown() {
    SimFixture::TearDown();
    TimeSource::UseSystemClock();
}

// Both ends count: 3 to 5 gives three cells, 3, 4, 5. `last` must be at least `first` - 1, which
// gives none.
std::vector<int> CellRange(int first, int last) {
    std::vector<int> cells(static_cast<size_t>(last - first + 1));
    std::iota(cells.begin(), cells.end(), first);
    return cells;
}
