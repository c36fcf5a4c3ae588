#pragma once

#include "event/Verdict.h"
#include "model/EventStation.h"

#include <QDateTime>
#include <QString>

#include <vector>

class FinishJudge;
class QIODevice;
class ResultsJournal;

// The kept results leave for the results programs, judged: as an IOF XML 3.0 ResultList, or as a CSV.
//
// One competitor number is one competitor: of its readouts, the one with the best verdict decides (the
// newest among equals); a card read again after its run never makes the result worse. A readout without
// a number has no place in a result list: only the CSV lists it.
//
// Punches carry a time of day only: a punch's date is the readout's, or the day before where its time of
// day is later than the readout's (CourseCheck::WhenPunched).

// One readout of a number, as the CSV lists them.
struct ReadoutOfNumber {
    QDateTime readAt;
    QString status; // as IofStatusOf says it
};

// A competitor number with the readout that decides.
struct JudgedResult {
    QString number;
    QDateTime readAt; // of the readout that decides
    Verdict verdict;
    std::vector<ReadoutOfNumber> readouts; // every readout of the number, oldest first
};

// The results of the journal, one per number, in the list's order: by class (the entries' classes in
// the order of the entries, then a class of its own for numbers not in the entries), within a class the
// OK results by time, then the others by status, then by number.
std::vector<JudgedResult> JudgedResults(const ResultsJournal &journal, const FinishJudge &judge);

// The ResultList: a ClassResult per class (Id when the entries give one, and Name), a PersonResult per
// number with the entry's person, organisation and EntryId, the bib number, start, finish, time, the
// position within the class of an OK result, the status, a SplitTime per course control (status="Missing"
// and no Time when missing) and per extra punch (status="Additional"), and the card. A number not in the
// entries: see ResultExport.cpp. False when the device fails.
bool WriteResultList(QIODevice &device, const ResultsJournal &journal, const FinishJudge &judge,
                     const EventInfo &event, const QDateTime &created);
// One line per number, then one per readout without a number: number, read at, start, finish, name,
// class, verdict, time, missing controls, the readouts of the number, then a "control;time" field per
// control punch that counts; UTF-8.
bool WriteReadoutsCsv(QIODevice &device, const ResultsJournal &journal, const FinishJudge &judge);

// Writes the results to `path` whole or not at all: XML for a name ending in .xml, CSV for .csv. The
// reason it failed, in the operator's language; empty when written.
QString ExportResults(const QString &path, const ResultsJournal &journal, const FinishJudge &judge,
                      const EventInfo &event);
