/*
 * Keeps an event's courses and the assignments to them in two SQLite tables. replace() swaps the
 * whole content of both in one transaction, so readers find either the old set or the new one.
 * courses() and assignments() read the rows back by id, which is the order they were given in. A
 * course's controls are packed into one JSON text on the way in and unpacked on the way out.
 */
#include "storage/EventCourses.h"

#include "storage/Database.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The tables' layout, kept in schema_versions under "courses".
constexpr int SchemaVersion = 1;

// A course's controls as a JSON array of [label, [codes...]] pairs, in course order.
QString controlsText(const std::vector<CourseControl> &controls) {
    QJsonArray list;
    for (const CourseControl &control : controls) {
        QJsonArray codes;
        for (int code : control.codes)
            codes.append(code);
        // A control labelled "S1" with the codes 31 and 32 becomes ["S1",[31,32]].
        list.append(QJsonArray{control.label, codes});
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// Reads leniently: text that is not a JSON array gives no controls, a missing label becomes empty,
// and a code that is not a number becomes 0. The positions 0 and 1 must match what controlsText()
// writes.
std::vector<CourseControl> controlsFromText(const QString &text) {
    std::vector<CourseControl> controls;
    const QJsonArray list = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const auto &item : list) {
        const QJsonArray pair = item.toArray();
        CourseControl control;
        control.label = pair.at(0).toString();
        for (const auto &code : pair.at(1).toArray())
            control.codes.push_back(code.toInt());
        controls.push_back(control);
    }
    return controls;
}

} // namespace

// An assignment holds its course by name, without a foreign key, so the database accepts a name
// that no course has. AUTOINCREMENT does not reuse ids after the rows are deleted, which keeps the
// order by id the order of insertion.
EventCourses::EventCourses(Database &database)
    : KeptTables(database, {QStringLiteral("courses"), SchemaVersion,
                            {QStringLiteral("CREATE TABLE IF NOT EXISTS courses ("
                                       "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                                       "controls TEXT NOT NULL)"),
                             QStringLiteral("CREATE TABLE IF NOT EXISTS course_assignments ("
                                       "id INTEGER PRIMARY KEY AUTOINCREMENT, class_id TEXT NOT NULL, "
                                       "class_name TEXT NOT NULL, bib TEXT NOT NULL, entry_id TEXT NOT NULL, "
                                       "course_name TEXT NOT NULL)")},
                            QCoreApplication::translate("Storage", "the courses cannot be kept")}) {}

bool EventCourses::replace(const std::vector<EventCourse> &courses, const std::vector<CourseAssignment> &assignments) {
    if (!ready_)
        return false;
    QSqlDatabase db = database_.connection();
    // From here until the commit a failure leaves the earlier courses and assignments in place.
    if (!db.transaction())
        return fail(QCoreApplication::translate("Storage", "the courses cannot be replaced"),
                    db.lastError().text());
    QSqlQuery query(db);
    // The steps rely on fail() giving false: done then turns false, and the loops and statements
    // below are skipped. A null QString is bound as NULL, which the NOT NULL columns refuse, so
    // COALESCE stores it as empty text. The controls need none, as an empty list still gives "[]".
    bool done =
        (query.exec(QStringLiteral("DELETE FROM courses")) &&
         query.exec(QStringLiteral("DELETE FROM course_assignments")) &&
         query.prepare(QStringLiteral("INSERT INTO courses (name, controls) VALUES (COALESCE(?, ''), ?)"))) ||
        fail(QCoreApplication::translate("Storage", "the courses cannot be replaced"),
             query.lastError().text());
    // The statement is prepared once and run for each course; values are bound by position, name
    // before controls.
    for (auto course = courses.begin(); done && course != courses.end(); ++course) {
        query.addBindValue(course->name);
        query.addBindValue(controlsText(course->controls));
        done = query.exec() || fail(QCoreApplication::translate("Storage", "a course cannot be kept"),
                                    query.lastError().text());
    }
    done = done &&
           (query.prepare(QStringLiteral("INSERT INTO course_assignments (class_id, class_name, bib, "
                                         "entry_id, course_name) VALUES (COALESCE(?, ''), COALESCE(?, ''), "
                                         "COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''))")) ||
            fail(QCoreApplication::translate("Storage", "the courses cannot be replaced"),
                 query.lastError().text()));
    for (auto a = assignments.begin(); done && a != assignments.end(); ++a) {
        // The order must be that of the columns in the INSERT above; all five are texts, so a swap
        // would go unnoticed.
        for (const QString &value : {a->classId, a->className, a->bibNumber, a->entryId, a->courseName})
            query.addBindValue(value);
        done =
            query.exec() || fail(QCoreApplication::translate("Storage", "a course assignment cannot be kept"),
                                 query.lastError().text());
    }
    if (done && db.commit())
        return true;
    // If done is still true, only the commit failed. Earlier failures have already told their own
    // reason, which must not be replaced by this general one.
    if (done)
        fail(QCoreApplication::translate("Storage", "the courses cannot be replaced"), db.lastError().text());
    db.rollback();
    return false;
}

std::vector<EventCourse> EventCourses::courses() const {
    std::vector<EventCourse> found;
    QSqlQuery query(database_.connection());
    // The rows are read once from first to last, so Qt need not keep those already passed.
    query.setForwardOnly(true);
    // A failed query gives an empty list, just as a database without courses does; the caller
    // cannot tell them apart here.
    if (!ready_ || !query.exec(QStringLiteral("SELECT name, controls FROM courses ORDER BY id")))
        return found; // read as it is, a database may have no such table yet
    while (query.next())
        found.push_back({query.value(0).toString(), controlsFromText(query.value(1).toString())});
    return found;
}

std::vector<CourseAssignment> EventCourses::assignments() const {
    std::vector<CourseAssignment> found;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    if (!ready_ || !query.exec(QStringLiteral("SELECT class_id, class_name, bib, entry_id, course_name "
                                                "FROM course_assignments ORDER BY id")))
        return found;
    // Fields are filled by position, so the SELECT's columns must keep the order of
    // CourseAssignment's members.
    while (query.next())
        found.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString()});
    return found;
}
