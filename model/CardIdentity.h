#pragma once

#include <QString>

// Which card lies on the station: the time it was written (cell 1) and its competitor number (cell 3)
// together. Two cards written in the same second, by several operators preparing cards, differ by their
// numbers.
struct CardIdentity {
    QString writeTime; // cell 1's value text
    QString number;    // cell 3's value text

    // The form the journals keep: cell 1's eight digits, a slash, cell 3's eight digits.
    QString text() const { return writeTime + QLatin1Char('/') + number; }
    bool operator==(const CardIdentity &) const = default;
};
