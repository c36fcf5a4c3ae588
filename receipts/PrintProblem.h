#pragma once

#include "model/Wording.h"

#include <QString>

// Why a slip was not printed, worded both ways: in English, as the receipt queue keeps it, and in the
// operator's language, as the screen shows it. Empty when the slip printed.
struct PrintProblem {
    QString kept;
    QString shown;

    bool isEmpty() const { return kept.isEmpty(); }
    QString text(Wording wording) const { return wording.isShown() ? shown : kept; }
};

// The problem that `words` makes, once in each wording:
//     return Worded([&](Wording w) { return w.translate("Printer", "%1 is gone").arg(where); });
template <typename Words>
PrintProblem Worded(Words words) {
    return {words(Wording::kept()), words(Wording::shown())};
}
