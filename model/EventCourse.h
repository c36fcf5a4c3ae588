#pragma once

#include <QString>

#include <vector>

// A control of a course as the runner must punch it: any of its codes (the control's own code, its
// punching units' codes, or those of alternative controls) counts.
struct CourseControl {
    QString label;          // the control as the course names it: its Id, alternatives joined by "/"
    std::vector<int> codes; // the station codes that punch it; empty when no station can

    bool operator==(const CourseControl &) const = default;
};

// A course: its controls in the order to punch them, start and finish left out.
struct EventCourse {
    QString name;
    std::vector<CourseControl> controls;

    bool operator==(const EventCourse &) const = default;
};

// Which course a class runs (classId or className given), or a single person (bibNumber or entryId).
struct CourseAssignment {
    QString classId;
    QString className;
    QString bibNumber;
    QString entryId;
    QString courseName;

    bool forPerson() const { return !bibNumber.isEmpty() || !entryId.isEmpty(); }
    bool operator==(const CourseAssignment &) const = default;
};
