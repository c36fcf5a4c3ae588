#include "event/ResultExport.h"
#include "model/TimeSource.h"

#include "cards/CardLayout.h"
#include "event/CourseDataReader.h"
#include "event/StationCode.h"
#include "model/CsvField.h"
#include "storage/ResultsJournal.h"

#include <QBuffer>
#include <QDir>
#include <QIODevice>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <functional>

namespace {

constexpr int PageSize = 500;
constexpr qint64 ChunkBytes = 256 * 1024;
constexpr int SecondsPerDay = 24 * 60 * 60;
const QString Creator = QStringLiteral("Tovra K7 manager");
const QString DefaultEventName = QStringLiteral("Readouts");
// Results programs import a result list by class; the readouts know of none, so all share one.
const QString ClassName = QStringLiteral("Readouts");

// "HH:mm:ss" as the reader lists a punch; a text whose digits are no time of day ("0C:00:00") is none.
// Read by hand: QTime::fromString parses its format anew for every one of a list's many punches.
std::optional<QTime> timeOfDay(const QString &text) {
    if (text.size() != 8 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char(':'))
        return std::nullopt;
    const auto field = [&text](int at) {
        const int high = text.at(at).digitValue();
        const int low = text.at(at + 1).digitValue();
        return high < 0 || low < 0 ? -1 : high * 10 + low;
    };
    const int hours = field(0), minutes = field(3), seconds = field(6);
    if (!QTime::isValid(hours, minutes, seconds))
        return std::nullopt;
    return QTime(hours, minutes, seconds);
}

// Runs `write` on every kept result, newest first, a page at a time; stops when it returns false.
bool forEachResult(const ResultsJournal &journal, const std::function<bool(const KeptResult &)> &write) {
    std::vector<KeptResult> page = journal.newest(PageSize);
    while (!page.empty()) {
        for (const KeptResult &result : page)
            if (!write(result))
                return false;
        page = journal.olderThan(page.back().id, PageSize);
    }
    return true;
}

// A date and a time of day in local time, as xsd:dateTime with the offset from UTC.
QString dateTimeText(const QDate &date, const QTime &time) {
    return QDateTime(date, time).toOffsetFromUtc(QDateTime(date, time).offsetFromUtc()).toString(Qt::ISODate);
}

void writePersonResult(QXmlStreamWriter &xml, const KeptResult &result) {
    const Readout readout = ReadoutOf(result.punches);
    const QDate day = result.readAt.toLocalTime().date();
    xml.writeStartElement(QStringLiteral("PersonResult"));
    xml.writeStartElement(QStringLiteral("Person"));
    xml.writeStartElement(QStringLiteral("Name"));
    xml.writeTextElement(QStringLiteral("Family"), result.number.isEmpty() ? QStringLiteral("No number") : result.number);
    xml.writeTextElement(QStringLiteral("Given"), QString());
    xml.writeEndElement(); // Name
    xml.writeEndElement(); // Person
    xml.writeStartElement(QStringLiteral("Result"));
    if (!result.number.isEmpty())
        xml.writeTextElement(QStringLiteral("BibNumber"), result.number);
    if (readout.start)
        xml.writeTextElement(QStringLiteral("StartTime"), dateTimeText(day, *readout.start));
    if (readout.finish) {
        const bool nextDay = readout.start && *readout.finish < *readout.start;
        xml.writeTextElement(QStringLiteral("FinishTime"), dateTimeText(day.addDays(nextDay ? 1 : 0), *readout.finish));
    }
    if (readout.start && readout.finish)
        xml.writeTextElement(QStringLiteral("Time"), QString::number(SecondsAfter(*readout.start, *readout.finish)));
    xml.writeTextElement(QStringLiteral("Status"),
                         readout.finish ? QStringLiteral("Finished") : QStringLiteral("MissingPunch"));
    for (const Readout::Split &split : readout.splits) {
        xml.writeStartElement(QStringLiteral("SplitTime"));
        xml.writeTextElement(QStringLiteral("ControlCode"), split.code);
        if (readout.start && split.time)
            xml.writeTextElement(QStringLiteral("Time"), QString::number(SecondsAfter(*readout.start, *split.time)));
        xml.writeEndElement(); // SplitTime
    }
    if (!result.number.isEmpty())
        xml.writeTextElement(QStringLiteral("ControlCard"), result.number);
    xml.writeEndElement(); // Result
    xml.writeEndElement(); // PersonResult
}

} // namespace

Readout ReadoutOf(const std::vector<ResultPunch> &punches) {
    const QString start = CardLayout::ReaderStationText(CardLayout::StartCode);
    const QString finish = CardLayout::ReaderStationText(CardLayout::FinishCode);
    Readout readout;
    bool startSeen = false;
    for (const ResultPunch &punch : punches) {
        if (punch.station == start) {
            if (!startSeen) {
                readout.startText = punch.time;
                readout.start = timeOfDay(punch.time);
            }
            startSeen = true;
        } else if (punch.station == finish) {
            readout.finishText = punch.time;
            readout.finish = timeOfDay(punch.time);
        } else {
            bool number = false;
            const int code = punch.station.toInt(&number);
            if (number && StationCodeProblem(code).isEmpty())
                readout.splits.push_back({punch.station, punch.time, timeOfDay(punch.time)});
        }
    }
    return readout;
}

int SecondsAfter(const QTime &start, const QTime &time) {
    const int seconds = start.secsTo(time);
    return seconds < 0 ? seconds + SecondsPerDay : seconds;
}

bool WriteResultList(QIODevice &device, const ResultsJournal &journal, const EventInfo &event,
                     const QDateTime &created) {
    // The writer hands the device many small pieces: they gather in memory and go out a chunk at a time.
    QBuffer chunk;
    chunk.open(QIODevice::WriteOnly);
    const auto flush = [&chunk, &device] {
        const bool written = device.write(chunk.data()) == chunk.data().size();
        chunk.buffer().truncate(0);
        chunk.seek(0);
        return written;
    };
    QXmlStreamWriter xml(&chunk);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(CourseDataReader::IofNamespace);
    xml.writeStartElement(QStringLiteral("ResultList"));
    xml.writeAttribute(QStringLiteral("iofVersion"), QStringLiteral("3.0"));
    xml.writeAttribute(QStringLiteral("createTime"), created.toOffsetFromUtc(created.offsetFromUtc()).toString(Qt::ISODate));
    xml.writeAttribute(QStringLiteral("creator"), Creator);
    xml.writeAttribute(QStringLiteral("status"), QStringLiteral("Complete"));
    xml.writeStartElement(QStringLiteral("Event"));
    xml.writeTextElement(QStringLiteral("Name"), event.name.isEmpty() ? DefaultEventName : event.name);
    if (event.date.isValid()) {
        xml.writeStartElement(QStringLiteral("StartTime"));
        xml.writeTextElement(QStringLiteral("Date"), event.date.toString(Qt::ISODate));
        xml.writeEndElement(); // StartTime
    }
    xml.writeEndElement(); // Event
    xml.writeStartElement(QStringLiteral("ClassResult"));
    xml.writeStartElement(QStringLiteral("Class"));
    xml.writeTextElement(QStringLiteral("Id"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("Name"), ClassName);
    xml.writeEndElement(); // Class
    const bool all = forEachResult(journal, [&](const KeptResult &result) {
        writePersonResult(xml, result);
        return !xml.hasError() && (chunk.size() < ChunkBytes || flush());
    });
    xml.writeEndElement(); // ClassResult
    xml.writeEndElement(); // ResultList
    xml.writeEndDocument();
    return all && !xml.hasError() && flush();
}

bool WriteReadoutsCsv(QIODevice &device, const ResultsJournal &journal) {
    const QString header = CsvLine({QStringLiteral("Number"), QStringLiteral("Read at"), QStringLiteral("Start"),
                                    QStringLiteral("Finish"), QStringLiteral("Control;Time")});
    if (device.write(header.toUtf8()) < 0)
        return false;
    return forEachResult(journal, [&device](const KeptResult &result) {
        const Readout readout = ReadoutOf(result.punches);
        QStringList fields = {result.number,
                              result.readAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                              readout.startText, readout.finishText};
        for (const Readout::Split &split : readout.splits)
            fields << split.code + QLatin1Char(';') + split.timeText;
        return device.write(CsvLine(fields).toUtf8()) >= 0;
    });
}

QString ExportResults(const QString &path, const ResultsJournal &journal, const EventInfo &event) {
    const bool xml = path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    if (!xml && !path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return QStringLiteral("%1 ends neither in .xml nor in .csv").arg(QDir::toNativeSeparators(path));
    if (!journal.isReady())
        return QStringLiteral("the results cannot be read (%1)").arg(journal.error());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written (%2)").arg(QDir::toNativeSeparators(path), file.errorString());
    const bool written = xml ? WriteResultList(file, journal, event, TimeSource::Now())
                             : WriteReadoutsCsv(file, journal);
    if (!written || !file.commit())
        return QStringLiteral("%1 cannot be written (%2)").arg(QDir::toNativeSeparators(path), file.errorString());
    return QString();
}
