#pragma once

#include <QString>

// One listed punch of a reader result: the station text ("Start", "31", ...) and the time text hh:mm:ss.
struct ResultPunch {
    QString station;
    QString time;

    bool operator==(const ResultPunch &) const = default;
};
