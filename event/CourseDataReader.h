#pragma once

#include "model/EventStation.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reads a course-setting program's CourseData file (IOF XML 3.0) into the stations an event needs.
// Every RaceCourseData/Control becomes a station: Start or Finish by its type (on the control or on a
// CourseControl that uses it) or by an Id such as "S1" or "F", else a Control with its numeric Id; a
// control that lists PunchingUnitIds gives one station per unit. Codes no station can take are kept and
// flagged. One Clearing station is added. The reader never loads a DTD or an external entity: a file
// with a document type declaration is refused, as are files too large or too deeply nested.
namespace CourseDataReader {

constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
constexpr int MaxDepth = 64;
constexpr int MaxControls = 20000;

inline const QString IofNamespace = QStringLiteral("http://www.orienteering.org/datastandard/3.0");

struct Course {
    bool ok = false;
    QString error; // why the file cannot be used, in words; empty when ok
    EventInfo event;
    std::vector<EventStation> stations; // Clearing, Starts, Controls by code, Finishes
    int controls = 0;
    int starts = 0;
    int finishes = 0;
};

Course Read(const QByteArray &xml);
// Reads the file; a file that cannot be read or is larger than MaxFileBytes is refused.
Course ReadFile(const QString &path);

// "<N> controls, <S> starts, <F> finishes from <event name>", each count's word singular for 1
QString Summary(const Course &course);

} // namespace CourseDataReader
