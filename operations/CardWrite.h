#pragma once

#include "cards/CardOnStation.h"
#include "model/OperationOutcome.h"

#include <cstdint>
#include <optional>

class Services;

// "Write" and "Format Card": a competitor card's cells 1 to 6 (or all of them), each written and verified
// by reading it back before the next, the write time taken from the time source. A card holding punches
// that this installation never read out is overwritten only once the operator agrees.
//
//     CardWrite write(services);
//     CardWrite::Result r = write.run(request);
//     if (r.status == CardWrite::Status::NeedsAnswer)
//         ... ask about r.asked; then write.answer(request, *r.asked, overwrite) ...
class CardWrite {
public:
    struct Request {
        bool format = false;              // Format Card: number 0 over every cell
        std::optional<int32_t> number;    // Write: the number; none when typed beyond 32 bits
        bool clearing = true;             // Write: every cell, or stop after cell 6
        int cellCount = 64;               // the cells of a card; the loop ends below it
        bool askBeforeOverwriting = true; // read the card first and ask about unread punches
    };

    enum class Status {
        Written,     // every cell written and verified; the station beeped
        Failed,      // the station, the card or a read-back failed (or another operation held it)
        Refused,     // nothing reached the card: the number does not fit, or the operator kept it
        NeedsAnswer, // the card holds punches never read out: ask about `asked`, then answer()
    };

    struct Result {
        Status status = Status::Failed;
        std::optional<CardOnStation> asked; // NeedsAnswer: the card to ask about
        int cellsVerified = 0;              // cells 1 up to this one were written and read back
        int32_t number = 0;                 // the number written (0 for Format Card)
        OperationOutcome outcome;           // as reported; empty while an answer is awaited
    };

    explicit CardWrite(Services &services);

    Result run(const Request &request);
    // The operator's answer about `asked`. "Overwrite" reads the card on the station again and writes it
    // only if it is that card, or one without punches to lose; another card with unread punches is asked
    // about in turn.
    Result answer(const Request &request, const CardOnStation &asked, bool overwrite);

private:
    Result start(const Request &request, const std::optional<CardOnStation> &asked);
    bool holdsUnreadPunches(const CardOnStation &card);

    Services &services_;
};
