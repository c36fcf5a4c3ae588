/*
 * Turns the XML of a course file into stations, courses and course assignments. The work has two
 * phases. While the stream runs, startElement opens a record for each control, course, course
 * control or assignment, and endElement stores the text of the leaf just closed in the newest
 * record. Once the stream has ended, makeStations and makeCourses derive the result from the
 * gathered lists. They have to wait, because a control's role may depend on a course that comes
 * later in the file. Read returns whatever Reader produced, and ReadFile does the same for a
 * file's bytes; callers tell success by the ok flag.
 */
#include "event/CourseDataReader.h"

#include "event/StationCode.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace CourseDataReader {

namespace {

// In characters; a longer name is cut, not refused.
constexpr int MaxEventNameLength = 200;

// A control as the file lists it.
struct ListedControl {
    QString id;
    // One text per PunchingUnitId, in file order; when empty, the control's own Id serves as its
    // only station.
    QStringList units;
    QString type; // its own type attribute; empty when absent
};

// A course's control as the file lists it: the Ids it takes (more than one: alternatives) and its type.
struct ListedCourseControl {
    QStringList ids;
    QString type;
};

struct ListedCourse {
    QString name;
    std::vector<ListedCourseControl> controls;
};

// The text leaves the reader keeps, by their path below the root.
enum class Leaf {
    // Text found here is dropped.
    None,
    EventName,
    EventDate,
    ControlId,
    ControlUnit,
    CourseName,
    CourseControlId,
    AssignmentClassId,
    AssignmentClassName,
    AssignmentBib,
    AssignmentEntryId,
    AssignmentCourse,
};

// Holds the state of one pass over one document. The back() of controls_, courses_ and
// course_.assignments is the element being read, so a record must be pushed at its start tag
// before any of its leaves can end.
class Reader {
public:
    explicit Reader(const QByteArray &xml)
        : xml_(xml, {QStringLiteral("CourseData")}, QCoreApplication::translate("Course", "course data")) {}

    Course read();

private:
    // Leaves the reason with xml_, where read() fetches it through xml_.error(), and returns false
    // so that startElement can return the refusal in one statement.
    bool refuse(const QString &reason) {
        xml_.fail(reason);
        return false;
    }
    bool startElement();
    void endElement();
    Leaf leafAt() const;
    Leaf assignmentLeaf() const;
    void makeStations();
    void makeCourses();

    IofFileGuard::Reader xml_;
    Course course_;
    // Set at each start tag and reset at each end tag, so the white space between elements is not
    // gathered.
    Leaf leaf_ = Leaf::None;
    QString text_;
    // Set when the first Event element ends; name and date of a later one are then ignored.
    bool eventSeen_ = false;
    std::vector<ListedControl> controls_;
    std::vector<ListedCourse> courses_;
    QHash<QString, QString> courseTypes_; // control Id -> the Start or Finish type a course gives it
};

// Goes by the whole path, not the element's name alone, since Name, Id and Control occur at
// several places with different meanings.
Leaf Reader::leafAt() const {
    if (xml_.at({"CourseData", "Event", "Name"}))
        return eventSeen_ ? Leaf::None : Leaf::EventName;
    if (xml_.at({"CourseData", "Event", "StartTime", "Date"}))
        return eventSeen_ ? Leaf::None : Leaf::EventDate;
    if (xml_.at({"CourseData", "RaceCourseData", "Control", "Id"}))
        return Leaf::ControlId;
    if (xml_.at({"CourseData", "RaceCourseData", "Control", "PunchingUnitId"}))
        return Leaf::ControlUnit;
    if (xml_.at({"CourseData", "RaceCourseData", "Course", "Name"}))
        return Leaf::CourseName;
    if (xml_.at({"CourseData", "RaceCourseData", "Course", "CourseControl", "Control"}))
        return Leaf::CourseControlId;
    return assignmentLeaf();
}

// Tells the two assignment kinds apart by the third path element. CourseName is common to both;
// class leaves count only in a ClassCourseAssignment, bib and entry Id only in a
// PersonCourseAssignment.
Leaf Reader::assignmentLeaf() const {
    const QStringList &path = xml_.path();
    // The size test comes first, so that at(1) to at(3) below stay within the list.
    if (path.size() != 4 || path.at(1) != QLatin1String("RaceCourseData"))
        return Leaf::None;
    const QString &kind = path.at(2);
    const QString &leaf = path.at(3);
    const bool forClass = kind == QLatin1String("ClassCourseAssignment");
    if (!forClass && kind != QLatin1String("PersonCourseAssignment"))
        return Leaf::None;
    if (leaf == QLatin1String("CourseName"))
        return Leaf::AssignmentCourse;
    if (forClass && leaf == QLatin1String("ClassId"))
        return Leaf::AssignmentClassId;
    if (forClass && leaf == QLatin1String("ClassName"))
        return Leaf::AssignmentClassName;
    if (!forClass && leaf == QLatin1String("BibNumber"))
        return Leaf::AssignmentBib;
    if (!forClass && leaf == QLatin1String("EntryId"))
        return Leaf::AssignmentEntryId;
    return Leaf::None;
}

// Opens the record an element needs and then notes which leaf, if any, its text belongs to. The
// limits are tested before a record is added: with MaxControls at 20000 the 20000th control is
// still taken and the next one ends the reading. False means refused, with the reason already in
// xml_.
bool Reader::startElement() {
    if (xml_.at({"CourseData", "RaceCourseData", "Control"})) {
        if (static_cast<int>(controls_.size()) >= MaxControls)
            return refuse(QCoreApplication::translate("Course", "the file lists more than %1 controls")
                              .arg(MaxControls));
        controls_.push_back({QString(), {}, xml_.attribute("type")});
    } else if (xml_.at({"CourseData", "RaceCourseData", "Course"})) {
        if (static_cast<int>(courses_.size()) >= MaxCourses)
            return refuse(
                QCoreApplication::translate("Course", "the file lists more than %1 courses").arg(MaxCourses));
        courses_.emplace_back();
    } else if (xml_.at({"CourseData", "RaceCourseData", "Course", "CourseControl"})) {
        // A CourseControl is matched only inside a Course, whose own start tag has already pushed
        // the record that back() returns.
        if (static_cast<int>(courses_.back().controls.size()) >= MaxCourseControls)
            return refuse(QCoreApplication::translate("Course", "a course lists more than %1 controls")
                              .arg(MaxCourseControls));
        courses_.back().controls.push_back({{}, xml_.attribute("type")});
    } else if (xml_.at({"CourseData", "RaceCourseData", "ClassCourseAssignment"}) ||
               xml_.at({"CourseData", "RaceCourseData", "PersonCourseAssignment"})) {
        if (static_cast<int>(course_.assignments.size()) >= MaxAssignments)
            return refuse(QCoreApplication::translate("Course", "the file lists more than %1 course assignments")
                              .arg(MaxAssignments));
        course_.assignments.emplace_back();
    }
    // Done for every element, also those that open no record, so text never carries over from an
    // earlier element.
    leaf_ = leafAt();
    text_.clear();
    return true;
}

// Stores the gathered text in the record that its leaf belongs to. The path still includes the
// element that is ending, which the Event test further down relies on.
void Reader::endElement() {
    const QString text = text_.trimmed();
    switch (leaf_) {
    case Leaf::EventName:
        course_.event.name = text.left(MaxEventNameLength);
        break;
    case Leaf::EventDate:
        // An XML date may carry a time zone, as in 2024-05-01+02:00; the first ten characters are
        // the date alone. Text that is no date leaves an invalid QDate.
        course_.event.date = QDate::fromString(text.left(10), Qt::ISODate);
        break;
    case Leaf::ControlId:
        controls_.back().id = text;
        break;
    case Leaf::ControlUnit:
        controls_.back().units << text;
        break;
    case Leaf::CourseName:
        courses_.back().name = text;
        break;
    case Leaf::CourseControlId: {
        ListedCourseControl &control = courses_.back().controls.back();
        // Several Control elements in one CourseControl are alternatives, so the Ids are
        // collected, not replaced.
        control.ids << text;
        // Only these two types are remembered, to give a role to a control that has no type of its
        // own. If courses disagree about an Id, the one read last holds.
        if (control.type == QLatin1String("Start") || control.type == QLatin1String("Finish"))
            courseTypes_.insert(text, control.type);
        break;
    }
    case Leaf::AssignmentClassId:
        course_.assignments.back().classId = text;
        break;
    case Leaf::AssignmentClassName:
        course_.assignments.back().className = text;
        break;
    case Leaf::AssignmentBib:
        course_.assignments.back().bibNumber = text;
        break;
    case Leaf::AssignmentEntryId:
        course_.assignments.back().entryId = text;
        break;
    case Leaf::AssignmentCourse:
        course_.assignments.back().courseName = text;
        break;
    case Leaf::None:
        break;
    }
    // Set at the end of the Event, not at its start, or leafAt would turn down the first Event's
    // own name and date.
    if (xml_.at({"CourseData", "Event"}))
        eventSeen_ = true;
    leaf_ = Leaf::None;
    text_.clear();
}

// Drives the stream to its end and then builds the result. On a failure it returns at once with ok
// still false and no stations or courses; the event and assignments read so far may remain in the
// result, so ok must be checked first.
Course Reader::read() {
    using Step = IofFileGuard::Reader::Step;
    for (Step step = xml_.next(); step != Step::Done; step = xml_.next()) {
        if (step == Step::Failed) {
            course_.error = xml_.error();
            return course_;
        }
        if (step == Step::ElementStart && !startElement()) {
            course_.error = xml_.error();
            return course_;
        }
        // The text of one element may arrive in several pieces, so they are joined here and
        // trimmed only when the element ends.
        if (step == Step::ElementEnd)
            endElement();
        else if (step == Step::Text && leaf_ != Leaf::None)
            text_ += xml_.text();
    }
    if (controls_.empty()) {
        course_.error = QCoreApplication::translate("Course", "the course data lists no controls");
        return course_;
    }
    makeStations();
    makeCourses();
    // An assignment that names no course says nothing about who runs what. It can be dropped only
    // now, as its CourseName is read after its record was opened; until then it counts towards
    // MaxAssignments.
    std::erase_if(course_.assignments, [](const CourseAssignment &a) { return a.courseName.isEmpty(); });
    course_.ok = true;
    return course_;
}

// Decides by the first source that speaks: the control's own type, the type a course gave its Id,
// then the form of the Id. Without types "S1" is a start, "F" a finish and "31" a control.
StationRole roleOf(const ListedControl &control, const QHash<QString, QString> &courseTypes) {
    QString type = control.type;
    if (type.isEmpty())
        type = courseTypes.value(control.id);
    if (type == QLatin1String("Start"))
        return StationRole::Start;
    if (type == QLatin1String("Finish"))
        return StationRole::Finish;
    // Any other stated type makes it a control and keeps the Id from being looked at, so an "S1"
    // typed "Control" stays a control.
    if (!type.isEmpty())
        return StationRole::Control;
    static const QRegularExpression startId(QStringLiteral("^[Ss][0-9]*$"));
    static const QRegularExpression finishId(QStringLiteral("^[Ff][0-9]*$"));
    if (startId.match(control.id).hasMatch())
        return StationRole::Start;
    if (finishId.match(control.id).hasMatch())
        return StationRole::Finish;
    return StationRole::Control;
}

// A control station punching `code`, the Id or unit it was given as.
EventStation controlStation(const QString &controlId, const QString &unitId) {
    // The role is not set here, so the station keeps the default of EventStation; sorting and
    // counting in makeStations go by it.
    EventStation station;
    station.controlId = controlId;
    station.unitId = unitId;
    const QString &code = unitId.isEmpty() ? controlId : unitId;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Codes with other characters leave the number at its default, which is why isNumbered tests
    // the text and not this field.
    if (digits.match(code).hasMatch())
        station.number = code.toLongLong();
    // A code with a problem is still returned as a station, with the problem noted in it.
    station.problem = ControlCodeProblem(code);
    return station;
}

// Looks at the same text as controlStation does, the unit if there is one, else the Id; the two
// must agree for the sort by number to make sense.
bool isNumbered(const EventStation &s) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(s.unitId.isEmpty() ? s.controlId : s.unitId).hasMatch();
}

// Clearing first, then the starts, the controls by code (those whose Id is no number last), the finishes.
int sortGroup(const EventStation &s) {
    switch (s.role) {
    case StationRole::Clearing:
        return 0;
    case StationRole::Start:
        return 1;
    case StationRole::Control:
        return isNumbered(s) ? 2 : 3;
    case StationRole::Finish:
        return 4;
    }
    return 5;
}

// Makes one station per control and unit, drops repeats, sorts and counts. A control 31 with units
// 31 and 131 becomes two stations, and both count as controls.
void Reader::makeStations() {
    std::vector<EventStation> &stations = course_.stations;
    EventStation clearing;
    clearing.role = StationRole::Clearing;
    stations.push_back(clearing);
    for (const ListedControl &control : controls_) {
        const StationRole role = roleOf(control, courseTypes_);
        // A control without units gets a list of one empty unit, so that the loop below still runs
        // once and makes a station from the Id alone.
        const QStringList units = control.units.isEmpty() ? QStringList{QString()} : control.units;
        for (const QString &unit : units) {
            EventStation station;
            if (role == StationRole::Control) {
                station = controlStation(control.id, unit);
            } else {
                station.role = role;
                station.controlId = control.id;
                station.unitId = unit;
            }
            // A control listed in several races is one station.
            if (std::find(stations.begin(), stations.end(), station) == stations.end())
                stations.push_back(station);
        }
    }
    // Stable, because starts, finishes and controls without a number compare as equal within their
    // group and should keep the file's order. S2, 45, X, S1, 31 comes out as the clearing station,
    // S2, S1, 31, 45, X.
    std::stable_sort(stations.begin(), stations.end(), [](const EventStation &a, const EventStation &b) {
        const int ga = sortGroup(a), gb = sortGroup(b);
        return ga != gb ? ga < gb : (ga == 2 && a.number < b.number);
    });
    // Counted after repeats are gone, so the totals match the list of stations.
    for (const EventStation &s : stations) {
        course_.controls += s.role == StationRole::Control;
        course_.starts += s.role == StationRole::Start;
        course_.finishes += s.role == StationRole::Finish;
    }
}

// The station codes that punch a control: its units' codes when it lists units, and its own Id.
std::vector<int> codesOf(const QString &id, const QHash<QString, const ListedControl *> &controls) {
    // The Id goes first, so its code leads the list when it is usable. An Id "31" with units "31"
    // and "131" gives 31, 131; texts that are no number or no valid station code are passed over.
    QStringList texts{id};
    if (const ListedControl *control = controls.value(id))
        texts += control->units;
    std::vector<int> codes;
    for (const QString &text : texts) {
        bool number = false;
        const int code = text.toInt(&number);
        if (number && StationCodeProblem(code).isEmpty() &&
            std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

// Resolves each listed course against the controls, leaving out starts and finishes. Courses are
// kept in file order, also one left with no controls.
void Reader::makeCourses() {
    // Points into controls_, which must not grow while this map is in use. Of several controls
    // with the same Id, the last one listed is found.
    QHash<QString, const ListedControl *> byId;
    for (const ListedControl &control : controls_)
        byId.insert(control.id, &control);
    for (const ListedCourse &listed : courses_) {
        EventCourse course;
        course.name = listed.name;
        for (const ListedCourseControl &control : listed.controls) {
            if (control.ids.isEmpty())
                continue;
            const ListedControl *first = byId.value(control.ids.first());
            // The role is judged on a stand-alone copy: the type given in the course goes first,
            // then that of the listed control. With alternatives the first Id alone decides.
            const ListedControl own{control.ids.first(), {}, control.type.isEmpty() && first ? first->type : control.type};
            if (roleOf(own, courseTypes_) != StationRole::Control)
                continue;
            CourseControl kept;
            kept.label = control.ids.join(QLatin1Char('/'));
            // Punching any alternative will do, so their codes go into one list without repeats:
            // Ids 31 and 32 give the label "31/32" and the codes 31, 32. A control with no usable
            // code stays in the course with an empty list.
            for (const QString &id : control.ids)
                for (int code : codesOf(id, byId))
                    if (std::find(kept.codes.begin(), kept.codes.end(), code) == kept.codes.end())
                        kept.codes.push_back(code);
            course.controls.push_back(kept);
        }
        course_.courses.push_back(course);
    }
}

Course refused(const QString &reason) {
    Course course;
    course.error = reason;
    return course;
}

} // namespace

Course Read(const QByteArray &xml) {
    return Reader(xml).read();
}

Course ReadFile(const QString &path) {
    QString error;
    const QByteArray xml = IofFileGuard::ReadFile(path, error);
    // An empty error text is the sign that the file was read; otherwise the text becomes the error
    // of a Course whose ok stays false.
    return error.isEmpty() ? Read(xml) : refused(error);
}

QString Summary(const Course &course) {
    // Picks the wording by the count, then fills in the number; 0 takes the plural.
    const auto counted = [](qint64 count, const QString &one, const QString &many) {
        return (count == 1 ? one : many).arg(count);
    };
    const QString event = course.event.name.isEmpty()
                              ? QCoreApplication::translate("Course", "an event without a name")
                              : course.event.name;
    // The five texts are filled in by a single arg call, which replaces all markers at once. With
    // chained calls, a "%1" inside an event's name would be taken for a marker.
    return QCoreApplication::translate("Course", "%1, %2, %3 from %4, %5")
        .arg(counted(course.controls, QCoreApplication::translate("Course", "%1 control"),
                     QCoreApplication::translate("Course", "%1 controls")),
             counted(course.starts, QCoreApplication::translate("Course", "%1 start"),
                     QCoreApplication::translate("Course", "%1 starts")),
             counted(course.finishes, QCoreApplication::translate("Course", "%1 finish"),
                     QCoreApplication::translate("Course", "%1 finishes")),
             event,
             counted(static_cast<qint64>(course.courses.size()),
                     QCoreApplication::translate("Course", "%1 course"),
                     QCoreApplication::translate("Course", "%1 courses")));
}

} // namespace CourseDataReader
