#pragma once

#include "cards/PunchRecords.h"
#include "model/OperationOutcome.h"

class Services;

// "Check": the punch records of the card on the station, read whole or up to the first cell that failed;
// the station beeps when every cell was read.
class CardCheck {
public:
    struct Result {
        bool ran = false;         // false: another operation held the station, nothing was read
        PunchReadout readout;     // the records read, in cell order
        OperationOutcome outcome; // as reported
    };

    explicit CardCheck(Services &services);

    Result run();

private:
    Services &services_;
};
