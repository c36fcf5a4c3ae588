// The verdict of one readout, as the reader page asks for it: the number looked up among 5,000 entries,
// its class's course found among 200 courses of 25 controls, and the punches aligned with it. Readouts
// alternate between a complete run and one missing two controls with extra punches (which needs the full
// alignment). Goal: under 5 ms at the 99th percentile; reported as p99_us beside the mean.
#include "event/FinishJudge.h"
#include "support/BenchEvent.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int Entries = 5000;
constexpr int Courses = 200;
constexpr int ControlsPerCourse = 25;

int codeOf(int course, int k) {
    return 31 + (course * 7 + k * 11) % 200;
}

FinishJudge eventJudge() {
    const BenchCourses courses(Courses, ControlsPerCourse, codeOf);
    return FinishJudge(BenchEntries(Entries, Courses, [](int i) { return 100000 + i; }), courses.courses,
                       courses.assignments);
}

std::vector<ResultPunch> runOf(int course, bool complete) {
    std::vector<ResultPunch> punches = {{"Start", "10:00:00"}};
    QTime at(10, 0);
    for (int k = 0; k < ControlsPerCourse; ++k) {
        at = at.addSecs(90);
        if (!complete && (k == 3 || k == 17))
            punches.push_back({QString::number(31 + (k * 13) % 200), at.toString()}); // a wrong control
        else
            punches.push_back({QString::number(codeOf(course, k)), at.toString()});
    }
    punches.push_back({"Finish", at.addSecs(60).toString()});
    return punches;
}

void VerdictOfOneReadout(benchmark::State &state) {
    const FinishJudge judge = eventJudge();
    const QDateTime readAt(QDate(2026, 5, 9), QTime(11, 0));
    std::vector<std::pair<QString, std::vector<ResultPunch>>> readouts;
    for (int i = 0; i < 100; ++i) {
        const int entry = i * 47 % Entries;
        readouts.push_back({QString::number(100000 + entry), runOf(entry % Courses, i % 2 == 0)});
    }
    std::vector<double> micros;
    size_t next = 0;
    for (auto _ : state) {
        const auto &[number, punches] = readouts[next++ % readouts.size()];
        const auto begin = std::chrono::steady_clock::now();
        const Verdict verdict = judge.judge(number, punches, readAt);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        benchmark::DoNotOptimize(verdict);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty())
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// 5,000 entries and 200 courses made and the judge built from them (the page builds it once per import).
void JudgeFrom5000EntriesAnd200Courses(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(eventJudge());
}

} // namespace

BENCHMARK(VerdictOfOneReadout)->Unit(benchmark::kMicrosecond);
BENCHMARK(JudgeFrom5000EntriesAnd200Courses)->Unit(benchmark::kMillisecond);
