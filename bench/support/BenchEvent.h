#pragma once

#include "model/EventCourse.h"
#include "model/EventEntry.h"

#include <functional>
#include <vector>

// Made-up entries: entry i is "Given<i> Family<i>" in class i % classes (Id "<c>", name "Class <c>"),
// with the competitor number numberOf(i).
inline std::vector<EventEntry> BenchEntries(int count, int classes, const std::function<int(int)> &numberOf) {
    std::vector<EventEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        EventEntry entry;
        entry.given = QStringLiteral("Given%1").arg(i);
        entry.family = QStringLiteral("Family%1").arg(i);
        entry.classId = QString::number(i % classes);
        entry.className = QStringLiteral("Class %1").arg(i % classes);
        entry.numbers << QString::number(numberOf(i));
        entries.push_back(entry);
    }
    return entries;
}

// Made-up courses: course c, for the class with Id c, has `controls` controls, control k with the code
// codeOf(c, k).
struct BenchCourses {
    std::vector<EventCourse> courses;
    std::vector<CourseAssignment> assignments;

    BenchCourses(int count, int controls, const std::function<int(int, int)> &codeOf) {
        for (int c = 0; c < count; ++c) {
            EventCourse course{QStringLiteral("Course %1").arg(c), {}};
            for (int k = 0; k < controls; ++k)
                course.controls.push_back({QString::number(codeOf(c, k)), {codeOf(c, k)}});
            courses.push_back(course);
            assignments.push_back({QString::number(c), QString(), QString(), QString(), course.name});
        }
    }
};
