#pragma once

#include <QDate>
#include <QString>

// The role a station is programmed for; its name is the one "Set Unit" records.
enum class StationRole { Clearing, Start, Control, Finish };

inline QString StationRoleName(StationRole role) {
    switch (role) {
    case StationRole::Clearing:
        return QStringLiteral("Clearing");
    case StationRole::Start:
        return QStringLiteral("Start");
    case StationRole::Control:
        return QStringLiteral("Control");
    case StationRole::Finish:
        return QStringLiteral("Finish");
    }
    return QString();
}

// One station of the event to program: a control with its code, or a Start, Finish or Clearing station.
struct EventStation {
    qint64 id = 0; // its row in the kept list; 0 before it is kept
    StationRole role = StationRole::Control;
    qint64 number = 0;  // Control: the code the station punches; 0 for the other roles
    QString controlId;  // the control's Id in the course data ("31", "S1"); empty for an added station
    QString unitId;     // the PunchingUnitId when the control lists its units
    QString problem;    // why no station can take it, in words; empty when one can

    bool usable() const { return problem.isEmpty(); }
    bool operator==(const EventStation &) const = default;
};

// The event the stations and the exported results belong to.
struct EventInfo {
    QString name;
    QDate date; // invalid when unknown

    bool operator==(const EventInfo &) const = default;
};
