// Results out: the kept results as an IOF XML 3.0 ResultList that validates against the federation's
// schema, and as a CSV of readouts; from the command line too.
#include "app/CommandLine.h"
#include "app/EventCommandLine.h"
#include "widgets/Panel.h"
#include "app/ResultsListPage.h"
#include "event/FinishJudge.h"
#include "event/ResultExport.h"
#include "storage/Database.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"
#include "storage/EventStations.h"
#include "storage/ResultsJournal.h"
#include "support/EventFiles.h"
#include "support/FieldEntry.h"
#include "support/QStringPrinter.h"
#include "support/Tap.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

const QDate ReadDay(2026, 5, 9);

// What a PersonResult of the written list says, by element path below Result (split times joined).
struct Written {
    std::map<QString, QString> values;
    QStringList splits; // "code=time"
};

std::vector<Written> personResults(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Written> found;
    QStringList open;
    QString splitCode;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            open << xml.name().toString();
            if (xml.name() == QLatin1String("PersonResult"))
                found.emplace_back();
        } else if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
        } else if (token == QXmlStreamReader::Characters && !xml.isWhitespace() && !found.empty()) {
            const QString leaf = open.mid(open.indexOf(QStringLiteral("PersonResult")) + 1).join(QLatin1Char('/'));
            if (leaf == QLatin1String("Result/SplitTime/ControlCode"))
                found.back().splits << xml.text().toString() + QLatin1Char('=');
            else if (leaf == QLatin1String("Result/SplitTime/Time"))
                found.back().splits.last() += xml.text().toString();
            else
                found.back().values[leaf] = xml.text().toString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

QDateTime isoTime(const QString &text) {
    return QDateTime::fromString(text, Qt::ISODate);
}

class ResultsOut : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        database = std::make_unique<Database>();
        journal = std::make_unique<ResultsJournal>(*database);
        ASSERT_TRUE(journal->isReady());
    }

    void keep(const QString &number, const std::vector<ResultPunch> &punches, ResultState state = ResultState::Sent) {
        ASSERT_NE(journal->add(QDateTime(ReadDay, QTime(23, 59, 0)), QStringLiteral("0A0B0C0D"), number, punches,
                               QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("login"), state),
                  0);
    }

    void keepTheDay() {
        keep(QStringLiteral("101"), {{"Start", "10:00:00"},
                                     {"31", "10:05:00"},
                                     {"NumWrite", "10:06:00"},
                                     {"32", "10:10:30"},
                                     {"243", "10:11:00"},
                                     {"Finish", "10:33:21"}});
        keep(QStringLiteral("102"), {{"Start", "23:50:00"}, {"31", "23:55:00"}, {"100", "00:05:00"}, {"Finish", "00:10:00"}});
        keep(QStringLiteral("103"), {{"Start", "11:00:00"}, {"31", "11:04:00"}, {"33", "0C:00:00"}});
        keep(QString(), {{"Start", "12:00:00"}, {"Finish", "12:30:00"}}, ResultState::Skipped);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<Database> database;
    std::unique_ptr<ResultsJournal> journal;
};

// The entries and course of the day: 101 and 102 in W21 (Id 21), 103 in M21 by name only, each running
// 31-32-33; 101 starts by the start list.
FinishJudge dayJudge() {
    EventEntry anna;
    anna.given = "Anna";
    anna.family = "Berg";
    anna.organisation = "OK Skogen";
    anna.classId = "21";
    anna.className = "W21";
    anna.numbers << "101";
    anna.personId = "p1";
    anna.entryId = "e1";
    anna.start = QDateTime(ReadDay, QTime(10, 0));
    EventEntry cara = anna;
    cara.given = "Cara";
    cara.numbers = QStringList{"102"};
    cara.personId = cara.entryId = QString();
    cara.start = QDateTime();
    EventEntry bo;
    bo.given = "Bo";
    bo.family = "Dahl";
    bo.className = "M21";
    bo.numbers << "103";
    bo.bibNumber = "103";
    EventCourse course{"A", {{"31", {31}}, {"32", {32}}, {"33", {33}}}};
    return FinishJudge({anna, cara, bo}, {course}, {{"21", {}, {}, {}, "A"}, {{}, "M21", {}, {}, "A"}});
}

TEST_F(ResultsOut, ResultListGroupsByClassWithVerdictsAndValidates) {
    keep("101", {{"31", "10:05:00"}, {"32", "10:10:00"}, {"45", "10:12:00"}, {"33", "10:15:00"}, {"Finish", "10:20:00"}});
    keep("102", {{"Start", "10:00:00"}, {"31", "10:04:00"}, {"32", "10:08:00"}, {"33", "10:12:00"}, {"Finish", "10:18:00"}});
    keep("103", {{"Start", "11:00:00"}, {"31", "11:04:00"}, {"33", "0C:00:00"}, {"Finish", "11:30:00"}});
    keep("999", {{"Start", "12:00:00"}, {"31", "12:04:00"}, {"Finish", "12:30:00"}});
    const QString file = path(QStringLiteral("results.xml"));
    ASSERT_EQ(ExportResults(file, *journal, dayJudge(), {QStringLiteral("Nachtlauf Süd & Nord <2>"), ReadDay}),
              QString());
    EXPECT_EQ(SchemaErrors(file), QString());

    const std::vector<Written> results = personResults(file);
    ASSERT_EQ(results.size(), 4u);
    // W21 first (the entries' order), the faster first; then M21; then the number not in the entries.
    const Written &cara = results[0];
    EXPECT_EQ(cara.values.at(QStringLiteral("Person/Name/Given")), QStringLiteral("Cara"));
    EXPECT_EQ(cara.values.at(QStringLiteral("Result/Position")), QStringLiteral("1"));
    EXPECT_EQ(cara.values.at(QStringLiteral("Result/Time")), QStringLiteral("1080"));
    EXPECT_EQ(cara.values.at(QStringLiteral("Result/ControlCard")), QStringLiteral("102"));

    const Written &anna = results[1];
    EXPECT_EQ(anna.values.at(QStringLiteral("EntryId")), QStringLiteral("e1"));
    EXPECT_EQ(anna.values.at(QStringLiteral("Person/Id")), QStringLiteral("p1"));
    EXPECT_EQ(anna.values.at(QStringLiteral("Person/Name/Family")), QStringLiteral("Berg"));
    EXPECT_EQ(anna.values.at(QStringLiteral("Organisation/Name")), QStringLiteral("OK Skogen"));
    EXPECT_EQ(anna.values.at(QStringLiteral("Result/Status")), QStringLiteral("OK"));
    EXPECT_EQ(anna.values.at(QStringLiteral("Result/Position")), QStringLiteral("2"));
    EXPECT_EQ(isoTime(anna.values.at(QStringLiteral("Result/StartTime"))), QDateTime(ReadDay, QTime(10, 0)))
        << "the start list's start";
    EXPECT_EQ(anna.values.at(QStringLiteral("Result/Time")), QStringLiteral("1200"));
    EXPECT_EQ(anna.splits, (QStringList{"31=300", "32=600", "33=900", "45=720"})) << "the extra punch last";
    EXPECT_EQ(anna.values.count(QStringLiteral("Result/BibNumber")), 0u);

    const Written &bo = results[2];
    EXPECT_EQ(bo.values.at(QStringLiteral("Result/Status")), QStringLiteral("MissingPunch"));
    EXPECT_EQ(bo.values.count(QStringLiteral("Result/Position")), 0u);
    EXPECT_EQ(bo.values.at(QStringLiteral("Result/BibNumber")), QStringLiteral("103"));
    EXPECT_EQ(bo.values.count(QStringLiteral("Result/ControlCard")), 0u) << "103 is Bo's bib, not a card";
    EXPECT_EQ(bo.splits, (QStringList{"31=240", "32=", "33="}));

    const Written &unknown = results[3];
    EXPECT_EQ(unknown.values.at(QStringLiteral("Person/Name/Family")), QStringLiteral("Unknown"));
    EXPECT_EQ(unknown.values.count(QStringLiteral("Result/BibNumber")), 0u);
    EXPECT_EQ(unknown.values.at(QStringLiteral("Result/ControlCard")), QStringLiteral("999"));
    EXPECT_EQ(unknown.values.at(QStringLiteral("Result/Status")), QStringLiteral("Finished"));

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("<Name>Nachtlauf Süd &amp; Nord &lt;2&gt;</Name>")) << text.left(600).constData();
    EXPECT_TRUE(text.contains("<Date>2026-05-09</Date>"));
    EXPECT_TRUE(text.contains("<Class><Id>21</Id><Name>W21</Name></Class>"));
    EXPECT_TRUE(text.contains("<Class><Name>M21</Name></Class>"));
    EXPECT_TRUE(text.contains("<Class><Name>Not in the entries</Name></Class>"));
    EXPECT_TRUE(text.contains("<SplitTime status=\"Missing\"><ControlCode>32</ControlCode></SplitTime>"));
    EXPECT_TRUE(text.contains("<SplitTime status=\"Additional\"><ControlCode>45</ControlCode><Time>720</Time>"));
}

// Faults of the earlier export, each mended.

TEST_F(ResultsOut, OverMidnightTheDatesAreTheRunsNotTheNextDays) {
    ASSERT_NE(journal->add(QDateTime(QDate(2026, 12, 18), QTime(0, 42)), QString(), "101",
                           {{"Start", "23:50:00"}, {"31", "23:55:00"}, {"Finish", "00:05:00"}}, QString(), QString(),
                           ResultState::Sent),
              0);
    const QString file = path(QStringLiteral("midnight.xml"));
    ASSERT_EQ(ExportResults(file, *journal, FinishJudge(), {}), QString());
    EXPECT_EQ(SchemaErrors(file), QString());
    const std::vector<Written> results = personResults(file);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(isoTime(results[0].values.at(QStringLiteral("Result/StartTime"))),
              QDateTime(QDate(2026, 12, 17), QTime(23, 50)));
    EXPECT_EQ(isoTime(results[0].values.at(QStringLiteral("Result/FinishTime"))),
              QDateTime(QDate(2026, 12, 18), QTime(0, 5)));
    EXPECT_EQ(results[0].values.at(QStringLiteral("Result/Time")), QStringLiteral("900"));
}

TEST_F(ResultsOut, ACardReadTwiceIsOneCompetitorAndTheCsvListsBothReadouts) {
    ASSERT_NE(journal->add(QDateTime(ReadDay, QTime(10, 30)), QString(), "102",
                           {{"Start", "10:00:00"}, {"31", "10:04:00"}, {"32", "10:08:00"}, {"33", "10:12:00"},
                            {"Finish", "10:18:00"}},
                           QString(), QString(), ResultState::Sent),
              0);
    ASSERT_NE(journal->add(QDateTime(ReadDay, QTime(10, 40)), QString(), "102", {{"Start", "10:00:00"}, {"31", "10:04:00"}},
                           QString(), QString(), ResultState::Sent),
              0);
    const QString file = path(QStringLiteral("twice.xml"));
    ASSERT_EQ(ExportResults(file, *journal, dayJudge(), {}), QString());
    const std::vector<Written> results = personResults(file);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].values.at(QStringLiteral("Result/Status")), QStringLiteral("OK")) << "the readout that decides";

    const QString csvFile = path(QStringLiteral("twice.csv"));
    ASSERT_EQ(ExportResults(csvFile, *journal, dayJudge(), {}), QString());
    QFile csv(csvFile);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines, (QStringList{"Number,Read at,Start,Finish,Name,Class,Verdict,Time,Missing,Readouts,Control;Time",
                                  "102,2026-05-09 10:30:00,10:00:00,10:18:00,Cara Berg,W21,OK,18:00,,"
                                  "10:30:00 OK; 10:40:00 DidNotFinish,31;10:04:00,32;10:08:00,33;10:12:00",
                                  ""}));
}

TEST_F(ResultsOut, AReadoutWithoutNumberHasNoPlaceInTheListAndNoNumberIsAName) {
    keep(QString(), {{"Start", "12:00:00"}, {"Finish", "12:30:00"}}, ResultState::Skipped);
    keep("555", {{"Start", "12:00:00"}, {"Finish", "12:30:00"}});
    const QString file = path(QStringLiteral("unnumbered.xml"));
    ASSERT_EQ(ExportResults(file, *journal, FinishJudge(), {}), QString());
    EXPECT_EQ(SchemaErrors(file), QString());
    const std::vector<Written> results = personResults(file);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].values.at(QStringLiteral("Person/Name/Family")), QStringLiteral("Unknown"));
    EXPECT_EQ(results[0].values.count(QStringLiteral("Result/BibNumber")), 0u);

    const QString csvFile = path(QStringLiteral("unnumbered.csv"));
    ASSERT_EQ(ExportResults(csvFile, *journal, FinishJudge(), {}), QString());
    QFile csv(csvFile);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(1), (QStringList{"555,2026-05-09 23:59:00,12:00:00,12:30:00,,,Finished,30:00,,23:59:00 Finished",
                                         ",2026-05-09 23:59:00,12:00:00,12:30:00,,,No number,30:00,,", ""}));
}

TEST_F(ResultsOut, AnEmptyJournalAndAnEventWithoutNameStillValidate) {
    const QString file = path(QStringLiteral("empty.xml"));
    ASSERT_EQ(ExportResults(file, *journal, FinishJudge(), {}), QString());
    EXPECT_EQ(SchemaErrors(file), QString());
    EXPECT_TRUE(personResults(file).empty());
}

TEST_F(ResultsOut, ManyResultsPageThroughTheJournal) {
    const Database::UnsyncedCommits quick(*database);
    for (int n = 1; n <= 1234; ++n)
        keep(QString::number(n), {{"Start", "10:00:00"}, {"31", "10:01:00"}, {"Finish", "10:02:00"}});
    const QString file = path(QStringLiteral("many.xml"));
    ASSERT_EQ(ExportResults(file, *journal, FinishJudge(), {QStringLiteral("Many"), {}}), QString());
    EXPECT_EQ(SchemaErrors(file), QString());
    const std::vector<Written> results = personResults(file);
    ASSERT_EQ(results.size(), 1234u);
    EXPECT_EQ(results.front().values.at(QStringLiteral("Result/ControlCard")), QStringLiteral("1"));
    EXPECT_EQ(results.back().values.at(QStringLiteral("Result/ControlCard")), QStringLiteral("1234"));
}

TEST_F(ResultsOut, AFileThatCannotBeWrittenIsSaidSoAndLeavesNoPart) {
    keepTheDay();
    // Messages name files as the system writes their paths.
    EXPECT_EQ(ExportResults(path(QStringLiteral("results.txt")), *journal, FinishJudge(), {}),
              QDir::toNativeSeparators(path(QStringLiteral("results.txt"))) +
                  QStringLiteral(" ends neither in .xml nor in .csv"));
    const QString inMissingFolder = path(QStringLiteral("no/such/folder/results.xml"));
    EXPECT_TRUE(ExportResults(inMissingFolder, *journal, FinishJudge(), {})
                    .startsWith(QDir::toNativeSeparators(inMissingFolder) + " cannot be written"));
    EXPECT_FALSE(QFile::exists(inMissingFolder));
}

TEST_F(ResultsOut, CommandLineUsesTheImportedEvent) {
    keepTheDay();
    EventStations(*database).setEvent({QStringLiteral("Club night"), QDate(2026, 5, 8)});
    database.reset(); // the command runs as a program of its own
    journal.reset();
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const QString file = path(QStringLiteral("cli.xml"));
    {
        EXPECT_EQ(EventCommandLine::Run(
                      CommandLine(Program::Manager,
                                  {"tovra-k7-manager", EventCommandLine::ExportResultsOption, file}),
                      outStream, errStream),
                  EventCommandLine::Done)
            << err.toStdString();
        EXPECT_EQ(EventCommandLine::Run(
                      CommandLine(Program::Manager,
                                  {"tovra-k7-manager", EventCommandLine::ExportResultsOption, "r.pdf"}),
                      outStream, errStream),
                  EventCommandLine::FileUnusable);
    }
    EXPECT_EQ(out, QStringLiteral("Results written to %1\n").arg(QDir::toNativeSeparators(file)));
    EXPECT_EQ(err, QStringLiteral("r.pdf ends neither in .xml nor in .csv\n"));
    EXPECT_EQ(SchemaErrors(file), QString());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("<Name>Club night</Name>"));
    EXPECT_TRUE(text.contains("<Date>2026-05-08</Date>"));
}

TEST_F(ResultsOut, TheResultsListExportOffersTheFilesForResultsPrograms) {
    keepTheDay();
    // The reader page the list lies over, at the window's design size.
    QWidget readerPage;
    readerPage.resize(994, 572);
    ResultsListPage list(*journal, &readerPage);
    list.event = [] { return EventInfo{QStringLiteral("Club night"), QDate(2026, 5, 8)}; };
    readerPage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&readerPage));
    list.open(); // as "Results" on the reader page does
    // Taps "Export", chooses the kind of file from the dialog's list, types the file's name and taps "Save".
    const auto exportAs = [&](const QString &filter, const QString &file) {
        ASSERT_TRUE(tap(list.exportButton));
        QFileDialog *dialog = list.exportDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto *kinds = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(kinds, nullptr);
        const int kind = kinds->findText(filter);
        ASSERT_GE(kind, 0) << filter.toStdString() << " is not offered";
        ASSERT_TRUE(chooseItem(kinds, kind));
        ASSERT_TRUE(typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), path(file)));
        ASSERT_TRUE(tap(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)));
        ASSERT_FALSE(dialog->isVisible());
    };
    exportAs(QStringLiteral("IOF XML result list (*.xml)"), QStringLiteral("list.xml"));
    EXPECT_EQ(list.message->text(),
              QStringLiteral("Results exported to %1").arg(QDir::toNativeSeparators(path(QStringLiteral("list.xml")))));
    EXPECT_EQ(SchemaErrors(path(QStringLiteral("list.xml"))), QString());
    EXPECT_EQ(personResults(path(QStringLiteral("list.xml"))).size(), 3u) << "the readout without a number left out";

    exportAs(QStringLiteral("Readouts for results programs (*.csv)"), QStringLiteral("readouts.csv"));
    QFile readouts(path(QStringLiteral("readouts.csv")));
    ASSERT_TRUE(readouts.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readouts.readLine().startsWith("Number,Read at,Start,Finish,Name,Class,Verdict"));

    exportAs(QStringLiteral("CSV files (*.csv)"), QStringLiteral("delivery.csv"));
    QFile delivery(path(QStringLiteral("delivery.csv")));
    ASSERT_TRUE(delivery.open(QIODevice::ReadOnly));
    EXPECT_TRUE(delivery.readLine().startsWith("Time,Number,Punches,State"));
}

} // namespace
