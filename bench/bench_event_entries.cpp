// Import of a start list of 5,000 entries in 50 classes (name, organisation, card, bib and start time
// each), as the command line and the checklist page import it: the file read and the entries kept in the
// local database in one transaction. Goal: under 300 ms.
#include "event/EntryListReader.h"
#include "storage/Database.h"
#include "storage/EventEntries.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 5000;
constexpr int Classes = 50;

// Builds the list in memory before the timed loop, so its cost stays out of the result; the same
// constants give the same text on every run.
QByteArray startList() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<StartList xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\" "
                     "creator=\"bench\">\n <Event><Name>Bench event</Name></Event>\n";
    for (int c = 0; c < Classes; ++c) {
        xml += " <ClassStart><Class><Id>" + QByteArray::number(c) + "</Id><Name>Class " + QByteArray::number(c) +
               "</Name></Class>\n";
        // Stepping by Classes deals the entries out in turn: class 0 gets 0, 50, 100 up to 4950.
        // Each number is used exactly once and each class gets 100 entries.
        for (int i = c; i < Entries; i += Classes) {
            const QByteArray n = QByteArray::number(i);
            // Starts are 30 seconds apart and wrap after four hours: entry 479 starts at 13:59:30,
            // entry 480 again at 10:00:00. Clubs repeat after 300 entries, while cards run from
            // 100000 to 104999 without repeats.
            xml += "  <PersonStart><EntryId>" + n + "</EntryId><Person><Id>" + n + "</Id><Name><Family>Family" + n +
                   "</Family><Given>Given" + n + "</Given></Name></Person><Organisation><Id>" +
                   QByteArray::number(i % 300) + "</Id><Name>Club " + QByteArray::number(i % 300) +
                   "</Name><Country code=\"SWE\">Sweden</Country></Organisation><Start><BibNumber>" + n +
                   "</BibNumber><StartTime>2026-05-09T" + QTime(10, 0).addSecs(i * 30 % 14400).toString().toLatin1() +
                   "+02:00</StartTime><ControlCard punchingSystem=\"Tovra\">" + QByteArray::number(100000 + i) +
                   "</ControlCard></Start></PersonStart>\n";
        }
        xml += " </ClassStart>\n";
    }
    return xml + "</StartList>\n";
}

void ImportStartList5000Entries(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("startlist.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(startList());
    file.close();
    // Set before the Database is made, so that its files can land in the temporary folder.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    Database database;
    EventEntries entries(database);
    for (auto _ : state) {
        const EntryListReader::EntryList list = EntryListReader::ReadFile(path);
        // When reading fails, replace is not called; either failure marks the run as an error, so
        // a quick failure cannot pass for a quick import.
        if (!list.ok || !entries.replace(list.eventName, list.entries, QDateTime::currentDateTime()))
            state.SkipWithError("the entries were not imported");
    }
    state.counters["entries"] = entries.count();
    state.counters["file_kB"] = static_cast<double>(QFile(path).size()) / 1024.0;
}

} // namespace

BENCHMARK(ImportStartList5000Entries)->Unit(benchmark::kMillisecond);
