// Entries in: the standard's start and entry lists, hand-made lists, hostile files refused, the entries
// kept in the local database, and the command line's line and exit code.
#include "app/CommandLine.h"
#include "app/EventCommandLine.h"
#include "event/EntryListReader.h"
#include "storage/Database.h"
#include "storage/EventEntries.h"
#include "support/EventFiles.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using EntryListReader::EntryList;

const QByteArray Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<StartList xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">"
                        "<Event><Name>Club night</Name></Event>";

QByteArray personStart(const QByteArray &family, const QByteArray &start) {
    return "<PersonStart><Person><Name><Family>" + family + "</Family><Given>G</Given></Name></Person><Start>" +
           start + "</Start></PersonStart>";
}

TEST(Entries, TheStandardsStartListGivesNamesClassesCardsAndStarts) {
    const EntryList list = EntryListReader::ReadFile(IofExample(QStringLiteral("StartList1.xml")));
    ASSERT_TRUE(list.ok) << list.error.toStdString();
    EXPECT_EQ(list.eventName, QStringLiteral("Example event"));
    ASSERT_EQ(list.entries.size(), 3u);
    const EventEntry &wood = list.entries[0];
    EXPECT_EQ(wood.name(), QStringLiteral("George Wood"));
    EXPECT_EQ(wood.classId, QStringLiteral("1"));
    EXPECT_EQ(wood.className, QStringLiteral("Men Elite"));
    EXPECT_EQ(wood.organisation, QStringLiteral("OC Back and Forth"));
    EXPECT_EQ(wood.numbers, QStringList{"794021"});
    EXPECT_EQ(wood.bibNumber, QStringLiteral("101"));
    EXPECT_EQ(wood.entryId, QStringLiteral("1234"));
    EXPECT_EQ(wood.personId, QStringLiteral("1"));
    EXPECT_EQ(wood.start, QDateTime::fromString(QStringLiteral("2011-07-30T10:00:00+01:00"), Qt::ISODate));
    EXPECT_EQ(list.entries[2].className, QStringLiteral("Open"));
    EXPECT_EQ(EntryListReader::Summary(list), QStringLiteral("3 entries in 2 classes from Example event"));
}

TEST(Entries, TheStandardsEntryListGivesItsPersonsEvenWithoutACard) {
    const EntryList list = EntryListReader::ReadFile(IofExample(QStringLiteral("EntryList1.xml")));
    ASSERT_TRUE(list.ok) << list.error.toStdString();
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].numbers, QStringList{"794021"});
    EXPECT_EQ(list.entries[0].className, QStringLiteral("Men Elite"));
    EXPECT_TRUE(list.entries[1].numbers.isEmpty()) << "Martin rents a card";
    EXPECT_EQ(list.entries[2].organisation, QString());
    EXPECT_FALSE(list.entries[2].start.isValid());
}

TEST(Entries, CardsOfAnySystemElseTheBibAndCardsGivenTwice) {
    const QByteArray xml = Head + "<ClassStart><Class><Name>W21</Name></Class>" +
                           personStart("A", "<BibNumber>7</BibNumber><ControlCard punchingSystem=\"Other\">0042"
                                            "</ControlCard><ControlCard>43</ControlCard>") +
                           personStart("B", "<BibNumber>8</BibNumber>") +
                           personStart("C", "<ControlCard>42</ControlCard>") +
                           "</ClassStart><ClassStart><Class><Id>5</Id><Name>M21</Name></Class>" +
                           personStart("D", "<ControlCard>8</ControlCard>") + "</ClassStart></StartList>";
    const EntryList list = EntryListReader::Read(xml);
    ASSERT_TRUE(list.ok) << list.error.toStdString();
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries[0].numbers, (QStringList{"42", "43"})) << "leading zeros dropped, two cards";
    EXPECT_EQ(list.entries[1].numbers, QStringList{"8"}) << "no card: the bib";
    EXPECT_EQ(list.entries[3].classId, QStringLiteral("5"));
    EXPECT_EQ(EntryListReader::SharedNumbers(list.entries), (QStringList{"8", "42"}));
    EXPECT_EQ(EntryListReader::Summary(list),
              QStringLiteral("4 entries in 2 classes from Club night, 2 cards given to two entries"));
}

struct Refusal {
    const char *name;
    QByteArray xml; // empty: the file of that name in tests/data/event
    QString reason;
};

class RefusedEntries : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedEntries, SaysWhy) {
    const Refusal &r = GetParam();
    const EntryList list = r.xml.isEmpty() ? EntryListReader::ReadFile(EventDataFile(QString::fromLatin1(r.name)))
                                           : EntryListReader::Read(r.xml);
    EXPECT_FALSE(list.ok);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_TRUE(list.error.startsWith(r.reason)) << list.error.toStdString();
}

QByteArray manyEntries(int count) {
    QByteArray xml = Head + "<ClassStart><Class><Name>W21</Name></Class>";
    for (int i = 0; i < count; ++i)
        xml += "<PersonStart><Start/></PersonStart>";
    return xml + "</ClassStart></StartList>";
}

QByteArray nested(int depth) {
    QByteArray xml = Head;
    for (int i = 0; i < depth; ++i)
        xml += "<x:e xmlns:x=\"urn:x\">";
    for (int i = 0; i < depth; ++i)
        xml += "</x:e>";
    return xml + "</StartList>";
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedEntries,
    ::testing::Values(
        Refusal{"not-xml.xml", {}, "not XML: "},
        Refusal{"entity-expansion.xml", {}, "the file has a document type declaration"},
        Refusal{"external-entity.xml", {}, "the file has a document type declaration"},
        Refusal{"iof-2.xml", {}, "not IOF XML 3.0: the root element CourseData has no namespace"},
        Refusal{"units-and-codes.xml", {}, "not a start list or an entry list: the file is an IOF CourseData"},
        Refusal{"missing.xml", {}, "the file cannot be read"},
        Refusal{"no-entries", Head + "</StartList>", "the start list lists no entries"},
        Refusal{"cut-short", manyEntries(3).left(220), "not XML: "},
        Refusal{"deeply-nested", nested(10000), "the file nests elements deeper than 64 levels"},
        Refusal{"too-many-entries", manyEntries(EntryListReader::MaxEntries + 1),
                "the file lists more than 100000 entries"}),
    [](const ::testing::TestParamInfo<Refusal> &info) {
        std::string name = info.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The command line on a data folder of the test's own.
class EntriesCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataDir.isValid());
        qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    }

    int run(const QStringList &arguments) {
        out.clear();
        err.clear();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        return EventCommandLine::Run(
            CommandLine(Program::Manager, QStringList{QStringLiteral("tovra-k7-manager")} + arguments), outStream,
            errStream);
    }

    QTemporaryDir dataDir;
    QString out;
    QString err;
};

TEST_F(EntriesCommandLine, ImportKeepsTheEntriesAndAnotherFileReplacesThem) {
    ASSERT_EQ(run({EventCommandLine::ImportEntriesOption, IofExample(QStringLiteral("StartList1.xml"))}),
              EventCommandLine::Done)
        << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("3 entries in 2 classes from Example event\n"));
    {
        Database database;
        EventEntries kept(database);
        std::vector<EventEntry> expected = EntryListReader::ReadFile(IofExample(QStringLiteral("StartList1.xml"))).entries;
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i].id = static_cast<qint64>(i) + 1; // the rows' ids
        EXPECT_EQ(kept.entries(), expected);
        EXPECT_EQ(kept.eventName(), QStringLiteral("Example event"));
        EXPECT_TRUE(kept.importedAt().isValid());
    }
    ASSERT_EQ(run({EventCommandLine::ImportEntriesOption, IofExample(QStringLiteral("EntryList1.xml"))}),
              EventCommandLine::Done);
    Database database;
    EXPECT_EQ(EventEntries(database).count(), 3);
    EXPECT_TRUE(EventEntries(database).entries()[1].numbers.isEmpty());
}

TEST_F(EntriesCommandLine, AFileItCannotUseSaysWhyAndLeavesTheEntriesAsTheyWere) {
    ASSERT_EQ(run({EventCommandLine::ImportEntriesOption, IofExample(QStringLiteral("StartList1.xml"))}),
              EventCommandLine::Done);
    const QString path = EventDataFile(QStringLiteral("entity-expansion.xml"));
    EXPECT_EQ(run({EventCommandLine::ImportEntriesOption, path}), EventCommandLine::FileUnusable);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": the file has a document type")))
        << err.toStdString();
    Database database;
    EXPECT_EQ(EventEntries(database).count(), 3);
}

} // namespace
