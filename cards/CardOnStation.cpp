/*
 * Finds out whose card is on the station and how many punches would be lost by overwriting it,
 * then words the question for the operator. Cells are read one after another, and the first
 * unusable value ends the reading without a partial result.
 */
#include "cards/CardOnStation.h"

#include "cards/CardLayout.h"
#include "cards/CardCells.h"

#include <QCoreApplication>

using namespace CardLayout;

std::optional<CardOnStation> ReadCardOnStation(CardCells &cells) {
    CardOnStation card;
    card.identity.writeTime = cells.read(WriteTimeCell);
    if (!IsCellValue(card.identity.writeTime))
        return std::nullopt;
    card.identity.number = cells.read(NumberCell);
    if (!IsCellValue(card.identity.number))
        return std::nullopt;
    // A stored 0 leaves the number unset, which makes the question say "This card".
    if (const int32_t n = CompetitorNumberFromValue(card.identity.number); n > 0)
        card.number = n;
    const QString index = cells.read(IndexCell);
    if (!IsCellValue(index))
        return std::nullopt;
    card.punches = PunchCellsUpTo(RecordEndIndex(index));
    // A freshly written index of 5 also spans one cell, so only the station code in cell 5 tells
    // an empty card from one punch. Larger counts are taken from the index alone.
    if (card.punches == 1) {
        const QString first = cells.read(FirstPunchCell);
        if (!IsCellValue(first))
            return std::nullopt;
        card.punches = PunchStationCode(first) == EmptyCode ? 0 : 1;
    }
    return card;
}

QString OverwriteQuestionText(const CardOnStation &card) {
    const QString whose = card.number ? QCoreApplication::translate("Card", "Card %1").arg(*card.number)
                                      : QCoreApplication::translate("Card", "This card");
    const QString count = QString::number(card.punches);
    return card.punches == 1
               ? QCoreApplication::translate("Card", "%1 holds %2 punch that was not read out. Overwrite?")
                     .arg(whose, count)
               : QCoreApplication::translate("Card", "%1 holds %2 punches that were not read out. Overwrite?")
                     .arg(whose, count);
}
