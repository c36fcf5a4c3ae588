#pragma once

#include "model/EventCourse.h"

#include <QString>

#include <vector>

class Database;

// The courses of the imported course data and which class or person runs which, kept in the local
// database. An import replaces them whole, in one transaction. Runs on an open Database; when a statement
// fails, the call says so and error() tells why.
class EventCourses {
public:
    explicit EventCourses(Database &database);

    bool isReady() const { return ready_; }
    QString error() const { return error_; }

    bool replace(const std::vector<EventCourse> &courses, const std::vector<CourseAssignment> &assignments);
    std::vector<EventCourse> courses() const;
    std::vector<CourseAssignment> assignments() const;

private:
    bool fail(const QString &what, const QString &why) const;

    Database &database_;
    bool ready_ = false;
    mutable QString error_;
};
