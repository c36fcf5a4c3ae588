#include "operations/CardWrite.h"

#include "cards/CardCells.h"
#include "cards/CardLayout.h"
#include "device/StationSession.h"
#include "operations/OperationRun.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"
#include "operations/TimeOfDayNow.h"
#include "storage/ReadOutCards.h"

using namespace CardLayout;

namespace {

// Without clearing, cells 5 and 6 are enough for a card check to see an empty card.
constexpr int LastCellWithoutClearing = 6;

Operation operationOf(const CardWrite::Request &request) {
    return request.format ? Operation::CardFormat : Operation::NumberWrite;
}

// The number the outcome and the journal name: the one written, or the one a formatted card held.
void nameNumber(OperationRun &run, const CardWrite::Request &request,
                const std::optional<CardOnStation> &card) {
    if (!request.format && request.number)
        run.parameters().number = *request.number;
    else if (request.format && card && card->number)
        run.parameters().number = *card->number;
}

QString valueOf(int cell, const CardWrite::Request &request, int32_t number) {
    if (cell == WriteTimeCell)
        return WriteTimeValue(TimeOfDayNow::Text()); // read at the moment cell 1 is written
    if (cell == IndexCell)
        return FreshIndexValue;
    if (cell == NumberCell && !request.format)
        return CompetitorNumberValue(number);
    return EmptyValue;
}

} // namespace

CardWrite::CardWrite(Services &services) : services_(services) {}

CardWrite::Result CardWrite::run(const Request &request) {
    return start(request, std::nullopt);
}

CardWrite::Result CardWrite::answer(const Request &request, const CardOnStation &asked, bool overwrite) {
    if (overwrite)
        return start(request, asked);
    OperationRun run(services_.operations(), operationOf(request));
    nameNumber(run, request, asked);
    run.refuse(Reason::PunchesUnread);
    return Result{Status::Refused, std::nullopt, 0, 0, run.outcome()};
}

bool CardWrite::holdsUnreadPunches(const CardOnStation &card) {
    return card.punches > 0 && !services_.readOutCards().contains(card.identity);
}

CardWrite::Result CardWrite::start(const Request &request, const std::optional<CardOnStation> &asked) {
    Result result;
    result.number = request.format ? 0 : request.number.value_or(0);
    OperationRun run(services_.operations(), operationOf(request));
    nameNumber(run, request, std::nullopt);
    // Checked before anything reaches the card: a number that does not fit cell 3 would leave a wrong
    // value there.
    if (!request.format && !(request.number && CompetitorNumberFits(*request.number))) {
        run.refuse(Reason::NumberOutOfRange);
        result.status = Status::Refused;
        result.outcome = run.outcome();
        return result;
    }

    StationSession session(services_.station());
    if (!run.begin(session.active())) {
        result.outcome = run.outcome();
        return result;
    }
    CardCells cells = run.cells();
    // After a question the card is read again whatever the setting says now: the answer was about one card.
    if (request.askBeforeOverwriting || asked) {
        const std::optional<CardOnStation> card = ReadCardOnStation(cells);
        if (!card) {
            session.close();
            run.finish(false);
            result.outcome = run.outcome();
            return result;
        }
        nameNumber(run, request, card);
        const bool theCardAsked = asked && card->identity == asked->identity;
        if (!theCardAsked && holdsUnreadPunches(*card)) {
            // Nothing holds the station or waits while the question shows; the answer reports.
            result.status = Status::NeedsAnswer;
            result.asked = card;
            return result;
        }
    }

    bool written = true;
    for (int cell = WriteTimeCell; cell < request.cellCount; ++cell) {
        written = cells.writeVerified(cell, valueOf(cell, request, result.number));
        if (!written)
            break;
        result.cellsVerified = cell;
        if (!request.format && !request.clearing && cell >= LastCellWithoutClearing)
            break;
    }
    session.close();
    run.finish(written);
    result.outcome = run.outcome();
    if (!written)
        return result;
    result.status = Status::Written;
    services_.beep().beep();
    return result;
}
