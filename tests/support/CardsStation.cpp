#include "support/CardsStation.h"

#include "app/Panel.h"
#include "app/TouchQuestion.h"

#include <QTimer>

#include <numeric>

void CardsStation::SetUp() {
    SimFixture::SetUp();
    form->Timer2->stop();
    form->Clock->setCaption(QString::fromLatin1(ClockText));
    sim::Card card;
    for (int i = 0; i < sim::CardCells; ++i)
        card.set(i, Untouched);
    master->layCard(card);
}

void CardsStation::setCells(const std::map<int, std::string> &cells) {
    for (const auto &[index, hex] : cells)
        master->card().set(index, hex);
}

void OverwriteIfAsked(TForm1 &form) {
    if (form.OPquestion->isAsking())
        form.OPquestion->yesButton()->click();
}

std::vector<int> CellRange(int first, int last) {
    std::vector<int> cells(static_cast<size_t>(last - first + 1));
    std::iota(cells.begin(), cells.end(), first);
    return cells;
}
