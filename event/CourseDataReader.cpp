#include "event/CourseDataReader.h"
#include "model/Counted.h"

#include "cards/CardLayout.h"
#include "event/StationCode.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace CourseDataReader {

namespace {

constexpr int MaxEventNameLength = 200;

// A control as the file lists it.
struct ListedControl {
    QString id;
    QStringList units;
    QString type; // its own type attribute; empty when absent
};

// The text leaves the reader keeps, by their path below the root.
enum class Leaf { None, EventName, EventDate, ControlId, ControlUnit, CourseControlId };

class Reader {
public:
    explicit Reader(const QByteArray &xml) : xml_(xml) {}

    Course read();

private:
    bool fail(const QString &reason) {
        course_.error = reason;
        return false;
    }
    bool checkRoot();
    bool startElement();
    void endElement();
    Leaf leafAt() const;
    bool at(std::initializer_list<const char *> path) const;
    void makeStations();

    QXmlStreamReader xml_;
    Course course_;
    QStringList path_; // the elements open below the document, foreign ones as ""
    Leaf leaf_ = Leaf::None;
    QString text_;
    bool eventSeen_ = false;
    std::vector<ListedControl> controls_;
    QString courseControlType_;
    QHash<QString, QString> courseTypes_; // control Id -> the Start or Finish type a course gives it
};

bool Reader::at(std::initializer_list<const char *> path) const {
    if (path_.size() != static_cast<qsizetype>(path.size()))
        return false;
    qsizetype i = 0;
    for (const char *name : path)
        if (path_.at(i++) != QLatin1String(name))
            return false;
    return true;
}

Leaf Reader::leafAt() const {
    if (at({"CourseData", "Event", "Name"}))
        return eventSeen_ ? Leaf::None : Leaf::EventName;
    if (at({"CourseData", "Event", "StartTime", "Date"}))
        return eventSeen_ ? Leaf::None : Leaf::EventDate;
    if (at({"CourseData", "RaceCourseData", "Control", "Id"}))
        return Leaf::ControlId;
    if (at({"CourseData", "RaceCourseData", "Control", "PunchingUnitId"}))
        return Leaf::ControlUnit;
    if (at({"CourseData", "RaceCourseData", "Course", "CourseControl", "Control"}))
        return Leaf::CourseControlId;
    return Leaf::None;
}

bool Reader::checkRoot() {
    const QString name = xml_.name().toString();
    const QString space = xml_.namespaceUri().toString();
    if (space != IofNamespace) {
        if (space.isEmpty())
            return fail(QStringLiteral("not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 "
                                       "or another format)")
                            .arg(name));
        return fail(QStringLiteral("not IOF XML 3.0: the root element %1 is in the namespace %2").arg(name, space));
    }
    const QString version = xml_.attributes().value(QLatin1String("iofVersion")).toString();
    if (version != QLatin1String("3.0"))
        return fail(QStringLiteral("not IOF XML 3.0: iofVersion is \"%1\"").arg(version));
    if (name != QLatin1String("CourseData"))
        return fail(QStringLiteral("not course data: the file is an IOF %1").arg(name));
    return true;
}

bool Reader::startElement() {
    if (path_.size() >= MaxDepth)
        return fail(QStringLiteral("the file nests elements deeper than %1 levels").arg(MaxDepth));
    if (path_.isEmpty() && !checkRoot())
        return false;
    path_ << (xml_.namespaceUri() == IofNamespace ? xml_.name().toString() : QString());
    if (at({"CourseData", "RaceCourseData", "Control"})) {
        if (static_cast<int>(controls_.size()) >= MaxControls)
            return fail(QStringLiteral("the file lists more than %1 controls").arg(MaxControls));
        controls_.push_back({QString(), {}, xml_.attributes().value(QLatin1String("type")).toString()});
    } else if (at({"CourseData", "RaceCourseData", "Course", "CourseControl"})) {
        courseControlType_ = xml_.attributes().value(QLatin1String("type")).toString();
    }
    leaf_ = leafAt();
    text_.clear();
    return true;
}

void Reader::endElement() {
    const QString text = text_.trimmed();
    switch (leaf_) {
    case Leaf::EventName:
        course_.event.name = text.left(MaxEventNameLength);
        break;
    case Leaf::EventDate:
        course_.event.date = QDate::fromString(text.left(10), Qt::ISODate);
        break;
    case Leaf::ControlId:
        controls_.back().id = text;
        break;
    case Leaf::ControlUnit:
        controls_.back().units << text;
        break;
    case Leaf::CourseControlId:
        if (courseControlType_ == QLatin1String("Start") || courseControlType_ == QLatin1String("Finish"))
            courseTypes_.insert(text, courseControlType_);
        break;
    case Leaf::None:
        break;
    }
    if (at({"CourseData", "Event"}))
        eventSeen_ = true;
    leaf_ = Leaf::None;
    text_.clear();
    path_.removeLast();
}

Course Reader::read() {
    while (!xml_.atEnd()) {
        switch (xml_.readNext()) {
        case QXmlStreamReader::DTD:
            fail(QStringLiteral("the file has a document type declaration, which IOF XML never has; it is "
                                "not read"));
            return course_;
        case QXmlStreamReader::StartElement:
            if (!startElement())
                return course_;
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            if (leaf_ != Leaf::None)
                text_ += xml_.text();
            break;
        default:
            break;
        }
    }
    if (xml_.hasError()) {
        fail(QStringLiteral("not XML: %1 at line %2").arg(xml_.errorString()).arg(xml_.lineNumber()));
        return course_;
    }
    if (controls_.empty()) {
        fail(QStringLiteral("the course data lists no controls"));
        return course_;
    }
    makeStations();
    course_.ok = true;
    return course_;
}

StationRole roleOf(const ListedControl &control, const QHash<QString, QString> &courseTypes) {
    QString type = control.type;
    if (type.isEmpty())
        type = courseTypes.value(control.id);
    if (type == QLatin1String("Start"))
        return StationRole::Start;
    if (type == QLatin1String("Finish"))
        return StationRole::Finish;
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
    EventStation station;
    station.controlId = controlId;
    station.unitId = unitId;
    const QString &code = unitId.isEmpty() ? controlId : unitId;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool fits = false;
    if (digits.match(code).hasMatch())
        station.number = code.toLongLong(&fits);
    if (code.isEmpty())
        station.problem = QStringLiteral("the control has no Id");
    else if (!digits.match(code).hasMatch())
        station.problem = QStringLiteral("%1 is not a number").arg(code);
    else if (!fits)
        station.problem = QStringLiteral("code %1 does not fit: stations take codes up to %2")
                              .arg(code)
                              .arg(CardLayout::MaxControlNumber);
    else
        station.problem = StationCodeProblem(station.number);
    return station;
}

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

void Reader::makeStations() {
    std::vector<EventStation> &stations = course_.stations;
    EventStation clearing;
    clearing.role = StationRole::Clearing;
    stations.push_back(clearing);
    for (const ListedControl &control : controls_) {
        const StationRole role = roleOf(control, courseTypes_);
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
    std::stable_sort(stations.begin(), stations.end(), [](const EventStation &a, const EventStation &b) {
        const int ga = sortGroup(a), gb = sortGroup(b);
        return ga != gb ? ga < gb : (ga == 2 && a.number < b.number);
    });
    for (const EventStation &s : stations) {
        course_.controls += s.role == StationRole::Control;
        course_.starts += s.role == StationRole::Start;
        course_.finishes += s.role == StationRole::Finish;
    }
}

Course refused(const QString &reason) {
    Course course;
    course.error = reason;
    return course;
}

QString tooLarge() {
    return QStringLiteral("the file is larger than %1 MB").arg(MaxFileBytes / (1024 * 1024));
}

} // namespace

Course Read(const QByteArray &xml) {
    if (xml.size() > MaxFileBytes)
        return refused(tooLarge());
    return Reader(xml).read();
}

Course ReadFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    if (file.size() > MaxFileBytes)
        return refused(tooLarge());
    // One byte past the limit tells a file too large whose size the system does not report.
    return Read(file.read(MaxFileBytes + 1));
}

QString Summary(const Course &course) {
    const QString event = course.event.name.isEmpty() ? QStringLiteral("an event without a name") : course.event.name;
    return QStringLiteral("%1, %2, %3 from %4")
        .arg(Counted(course.controls, QStringLiteral("control"), QStringLiteral("controls")),
             Counted(course.starts, QStringLiteral("start"), QStringLiteral("starts")),
             Counted(course.finishes, QStringLiteral("finish"), QStringLiteral("finishes")), event);
}

} // namespace CourseDataReader
