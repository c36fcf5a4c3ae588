#pragma once

#include "model/EventStation.h"

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

class QIODevice;
class ResultsJournal;
struct ResultPunch;

// The kept results leave for the results programs: as an IOF XML 3.0 ResultList, or as a CSV of the
// readouts. Both are written result by result, a page of the journal at a time, newest first.

// What a readout's punches say: the start, the finish and the control punches between, as times of day.
struct Readout {
    struct Split {
        QString code;
        QString timeText;         // as read from the card
        std::optional<QTime> time; // none when the text is not a time of day
    };
    std::optional<QTime> start; // the first Start punch
    std::optional<QTime> finish; // the last Finish punch
    QString startText;
    QString finishText;
    std::vector<Split> splits; // control punches only: no Start, Finish, Clearing or number-writing mark
};
Readout ReadoutOf(const std::vector<ResultPunch> &punches);

// Seconds from `start` to `time` of day; a time earlier than the start belongs to the next day.
int SecondsAfter(const QTime &start, const QTime &time);

// One class of every result, each a PersonResult named by its competitor number, with BibNumber and
// ControlCard, start and finish (the readout's date; a finish before the start the day after), the time,
// the status (Finished with a finish punch: the results program checks it; MissingPunch without) and a
// SplitTime per control punch. False when the device fails.
bool WriteResultList(QIODevice &device, const ResultsJournal &journal, const EventInfo &event,
                     const QDateTime &created);
// Number, read at, start, finish, then one "control;time" field per control punch; UTF-8.
bool WriteReadoutsCsv(QIODevice &device, const ResultsJournal &journal);

// Writes the results to `path` whole or not at all: XML for a name ending in .xml, CSV for .csv. The
// reason it failed, in words; empty when written.
QString ExportResults(const QString &path, const ResultsJournal &journal, const EventInfo &event);
