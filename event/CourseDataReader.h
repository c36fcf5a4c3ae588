#pragma once

#include "event/IofFileGuard.h"
#include "model/EventCourse.h"
#include "model/EventStation.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reads a course-setting program's CourseData file (IOF XML 3.0) into the stations an event needs.
// Every RaceCourseData/Control becomes a station: Start or Finish by its type (on the control or on a
// CourseControl that uses it) or by an Id such as "S1" or "F", else a Control with its numeric Id; a
// control that lists PunchingUnitIds gives one station per unit. Codes no station can take are kept and
// flagged. One Clearing station is added. It reads the courses too (each Course's controls in order, its
// start and finish left out; a control's codes are its Id and its units' codes, or those of the
// alternatives a CourseControl lists) and which course each class or person runs. The file is read
// through IofFileGuard: no DTD or entity is ever loaded, and files too large, too deep or with too many
// controls or courses are refused.
namespace CourseDataReader {

constexpr qint64 MaxFileBytes = IofFileGuard::MaxFileBytes;
constexpr int MaxDepth = IofFileGuard::MaxDepth;
constexpr int MaxControls = 20000;
constexpr int MaxCourses = 5000;
constexpr int MaxCourseControls = 1000; // in one course
constexpr int MaxAssignments = 200000;

inline const QString IofNamespace = IofFileGuard::IofNamespace;

struct Course {
    bool ok = false;
    QString error; // why the file cannot be used, in words; empty when ok
    EventInfo event;
    std::vector<EventStation> stations; // Clearing, Starts, Controls by code, Finishes
    int controls = 0;
    int starts = 0;
    int finishes = 0;
    std::vector<EventCourse> courses;
    std::vector<CourseAssignment> assignments;
};

Course Read(const QByteArray &xml);
// Reads the file; a file that cannot be read or is larger than MaxFileBytes is refused.
Course ReadFile(const QString &path);

// "<N> controls, <S> starts, <F> finishes from <event name>, <K> courses", each count's word singular for 1
QString Summary(const Course &course);

} // namespace CourseDataReader
