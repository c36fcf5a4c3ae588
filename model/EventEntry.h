#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// One person entered for the event, as a start or entry list gives it. The numbers are what finds the
// entry at readout: the competitor numbers written to cell 3, its cards' numbers, else its bib number.
struct EventEntry {
    qint64 id = 0; // its row in the kept list; 0 before it is kept
    QString given;
    QString family;
    QString organisation; // empty when none
    QString classId;      // empty when the file gives none
    QString className;
    QStringList numbers;  // decimal, without leading zeros
    QString bibNumber;    // as the file gives it; empty when none
    QString entryId;      // the entry system's id; empty when none
    QString personId;     // the person's id in the entry system; empty when none
    QDateTime start;      // invalid when the list gives no start time

    // "Given Family", either part alone when the other is empty.
    QString name() const { return QStringList{given, family}.join(QLatin1Char(' ')).trimmed(); }
    // The class as the operator reads it: its name, else its Id.
    QString classLabel() const { return className.isEmpty() ? classId : className; }
    bool operator==(const EventEntry &) const = default;
};
