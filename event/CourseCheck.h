#pragma once

#include "event/Verdict.h"
#include "model/EventCourse.h"
#include "model/ResultPunch.h"

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <vector>

// The check of one run against its course, on the 24-hour clock of the stations.
//
// Each punch is placed by how long before the readout it was made (a time of day later than the
// readout's was made the day before, unless it is within ReadoutLeewayMs of it: a station's clock may run
// a little ahead of the PC's), so that a run over midnight keeps its order. The start is the
// latest Start punch, else the entry's start time; punches made before it are old ones left on a card that
// was not cleared: they do not count, so they never complete a course. The finish is the latest Finish
// punch that counts. The course's controls must be punched in their order, extra and repeated punches
// allowed; the missing controls are those a longest common subsequence of course and punches leaves out,
// the fewest there can be, an earlier punch preferred where two fit.
//
// A card with neither a start punch nor a start time cannot tell old punches from new ones, so every
// punch counts: missing controls and a missing finish are still certain (more punches never miss less),
// but a complete course is only NotChecked, written as Finished for the results program to decide, and it
// has no running time.
namespace CourseCheck {

constexpr int32_t ReadoutLeewayMs = 10 * 60 * 1000;

// A punch's time text "HH:MM:SS" as milliseconds of the day; none when it is no time of day.
std::optional<int32_t> PunchTimeMs(const QString &text);

// When a punch of `timeMs` on a card read at `readAt` was made, in local time: the readout's date, or the
// day before for a time of day later than the readout's (beyond the leeway).
QDateTime WhenPunched(const QDateTime &readAt, int32_t timeMs);
// How long before the readout at `readMs` a punch of `timeMs` was made: under a day, and negative within
// the leeway after it.
int32_t AgeMs(int32_t timeMs, int32_t readMs);

// The verdict of `punches` read at `readMs` (time of day) against `course`; without a course the status
// is NoCourse, with the start, finish and running time still told. `listedStartMs`: the entry's start.
Verdict Check(const EventCourse *course, const std::vector<ResultPunch> &punches, std::optional<int32_t> listedStartMs,
              int32_t readMs);

} // namespace CourseCheck
