/*
 * Judges the punches of a card readout against a course and works out the split times. Each punch
 * is first classified and given an age, counted back from the readout, because times of day carry
 * no date and cannot be ordered across midnight by themselves. The start's age then separates this
 * run's punches from older ones. The remaining control punches are aligned with the course in
 * order, and the matches, gaps and leftovers become the splits from which the status follows.
 */
#include "event/CourseCheck.h"

#include "cards/CardLayout.h"
#include "clock/TimeOfDay.h"
#include "event/StationCode.h"

#include <algorithm>

namespace CourseCheck {

namespace {

// A punch as the check sees it: what it is, when, and how long before the readout.
struct Punch {
    enum class Kind { Start, Finish, Control, Other };
    Kind kind = Kind::Other;
    int code = 0;
    QString station;
    std::optional<int32_t> timeMs;
    int32_t ageMs = 0; // before the readout; only with a time
};

std::vector<Punch> placed(const std::vector<ResultPunch> &punches, int32_t readMs) {
    static const QString start = CardLayout::ReaderStationText(CardLayout::StartCode);
    static const QString finish = CardLayout::ReaderStationText(CardLayout::FinishCode);
    std::vector<Punch> list;
    list.reserve(punches.size());
    for (const ResultPunch &punch : punches) {
        Punch p;
        p.station = punch.station;
        p.timeMs = PunchTimeMs(punch.time);
        if (p.timeMs)
            p.ageMs = AgeMs(*p.timeMs, readMs);
        if (punch.station == start) {
            p.kind = Punch::Kind::Start;
        } else if (punch.station == finish) {
            p.kind = Punch::Kind::Finish;
        } else {
            // A text that is no number, or a number with a code problem, stays Other; Check
            // neither lists it nor counts it as old.
            bool number = false;
            p.code = punch.station.toInt(&number);
            if (number && StationCodeProblem(p.code).isEmpty())
                p.kind = Punch::Kind::Control;
        }
        list.push_back(p);
    }
    return list;
}

bool punches(const CourseControl &control, const Punch &punch) {
    return std::find(control.codes.begin(), control.codes.end(), punch.code) != control.codes.end();
}

// For each course control the index of the punch it is matched with, -1 when missing; the fewest missing,
// an earlier punch preferred where two fit.
std::vector<int> align(const std::vector<CourseControl> &course, const std::vector<const Punch *> &run) {
    const int n = static_cast<int>(course.size());
    const int m = static_cast<int>(run.size());
    std::vector<int> matched(n, -1);
    // Most runs are complete: the in-order scan finds them without the table.
    int j = 0;
    // Takes the first fitting punch for each control and stops at the first control without one.
    for (int i = 0; i < n; ++i) {
        while (j < m && !punches(course[i], *run[j]))
            ++j;
        if (j == m)
            break;
        matched[i] = j++;
    }
    // Since the scan stops at a gap, a match for the last control means that all are matched. An
    // empty course returns here before the index n - 1 is used.
    if (n == 0 || matched[n - 1] >= 0)
        return matched;
    // common[i][j]: the longest common subsequence of course[i..] and run[j..].
    std::vector<int> common((n + 1) * (m + 1), 0);
    const auto at = [m](int i, int k) { return i * (m + 1) + k; };
    // Filled from the end because each entry needs its later neighbours. The extra row and column
    // stay 0, so i + 1 and k + 1 need no bounds check.
    for (int i = n - 1; i >= 0; --i)
        for (int k = m - 1; k >= 0; --k)
            common[at(i, k)] = std::max({common[at(i + 1, k)], common[at(i, k + 1)],
                                         punches(course[i], *run[k]) ? common[at(i + 1, k + 1)] + 1 : 0});
    // The scan's partial result is dropped: in its search for a missing control it may have run
    // past punches that fit later ones.
    std::fill(matched.begin(), matched.end(), -1);
    int i = 0, k = 0;
    // Walks the table forward, pairing wherever that keeps the longest match. With course 31, 32,
    // 33 and punches 31, 33 the scan gives up at 32, while this walk skips 32 and returns 0, -1,
    // 1.
    while (i < n && k < m) {
        if (punches(course[i], *run[k]) && common[at(i, k)] == common[at(i + 1, k + 1)] + 1)
            matched[i++] = k++;
        else if (common[at(i, k + 1)] == common[at(i, k)])
            ++k; // an extra punch
        else
            ++i; // a missing control
    }
    return matched;
}

std::optional<int> secondsAfter(std::optional<int32_t> startMs, std::optional<int32_t> timeMs) {
    if (!startMs || !timeMs)
        return std::nullopt;
    // Goes forward round the clock, so a start at 23:50:00 and a punch at 00:05:00 give 900
    // seconds.
    return TimeOfDay::ForwardDifference(*startMs, *timeMs) / TimeOfDay::MsPerSecond;
}

} // namespace

int32_t AgeMs(int32_t timeMs, int32_t readMs) {
    // Measured back from a little after the readout, so that a punch up to the leeway later counts as now.
    const int32_t anchor = TimeOfDay::WrapToDay(int64_t{readMs} + ReadoutLeewayMs);
    // Taking the leeway off again makes a punch at the readout time 0 old and one slightly later
    // negative. Without the shift, a punch one second after the readout would look almost a day
    // old.
    return TimeOfDay::ForwardDifference(timeMs, anchor) - ReadoutLeewayMs;
}

QDateTime WhenPunched(const QDateTime &readAt, int32_t timeMs) {
    const QDateTime local = readAt.toLocalTime();
    const int32_t readMs = local.time().msecsSinceStartOfDay();
    const int32_t anchor = TimeOfDay::WrapToDay(int64_t{readMs} + ReadoutLeewayMs);
    // Steps back by the punch's age to find its date: read at 00:10:00, a punch of 23:50:00 is 20
    // minutes old and falls on the previous day.
    const QDateTime made = local.addMSecs(ReadoutLeewayMs - int64_t{TimeOfDay::ForwardDifference(timeMs, anchor)});
    // Only the date is taken from the step back; the time is set as punched, so a daylight saving
    // change in between does not shift it.
    return QDateTime(made.date(), QTime::fromMSecsSinceStartOfDay(timeMs));
}

// Stricter than TimeOfDay::TextToMs: a malformed or out-of-range text gives no value instead of a
// count, so "24:00:02" is refused and "12:34:56" gives 45296000.
std::optional<int32_t> PunchTimeMs(const QString &text) {
    if (text.size() != 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':'))
        return std::nullopt;
    const auto field = [&text](int at) {
        const int high = text.at(at).digitValue();
        const int low = text.at(at + 1).digitValue();
        // A non-digit turns the whole field into -1, which the range test below refuses.
        return high < 0 || low < 0 ? -1 : high * 10 + low;
    };
    const int hours = field(0), minutes = field(3), seconds = field(6);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return std::nullopt;
    return ((hours * 60 + minutes) * 60 + seconds) * TimeOfDay::MsPerSecond;
}

Verdict Check(const EventCourse *course, const std::vector<ResultPunch> &punchList,
              std::optional<int32_t> listedStartMs, int32_t readMs) {
    const std::vector<Punch> all = placed(punchList, readMs);
    Verdict verdict;
    std::optional<int32_t> startAge;
    for (const Punch &p : all)
        if (p.kind == Punch::Kind::Start && p.timeMs) {
            // A later start in the list overwrites an earlier one, so the last start with a time
            // holds.
            verdict.startMs = p.timeMs;
            startAge = p.ageMs;
        }
    // The listed start is only a fallback for a card without a timed start punch.
    if (!verdict.startMs && listedStartMs) {
        verdict.startMs = listedStartMs;
        verdict.startFromList = true;
        startAge = AgeMs(*listedStartMs, readMs);
    }
    // What counts: punches at or after the start; all of them when no start is known.
    std::vector<const Punch *> run;
    for (const Punch &p : all) {
        // Ages are compared, not clock times: read at 00:30, a start at 23:50 is 40 minutes old
        // and a punch at 00:05 is 25, so it counts. Once a start is known, a punch without a time
        // does not count.
        const bool counts = !startAge || (p.timeMs && p.ageMs <= *startAge);
        if (p.kind == Punch::Kind::Control && counts)
            run.push_back(&p);
        else if (p.kind == Punch::Kind::Control)
            ++verdict.oldPunches;
        else if (p.kind == Punch::Kind::Finish && counts)
            verdict.finishMs = p.timeMs;
    }
    if (verdict.startMs && verdict.finishMs)
        verdict.seconds = secondsAfter(verdict.startMs, verdict.finishMs);

    const std::vector<CourseControl> noControls;
    const std::vector<CourseControl> &controls = course ? course->controls : noControls;
    const std::vector<int> matched = align(controls, run);
    std::vector<bool> used(run.size(), false);
    // Holds the seconds from the start to the previous control. It is empty after a missing
    // control or one without a time, so the next split gets no leg time instead of one spanning
    // two legs.
    std::optional<int> previous = 0; // the start
    for (size_t i = 0; i < controls.size(); ++i) {
        VerdictSplit split;
        split.code = controls[i].label;
        if (matched[i] < 0) {
            split.kind = VerdictSplit::Kind::Missing;
            verdict.missing << controls[i].label;
            previous.reset();
        } else {
            used[matched[i]] = true;
            if (controls[i].label.contains(QLatin1Char('/'))) // alternatives: the one punched
                split.code = run[matched[i]]->station;
            split.timeMs = run[matched[i]]->timeMs;
            split.seconds = secondsAfter(verdict.startMs, split.timeMs);
            // Controls reached at 120 and 300 seconds give a leg of 180.
            if (previous && split.seconds)
                split.legSeconds = *split.seconds - *previous;
            previous = split.seconds;
        }
        verdict.splits.push_back(split);
    }
    // Punches left unmatched follow after the course controls, not sorted in by time. Without a
    // course nothing is matched, so the whole run is listed here as Punched.
    for (size_t k = 0; k < run.size(); ++k)
        if (!used[k])
            verdict.splits.push_back({course ? VerdictSplit::Kind::Additional : VerdictSplit::Kind::Punched,
                                      run[k]->station, run[k]->timeMs, secondsAfter(verdict.startMs, run[k]->timeMs),
                                      std::nullopt});

    if (!course) {
        verdict.status = VerdictStatus::NoCourse;
        return verdict;
    }
    verdict.courseName = course->name;
    // The order sets the precedence: no finish outranks missing controls, and these outrank an
    // unknown start. OK therefore needs a finish, a start and every control.
    if (!verdict.finishMs)
        verdict.status = VerdictStatus::DidNotFinish;
    else if (!verdict.missing.isEmpty())
        verdict.status = VerdictStatus::MissingPunch;
    else if (!verdict.startMs)
        verdict.status = VerdictStatus::NotChecked;
    else
        verdict.status = VerdictStatus::OK;
    return verdict;
}

} // namespace CourseCheck
