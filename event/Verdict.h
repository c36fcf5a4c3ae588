#pragma once

#include "model/EventEntry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the finish says of one readout.
enum class VerdictStatus {
    OK,           // every control of the course in order, and the finish
    MissingPunch, // a finish, but controls of the course missing
    DidNotFinish, // no finish punch after the start
    NotChecked,   // the course complete with a finish, but no start is known: old punches cannot be told apart
    NoCourse,     // the entry's class (or the person) has no course
    NoEntry,      // the number is not in the entries
};

// A control of the run: a course control punched or missing, or a punch the course does not ask for.
struct VerdictSplit {
    enum class Kind { Punched, Missing, Additional };
    Kind kind = Kind::Punched;
    QString code;                   // the course control's label, or the punched station's code
    std::optional<int32_t> timeMs;  // the punch's time of day; none when missing
    std::optional<int> seconds;     // from the start; none when missing or no start is known
    std::optional<int> legSeconds;  // from the course's previous control (the start for the first)

    bool operator==(const VerdictSplit &) const = default;
};

struct Verdict {
    VerdictStatus status = VerdictStatus::NoEntry;
    std::optional<EventEntry> entry;
    QString courseName;
    QStringList missing;               // the course controls not punched, in course order: the fewest
    std::vector<VerdictSplit> splits;  // course controls in course order, then the additional punches
    std::optional<int32_t> startMs;    // time of day of the start: the start punch, else the entry's start
    bool startFromList = false;        // the start is the entry's start time
    std::optional<int32_t> finishMs;   // time of day of the finish punch that counts
    std::optional<int> seconds;        // running time: finish - start, a finish before the start the next day
    int oldPunches = 0;                // punches before the start, which do not count

    bool passed() const { return status == VerdictStatus::OK; }
    bool operator==(const Verdict &) const = default;
};

// "OK", "MissingPunch", ...: the status as the result list writes it. A readout that cannot be judged is
// "Finished" with a finish punch (finished, not yet checked), else "DidNotFinish".
QString IofStatusOf(const Verdict &verdict);
// Whether `a` says more for the runner than `b`: OK, then a finish without a course check or a known start,
// then the fewest missing controls, then no finish.
bool IsBetter(const Verdict &a, const Verdict &b);
// "20:00", "1:05:30"
QString RunningTimeText(int seconds);
// The verdict alone, in the results list's words in the operator's language: "OK", "missing 31, 32", "no finish", "check by hand",
// "no course", "not in the entries".
QString VerdictWords(const Verdict &verdict);
// The line the operator reads at readout, in the operator's language: "Anna Berg, W21: OK 20:00", "Bo Dahl, M21: missing 31",
// "101: not in the entries".
QString VerdictLine(const QString &number, const Verdict &verdict);
