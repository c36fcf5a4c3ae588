#pragma once

#include "storage/KeptTables.h"

#include "model/EventCourse.h"

#include <QString>

#include <vector>

class Database;

// The courses of the imported course data and which class or person runs which, kept in the local
// database. An import replaces them whole, in one transaction. Runs on an open Database; when a statement
// fails, the call says so and error() tells why.
class EventCourses : public KeptTables {
public:
    explicit EventCourses(Database &database);

    bool replace(const std::vector<EventCourse> &courses, const std::vector<CourseAssignment> &assignments);
    std::vector<EventCourse> courses() const;
    std::vector<CourseAssignment> assignments() const;
};
