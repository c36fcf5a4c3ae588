/*
 * Ranks verdicts against each other and words them for the result list and the operator. IsBetter
 * compares the pairs that rank makes. VerdictLine puts the person in front of outcome, which adds
 * the running time to VerdictWords where it belongs. Nothing here judges a run; the functions only
 * read a finished Verdict.
 */
#include "event/Verdict.h"

#include <QCoreApplication>

#include <tuple>

namespace {

// Lower is better.
std::tuple<int, qsizetype> rank(const Verdict &verdict) {
    // Pairs compare by the first number, then by the second: two missing controls {2, 2} beat
    // three {2, 3}, and both beat any run without a finish.
    switch (verdict.status) {
    case VerdictStatus::OK:
        return {0, 0};
    case VerdictStatus::MissingPunch:
        return {2, verdict.missing.size()};
    case VerdictStatus::DidNotFinish:
        return {3, verdict.missing.size()};
    case VerdictStatus::NotChecked:
    case VerdictStatus::NoCourse:
    case VerdictStatus::NoEntry:
        break;
    }
    // An unchecked run with a finish goes between OK and a missing punch; without one it ranks
    // level with a DidNotFinish that misses no control.
    return {verdict.finishMs ? 1 : 3, 0};
}

} // namespace

bool IsBetter(const Verdict &a, const Verdict &b) {
    // Equal ranks give false both ways, and running times play no part.
    return rank(a) < rank(b);
}

QString IofStatusOf(const Verdict &verdict) {
    switch (verdict.status) {
    case VerdictStatus::OK:
        return QStringLiteral("OK");
    case VerdictStatus::MissingPunch:
        return QStringLiteral("MissingPunch");
    case VerdictStatus::DidNotFinish:
        return QStringLiteral("DidNotFinish");
    case VerdictStatus::NotChecked:
    case VerdictStatus::NoCourse:
    case VerdictStatus::NoEntry:
        break;
    }
    return verdict.finishMs ? QStringLiteral("Finished") : QStringLiteral("DidNotFinish");
}

QString RunningTimeText(int seconds) {
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    // 1200 seconds give "20:00" and 65 give "1:05": the leading part is not padded.
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(twoDigits(seconds % 60));
    // 3930 seconds give 1 hour, 65 % 60 = 5 minutes and 30 seconds: "1:05:30".
    return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}

namespace {

// The verdict's words with the running time where it is known, and why a course could not be checked.
QString outcome(const Verdict &verdict) {
    // Carries its own leading blank, so that an unknown time adds nothing at all.
    const QString time = verdict.seconds ? QLatin1Char(' ') + RunningTimeText(*verdict.seconds) : QString();
    switch (verdict.status) {
    case VerdictStatus::OK:
        return VerdictWords(verdict) + time;
    case VerdictStatus::NotChecked:
        return QCoreApplication::translate("Verdict", "no start punch or start time: %1")
            .arg(VerdictWords(verdict));
    case VerdictStatus::NoCourse:
    case VerdictStatus::NoEntry:
        return VerdictWords(verdict) + (time.isEmpty() ? QString() : QLatin1Char(',') + time);
    // The time is left out here even when it is known.
    case VerdictStatus::MissingPunch:
    case VerdictStatus::DidNotFinish:
        break;
    }
    return VerdictWords(verdict);
}

} // namespace

QString VerdictWords(const Verdict &verdict) {
    switch (verdict.status) {
    case VerdictStatus::OK:
        return QCoreApplication::translate("Verdict", "OK");
    case VerdictStatus::MissingPunch:
        return QCoreApplication::translate("Verdict", "missing %1")
            .arg(verdict.missing.join(QStringLiteral(", ")));
    case VerdictStatus::DidNotFinish:
        return QCoreApplication::translate("Verdict", "no finish");
    case VerdictStatus::NotChecked:
        return QCoreApplication::translate("Verdict", "check by hand");
    case VerdictStatus::NoCourse:
        return QCoreApplication::translate("Verdict", "no course");
    case VerdictStatus::NoEntry:
        return QCoreApplication::translate("Verdict", "not in the entries");
    }
    return QString();
}

QString VerdictLine(const QString &number, const Verdict &verdict) {
    QStringList who;
    if (verdict.entry) {
        who << verdict.entry->name() << verdict.entry->classLabel();
        // An entry without a name or class leaves no stray comma.
        who.removeAll(QString());
    }
    // Covers both a number without an entry and an entry with neither name nor class.
    if (who.isEmpty())
        who << number;
    return who.join(QStringLiteral(", ")) + QStringLiteral(": ") + outcome(verdict);
}
