/*
 * Judges the kept readouts afresh at each export and writes them as XML or CSV. JudgedResults
 * serves both formats: it walks the journal, keeps one result per number and sorts by class and
 * rank. The XML path then groups that list by class, gives places and sends the text out in
 * chunks; places and class order both rely on the sorting. The CSV path writes the same list, then
 * walks the journal again for readouts without a number. ExportResults picks the format by the
 * file name and lets the target be replaced only when everything was written.
 */
#include "event/ResultExport.h"
#include "model/TimeSource.h"

#include "clock/TimeOfDay.h"
#include "event/CourseCheck.h"
#include "event/FinishJudge.h"
#include "event/IofFileGuard.h"
#include "model/CsvField.h"
#include "storage/ResultsJournal.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QIODevice>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

// A number not in the entries. A results program that imports a PersonResult without a person Id makes a
// new competitor of the name it reads, and one that knows the card may join the result to whoever has
// that card. So such a number is written in a class of its own, named "Not in the entries" and without an
// Id (a made-up Id could be one of the program's own classes), as a person named "Unknown", with the
// number as its ControlCard only: never as a BibNumber (the bib of that value may be someone else's) and
// never as a name (it would become a competitor called "101").

namespace {

constexpr int PageSize = 500;
// A threshold, not a cap: the buffer is tested after each person, so it can exceed this by that
// person's text.
constexpr qint64 ChunkBytes = 256 * 1024;
const QString Creator = QStringLiteral("Tovra K7 manager");
const QString DefaultEventName = QStringLiteral("Readouts");
const QString NoEntryClass = QStringLiteral("Not in the entries");
const QString UnknownPerson = QStringLiteral("Unknown");

// Runs `write` on every kept result, newest first, a page at a time; stops when it returns false.
bool forEachResult(const ResultsJournal &journal, const std::function<bool(const KeptResult &)> &write) {
    std::vector<KeptResult> page = journal.newest(PageSize);
    while (!page.empty()) {
        for (const KeptResult &result : page)
            if (!write(result))
                return false;
        // Continues from the last id instead of an offset, so a readout stored during the walk
        // does not shift the pages and make a result come twice. The loop condition ensures that
        // back() has an element.
        page = journal.olderThan(page.back().id, PageSize);
    }
    return true;
}

// A local date and time as xsd:dateTime with the offset from UTC.
QString dateTimeText(const QDateTime &time) {
    // The conversion to a fixed offset makes Qt write the offset out, as in 10:30:00+02:00; a
    // plain local time would be written without one.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// An unknown time becomes an empty text, which keeps it apart from midnight, a valid 0.
QString timeText(std::optional<int32_t> ms) {
    return ms ? TimeOfDay::MsToText(*ms) : QString();
}

QString classKey(const EventEntry &entry) {
    // The prefix keeps an Id and a name of the same text apart: Id 5 gives i5, a class without an
    // Id named 5 gives n5. It also means that no entry has an empty key, which byClass uses for
    // numbers without an entry.
    return entry.classId.isEmpty() ? QLatin1Char('n') + entry.className : QLatin1Char('i') + entry.classId;
}

// Lower comes first within a class.
int statusOrder(const Verdict &verdict) {
    // Statuses not named here rank by whether there is a finish time: with one they come right
    // after OK, without one they join DidNotFinish at the end.
    switch (verdict.status) {
    case VerdictStatus::OK:
        return 0;
    case VerdictStatus::MissingPunch:
        return 2;
    case VerdictStatus::DidNotFinish:
        return 3;
    default:
        return verdict.finishMs ? 1 : 3;
    }
}

bool listedBefore(const JudgedResult &a, const JudgedResult &b) {
    const int sa = statusOrder(a.verdict), sb = statusOrder(b.verdict);
    if (sa != sb)
        return sa < sb;
    // Running time counts among OK results only; in the other ranks the number decides at once.
    if (sa == 0 && a.verdict.seconds != b.verdict.seconds)
        return a.verdict.seconds < b.verdict.seconds;
    // Comparing length first puts digit texts in numeric order without converting them: 99 comes
    // before 101, which plain text order would reverse. This holds as long as the numbers have no
    // leading zeros.
    return a.number.size() != b.number.size() ? a.number.size() < b.number.size() : a.number < b.number;
}

// The results of one class, in the list's order.
struct ClassOfResults {
    QString id;
    QString name;
    // These point into the vector given to byClass, which must outlive them and must not grow or
    // be sorted meanwhile.
    std::vector<const JudgedResult *> results;
};

// Classes come out in the order in which they first appear, so a sorted input keeps its class
// order, and so do the results within each class. The hash holds positions because the class
// vector may move its elements as it grows. Id and name are taken from the first result of a
// class.
std::vector<ClassOfResults> byClass(const std::vector<JudgedResult> &results) {
    std::vector<ClassOfResults> classes;
    QHash<QString, size_t> at;
    for (const JudgedResult &result : results) {
        const EventEntry *entry = result.verdict.entry ? &*result.verdict.entry : nullptr;
        const QString key = entry ? classKey(*entry) : QString();
        if (!at.contains(key)) {
            at.insert(key, classes.size());
            classes.push_back(entry ? ClassOfResults{entry->classId, entry->classLabel(), {}}
                                    : ClassOfResults{QString(), NoEntryClass, {}});
        }
        classes[at.value(key)].results.push_back(&result);
    }
    return classes;
}

void writeSplits(QXmlStreamWriter &xml, const Verdict &verdict) {
    for (const VerdictSplit &split : verdict.splits) {
        xml.writeStartElement(QStringLiteral("SplitTime"));
        // Other kinds of split get no status attribute, which IOF XML reads as an ordinary punch.
        if (split.kind == VerdictSplit::Kind::Missing)
            xml.writeAttribute(QStringLiteral("status"), QStringLiteral("Missing"));
        else if (split.kind == VerdictSplit::Kind::Additional)
            xml.writeAttribute(QStringLiteral("status"), QStringLiteral("Additional"));
        xml.writeTextElement(QStringLiteral("ControlCode"), split.code);
        // Tests for a value, not for non-zero, so a split at 0 seconds is still written.
        if (split.seconds)
            xml.writeTextElement(QStringLiteral("Time"), QString::number(*split.seconds));
        xml.writeEndElement(); // SplitTime
    }
}

// Writes the elements in the sequence the IOF schema prescribes, for example Status before
// SplitTime and ControlCard last. Moving a block would make the file invalid. Optional parts are
// left out when empty, but Family and Given are written even for an unknown person.
void writePersonResult(QXmlStreamWriter &xml, const JudgedResult &result, int position) {
    const Verdict &verdict = result.verdict;
    const EventEntry *entry = verdict.entry ? &*verdict.entry : nullptr;
    xml.writeStartElement(QStringLiteral("PersonResult"));
    if (entry && !entry->entryId.isEmpty())
        xml.writeTextElement(QStringLiteral("EntryId"), entry->entryId);
    xml.writeStartElement(QStringLiteral("Person"));
    if (entry && !entry->personId.isEmpty())
        xml.writeTextElement(QStringLiteral("Id"), entry->personId);
    xml.writeStartElement(QStringLiteral("Name"));
    xml.writeTextElement(QStringLiteral("Family"), entry ? entry->family : UnknownPerson);
    xml.writeTextElement(QStringLiteral("Given"), entry ? entry->given : QString());
    xml.writeEndElement(); // Name
    xml.writeEndElement(); // Person
    if (entry && !entry->organisation.isEmpty()) {
        xml.writeStartElement(QStringLiteral("Organisation"));
        xml.writeTextElement(QStringLiteral("Name"), entry->organisation);
        xml.writeEndElement(); // Organisation
    }
    xml.writeStartElement(QStringLiteral("Result"));
    if (entry && !entry->bibNumber.isEmpty())
        xml.writeTextElement(QStringLiteral("BibNumber"), entry->bibNumber);
    // A listed start keeps the date of the entry, while a punched one has to be dated from the
    // readout. This branch uses entry without a test: it relies on startFromList being set only
    // for a number with an entry, and judge() passes no listed start otherwise.
    if (verdict.startFromList)
        xml.writeTextElement(QStringLiteral("StartTime"), dateTimeText(entry->start));
    else if (verdict.startMs)
        xml.writeTextElement(QStringLiteral("StartTime"),
                             dateTimeText(CourseCheck::WhenPunched(result.readAt, *verdict.startMs)));
    if (verdict.finishMs)
        xml.writeTextElement(QStringLiteral("FinishTime"),
                             dateTimeText(CourseCheck::WhenPunched(result.readAt, *verdict.finishMs)));
    // Written whenever a time is known, whatever the status; only the position is limited to OK
    // results.
    if (verdict.seconds)
        xml.writeTextElement(QStringLiteral("Time"), QString::number(*verdict.seconds));
    if (position > 0)
        xml.writeTextElement(QStringLiteral("Position"), QString::number(position));
    xml.writeTextElement(QStringLiteral("Status"), IofStatusOf(verdict));
    writeSplits(xml, verdict);
    // The number is a card's number unless it is the entry's bib.
    if (!entry || result.number != entry->bibNumber.trimmed())
        xml.writeTextElement(QStringLiteral("ControlCard"), result.number);
    xml.writeEndElement(); // Result
    xml.writeEndElement(); // PersonResult
}

// The positions of a class's results: OK results by time, equal times sharing a place; 0 for the others.
std::vector<int> positions(const std::vector<const JudgedResult *> &results) {
    // Needs the order of listedBefore, with OK results first and by time, as the loop stops at the
    // first other status. Times of 1800, 1800 and 1850 seconds get places 1, 1 and 3: a tie copies
    // the place before it, and the next place is the index plus one.
    std::vector<int> places(results.size(), 0);
    for (size_t i = 0; i < results.size() && results[i]->verdict.status == VerdictStatus::OK; ++i)
        places[i] = i > 0 && results[i]->verdict.seconds == results[i - 1]->verdict.seconds ? places[i - 1]
                                                                                            : static_cast<int>(i) + 1;
    return places;
}

// Gives local times of day without a date, in the order of the vector.
QString readoutsText(const std::vector<ReadoutOfNumber> &readouts) {
    QStringList list;
    for (const ReadoutOfNumber &readout : readouts)
        list << readout.readAt.toLocalTime().toString(QStringLiteral("HH:mm:ss ")) + readout.status;
    return list.join(QStringLiteral("; "));
}

// The first ten fields are fixed and stay in place, empty when there is no value, because the
// header names them by position. After them come as many punch fields as there are timed splits,
// so lines differ in length and the last header column stands for all of them.
QStringList csvFields(const QString &number, const QDateTime &readAt, const Verdict &verdict, const QString &status,
                      const QString &readouts) {
    QStringList fields = {number,
                          readAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                          timeText(verdict.startMs),
                          timeText(verdict.finishMs),
                          verdict.entry ? verdict.entry->name() : QString(),
                          verdict.entry ? verdict.entry->classLabel() : QString(),
                          status,
                          verdict.seconds ? RunningTimeText(*verdict.seconds) : QString(),
                          verdict.missing.join(QLatin1Char(' ')),
                          readouts};
    // Splits without a time of day are skipped; an empty field for them would look like a punch.
    for (const VerdictSplit &split : verdict.splits)
        if (split.timeMs)
            fields << split.code + QLatin1Char(';') + TimeOfDay::MsToText(*split.timeMs);
    return fields;
}

} // namespace

// Reduces the journal to one result per number in a single walk, then sorts. The hash holds
// positions in the result vector, since pointers would dangle when it grows.
std::vector<JudgedResult> JudgedResults(const ResultsJournal &journal, const FinishJudge &judge) {
    std::vector<JudgedResult> results;
    QHash<QString, size_t> byNumber;
    forEachResult(journal, [&](const KeptResult &kept) {
        // Returning true here means carry on with the next readout; false would end the whole
        // walk.
        if (kept.number.isEmpty())
            return true;
        Verdict verdict = judge.judge(kept.number, kept.punches, kept.readAt);
        // Taken before the verdict is moved away below, and kept for each readout, including those
        // that do not decide.
        const ReadoutOfNumber readout{kept.readAt, IofStatusOf(verdict)};
        const auto found = byNumber.constFind(kept.number);
        if (found == byNumber.cend()) {
            // The size before push_back is the position the new result is about to get, so the two
            // lines must stay in this order.
            byNumber.insert(kept.number, results.size());
            results.push_back({kept.number, kept.readAt, std::move(verdict), {readout}});
            return true;
        }
        JudgedResult &result = results[*found];
        result.readouts.insert(result.readouts.begin(), readout); // the journal goes newest first
        // A tie leaves the held verdict, which is the newer one. With a missing punch at 10:00 and
        // equal OK verdicts at 10:05 and 10:20, the 10:20 readout is met first and stays. readAt
        // must change together with the verdict, because the punches are dated from it.
        if (IsBetter(verdict, result.verdict)) {
            result.verdict = std::move(verdict);
            result.readAt = kept.readAt;
        }
        return true;
    });
    // The classes in the order of the entries; numbers not in the entries last.
    QHash<QString, int> classOrder;
    // Each new class gets the next rank: entries in classes A, B, A give A 0 and B 1, and numbers
    // without an entry then get 2, behind them all.
    for (const EventEntry &entry : judge.entries())
        if (!classOrder.contains(classKey(entry)))
            classOrder.insert(classKey(entry), static_cast<int>(classOrder.size()));
    const auto orderOf = [&classOrder](const JudgedResult &r) {
        // The lookup finds a rank for each entry, because the entry in a verdict is a copy of one
        // in judge.entries().
        return r.verdict.entry ? classOrder.value(classKey(*r.verdict.entry)) : static_cast<int>(classOrder.size());
    };
    std::stable_sort(results.begin(), results.end(), [&](const JudgedResult &a, const JudgedResult &b) {
        const int ca = orderOf(a), cb = orderOf(b);
        return ca != cb ? ca < cb : listedBefore(a, b);
    });
    return results;
}

// Expects a device already open for writing and leaves it open. On failure it may already have
// received part of the list, so the caller must discard it.
bool WriteResultList(QIODevice &device, const ResultsJournal &journal, const FinishJudge &judge,
                     const EventInfo &event, const QDateTime &created) {
    const std::vector<JudgedResult> results = JudgedResults(journal, judge);
    // The writer hands the device many small pieces: they gather in memory and go out a chunk at a time.
    QBuffer chunk;
    chunk.open(QIODevice::WriteOnly);
    // Sends the gathered text and empties the buffer. A short write counts as failure. The seek is
    // needed because truncating does not move the write position: the next text would otherwise
    // land behind a gap.
    const auto flush = [&chunk, &device] {
        const bool written = device.write(chunk.data()) == chunk.data().size();
        chunk.buffer().truncate(0);
        chunk.seek(0);
        return written;
    };
    QXmlStreamWriter xml(&chunk);
    xml.writeStartDocument();
    // Called before the root is started, so the declaration goes onto ResultList and covers the
    // elements inside it.
    xml.writeDefaultNamespace(IofFileGuard::IofNamespace);
    xml.writeStartElement(QStringLiteral("ResultList"));
    xml.writeAttribute(QStringLiteral("iofVersion"), QStringLiteral("3.0"));
    xml.writeAttribute(QStringLiteral("createTime"), dateTimeText(created));
    xml.writeAttribute(QStringLiteral("creator"), Creator);
    xml.writeAttribute(QStringLiteral("status"), QStringLiteral("Complete"));
    xml.writeStartElement(QStringLiteral("Event"));
    // The name is written even when the event has none, using the default.
    xml.writeTextElement(QStringLiteral("Name"), event.name.isEmpty() ? DefaultEventName : event.name);
    if (event.date.isValid()) {
        xml.writeStartElement(QStringLiteral("StartTime"));
        xml.writeTextElement(QStringLiteral("Date"), event.date.toString(Qt::ISODate));
        xml.writeEndElement(); // StartTime
    }
    xml.writeEndElement(); // Event
    bool written = true;
    // The groups point into results, which therefore has to stay unchanged until the loop ends.
    for (const ClassOfResults &group : byClass(results)) {
        xml.writeStartElement(QStringLiteral("ClassResult"));
        xml.writeStartElement(QStringLiteral("Class"));
        if (!group.id.isEmpty())
            xml.writeTextElement(QStringLiteral("Id"), group.id);
        xml.writeTextElement(QStringLiteral("Name"), group.name);
        xml.writeEndElement(); // Class
        // Places are worked out over the whole class before its first person is written, so they
        // do not depend on where a chunk is cut.
        const std::vector<int> places = positions(group.results);
        for (size_t i = 0; written && i < group.results.size(); ++i) {
            writePersonResult(xml, *group.results[i], places[i]);
            // The buffer is sent only once it holds at least 256 KB. After a failure, written
            // stays false: no more persons are written, here or in later classes, and only the
            // surrounding elements are still closed in memory.
            written = !xml.hasError() && (chunk.size() < ChunkBytes || flush());
        }
        xml.writeEndElement(); // ClassResult
    }
    xml.writeEndElement(); // ResultList
    xml.writeEndDocument();
    // The last flush carries what is left below the threshold, including the closing tags; without
    // it a small list would never reach the device.
    return written && !xml.hasError() && flush();
}

// Writes line by line straight to the device, without the chunk buffer of the XML path. A negative
// count from write() ends the export with false.
bool WriteReadoutsCsv(QIODevice &device, const ResultsJournal &journal, const FinishJudge &judge) {
    const QString header = CsvLine({QStringLiteral("Number"), QStringLiteral("Read at"), QStringLiteral("Start"),
                                    QStringLiteral("Finish"), QStringLiteral("Name"), QStringLiteral("Class"),
                                    QStringLiteral("Verdict"), QStringLiteral("Time"), QStringLiteral("Missing"),
                                    QStringLiteral("Readouts"), QStringLiteral("Control;Time")});
    if (device.write(header.toUtf8()) < 0)
        return false;
    for (const JudgedResult &result : JudgedResults(journal, judge)) {
        const QStringList fields = csvFields(result.number, result.readAt, result.verdict, IofStatusOf(result.verdict),
                                             readoutsText(result.readouts));
        if (device.write(CsvLine(fields).toUtf8()) < 0)
            return false;
    }
    // A second walk, because JudgedResults dropped these readouts. They are not merged, so each
    // gets a line of its own, newest first.
    return forEachResult(journal, [&](const KeptResult &kept) {
        if (!kept.number.isEmpty())
            return true;
        // Judged for the start, finish and splits it yields; the status text is replaced by the
        // fixed words, and the number and readouts fields stay empty.
        const Verdict verdict = judge.judge(kept.number, kept.punches, kept.readAt);
        return device.write(CsvLine(csvFields(QString(), kept.readAt, verdict, QStringLiteral("No number"),
                                              QString()))
                                .toUtf8()) >= 0;
    });
}

QString ExportResults(const QString &path, const ResultsJournal &journal, const FinishJudge &judge,
                      const EventInfo &event) {
    // The ending is tested without regard to case, and before anything is opened, so a wrong name
    // leaves the disk untouched.
    const bool xml = path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    if (!xml && !path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return QCoreApplication::translate("Results", "%1 ends neither in .xml nor in .csv")
            .arg(QDir::toNativeSeparators(path));
    // Asked before the target is opened, so the operator gets the journal's own reason and not one
    // about the file.
    if (!journal.isReady())
        return QCoreApplication::translate("Results", "the results cannot be read (%1)").arg(journal.error());
    // QSaveFile collects the output in a temporary file beside the target, and commit() puts it in
    // place. Any return before that discards it and leaves an existing file at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("Results", "%1 cannot be written (%2)")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    const bool written = xml ? WriteResultList(file, journal, judge, event, TimeSource::Now())
                             : WriteReadoutsCsv(file, journal, judge);
    // The order matters: commit() is reached only when the writer succeeded, so a partial list
    // never replaces an earlier export.
    if (!written || !file.commit())
        return QCoreApplication::translate("Results", "%1 cannot be written (%2)")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return QString();
}
