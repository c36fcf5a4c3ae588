// What the journal keeps of the PC clock: whether it was synchronized at each "Set Unit" and its
// estimated error, each move of it, a table of the older layout brought to the present one, the exports'
// columns at the end, and the stations checklist that marks stations programmed before the latest move.
#include "event/StationChecklist.h"
#include "model/OperationOutcome.h"
#include "storage/Database.h"
#include "storage/JournalExport.h"
#include "storage/OperationJournal.h"
#include "support/QStringPrinter.h"
#include "support/TemporaryJournal.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A fixed day keeps the expected export lines exact.
const QDate Day(2026, 5, 17);

// Builds the outcome of a Set Unit started at the given time. The clock values are optional, as
// unknown is different from not synchronized; the default reason makes it a success.
OperationOutcome setUnit(const QTime &at, qint64 control, std::optional<bool> synchronized,
                         std::optional<qint64> errorMs, Reason reason = Reason::None) {
    OperationOutcome o;
    o.operation = Operation::SetUnit;
    o.reason = reason;
    o.started = QDateTime(Day, at);
    o.durationMs = 40;
    o.parameters.role = QStringLiteral("Control");
    o.parameters.number = control;
    // The target is four seconds after the start, so 09:00:00 gives 09:00:04 in the checklist
    // texts and exports.
    o.parameters.targetTime = at.addSecs(4).toString(QStringLiteral("HH:mm:ss"));
    o.parameters.clockSynchronized = synchronized;
    o.parameters.clockErrorMs = errorMs;
    return o;
}

QStringList csvLines(const QByteArray &csv) {
    // The piece after the final line break is empty and is skipped, so the count is the header
    // plus one line for each row.
    return QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

struct ClockCase {
    std::optional<bool> synchronized;
    std::optional<qint64> errorMs;
    // Starts with the comma that follows the duration. The first case gives ",Yes,12,":
    // synchronized, 12 ms, and no move, since a Set Unit never carries one.
    const char *csvEnd; // the last three columns of its export line
};

// The last two cases must stay distinct: false is exported as No, an unknown state as an empty
// column.
const ClockCase ClockCases[] = {
    {true, 12, ",Yes,12,"},
    {true, std::nullopt, ",Yes,,"},
    {false, std::nullopt, ",No,,"},
    {std::nullopt, std::nullopt, ",,,"},
};

TEST(ClockJournal, EachSetUnitKeepsThePcClockItTookItsTimeFrom) {
    TemporaryJournal kept;
    ASSERT_TRUE(kept.journal->isReady()) << kept.journal->error().toStdString();
    QTime at(9, 0, 0);
    for (const ClockCase &c : ClockCases) {
        ASSERT_TRUE(kept.journal->record(setUnit(at, 31, c.synchronized, c.errorMs)));
        at = at.addSecs(60);
    }
    const std::vector<OperationRecord> rows = kept.records(); // newest first
    ASSERT_EQ(rows.size(), std::size(ClockCases));
    const QStringList lines = csvLines(OperationRecordsCsv(rows));
    EXPECT_EQ(lines[0], QStringLiteral("Started,Operation,Role,Control number,Target time,Competitor number,Cell,"
                                       "Outcome,Reason,Duration ms,PC clock synchronized,PC clock error ms,"
                                       "PC clock move ms"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows come newest first while the table was recorded oldest first, so row 0 belongs
        // to the last case.
        const ClockCase &c = ClockCases[rows.size() - 1 - i];
        EXPECT_EQ(rows[i].clockSynchronized, c.synchronized) << i;
        EXPECT_EQ(rows[i].clockErrorMs, c.errorMs) << i;
        EXPECT_FALSE(rows[i].clockMoveMs.has_value()) << i;
        // Cases are a minute apart from 09:00, so row 0 is 09:03 and row 3 is 09:00. The 3 is the
        // last index of ClockCases and has to change with its size.
        EXPECT_TRUE(lines[int(i) + 1].startsWith(QStringLiteral("2026-05-17 09:0%1:00,Set Unit,Control,31,").arg(3 - i)))
            << lines[int(i) + 1].toStdString();
        // Outcome, an empty reason and the 40 ms from setUnit come just before the three clock
        // columns.
        EXPECT_TRUE(lines[int(i) + 1].endsWith(QStringLiteral(",Succeeded,,40") + QLatin1String(c.csvEnd)))
            << lines[int(i) + 1].toStdString();
    }
}

TEST(ClockJournal, AMoveOfThePcClockIsARowOfItsOwn) {
    TemporaryJournal kept;
    ASSERT_TRUE(kept.journal->record(setUnit(QTime(10, 0, 0), 31, true, 8)));
    const QDateTime at(Day, QTime(10, 14, 2));
    // The move is given in milliseconds, 63'000 for 63 seconds, with the text kept as it is passed
    // in.
    ASSERT_TRUE(kept.journal->recordClockMove(63'000, at, QStringLiteral("PC clock moved +63 s at 10:14:02")));
    const std::vector<OperationRecord> rows = kept.records();
    ASSERT_EQ(rows.size(), 2u);
    const OperationRecord &move = rows[0];
    EXPECT_EQ(move.operation, ClockMoveOperation);
    EXPECT_EQ(move.started, at);
    EXPECT_EQ(move.clockMoveMs, 63'000);
    EXPECT_EQ(move.text, QStringLiteral("PC clock moved +63 s at 10:14:02"));
    EXPECT_FALSE(move.clockSynchronized.has_value());
    // The checklist relies on this order of ids to tell what was programmed before a move, as
    // clock times cannot be trusted for it once the clock has moved.
    EXPECT_GT(move.id, rows[1].id);
    // A move has no role, number, target or cell, so those columns stay empty; it counts as
    // succeeded with a duration of 0.
    EXPECT_EQ(csvLines(OperationRecordsCsv(rows))[1],
              QStringLiteral("2026-05-17 10:14:02,PC clock moved,,,,,,Succeeded,,0,,,63000"));
    EXPECT_EQ(LatestClockMoveId(*kept.journal), move.id);
    OperationFilter setUnits;
    setUnits.operation = OperationName(Operation::SetUnit);
    EXPECT_EQ(kept.records(setUnits).size(), 1u) << "a move is no Set Unit";
}

// The operations table as the first layout made it, with one Set Unit in it.
void makeFirstLayout(const QString &path) {
    // Local to this function, so the connection is gone before the test opens the same file again.
    Database first(path);
    QSqlQuery query(first.connection());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "CREATE TABLE operations (id INTEGER PRIMARY KEY AUTOINCREMENT, started TEXT NOT NULL, day TEXT NOT NULL, "
        "operation TEXT NOT NULL, role TEXT NOT NULL, control_number INTEGER, target_time TEXT NOT NULL, "
        "competitor_number INTEGER, cell INTEGER, succeeded INTEGER NOT NULL, reason TEXT NOT NULL, "
        "outcome_text TEXT NOT NULL, duration_ms INTEGER NOT NULL)")));
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO operations (started, day, operation, role, control_number, target_time, succeeded, reason, "
        "outcome_text, duration_ms) VALUES ('2026-05-16T08:01:30.000', '2026-05-16', 'Set Unit', 'Control', 31, "
        "'08:01:34', 1, '', 'Control 31 set for 08:01:34', 42)")));
    // The table is marked as version 1, which lets the journal recognise the older layout and
    // bring it up to date.
    ASSERT_TRUE(Database::keepSchemaVersion(query, QStringLiteral("operations"), 1));
}

TEST(ClockJournal, ATableOfTheFirstLayoutReadsAsItIsAndGainsTheColumns) {
    // Declared first and so destroyed last: the databases opened below are closed before the
    // directory is deleted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    makeFirstLayout(path);

    { // an export beside a running window reads the old layout without changing it
        // Read-only access rules out adding the columns, so the journal has to read the table
        // without them and report the clock values as unknown.
        Database reader(path, Database::Access::ReadOnly);
        OperationJournal old(reader);
        ASSERT_TRUE(old.isReady());
        const std::vector<OperationRecord> rows = old.records();
        ASSERT_EQ(rows.size(), 1u) << old.error().toStdString();
        EXPECT_EQ(rows[0].controlNumber, 31);
        EXPECT_FALSE(rows[0].clockSynchronized.has_value());
        const QString csv = dir.filePath(QStringLiteral("old.csv"));
        const std::atomic<bool> cancel{false};
        // An empty string means the export succeeded; otherwise it carries the error. The cancel
        // flag stays false throughout.
        ASSERT_EQ(ExportRows(old.exportSource({}), csv, cancel, [](qint64, qint64) {}), QString());
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // value(1) yields an empty string when the line is absent, so a short file fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(csvLines(file.readAll()).value(1),
                  QStringLiteral("2026-05-16 08:01:30,Set Unit,Control,31,08:01:34,,,Succeeded,,42,,,"));
        EXPECT_EQ(LatestClockMoveId(old), std::nullopt);
    }

    // Opened for writing this time, after the read-only connection has closed, so that setting up
    // the journal can add the columns.
    Database database(path);
    OperationJournal upgraded(database);
    ASSERT_TRUE(upgraded.isReady()) << upgraded.error().toStdString();
    // These two records need the new columns, which shows that the upgrade has taken place and not
    // only that the version was raised.
    ASSERT_TRUE(upgraded.record(setUnit(QTime(9, 0, 0), 32, true, 7)));
    ASSERT_TRUE(upgraded.recordClockMove(-2000, QDateTime(Day, QTime(9, 5, 0)), QStringLiteral("moved")));
    const std::vector<OperationRecord> rows = upgraded.records();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].clockMoveMs, -2000);
    EXPECT_EQ(rows[1].clockSynchronized, true);
    EXPECT_EQ(rows[1].clockErrorMs, 7);
    EXPECT_EQ(rows[2].controlNumber, 31);
    // The upgrade leaves the old row's clock state unknown; it does not turn it into "not
    // synchronized".
    EXPECT_FALSE(rows[2].clockSynchronized.has_value());
    QSqlQuery version(database.connection());
    ASSERT_TRUE(version.exec(QStringLiteral("SELECT version FROM schema_versions WHERE family = 'operations'")));
    ASSERT_TRUE(version.next());
    // The recorded version moves from 1 to 2 with the table, so a later start does not upgrade it
    // again.
    EXPECT_EQ(version.value(0).toInt(), 2);
}

// An event station of the Control role, its number also given as text in controlId, to be matched
// with the journal's Set Unit rows.
EventStation control(qint64 code) {
    EventStation s;
    s.role = StationRole::Control;
    s.number = code;
    s.controlId = QString::number(code);
    return s;
}

// The records are kept in this order: 31, 32, the move, 32 again, 33, 34. A station is marked when
// its latest programming comes before the move, which holds for 31 alone. Station 32 has a newer
// record after the move, and 35 has none to judge.
TEST(ClockChecklist, StationsProgrammedBeforeTheLatestMoveAreMarked) {
    TemporaryJournal kept;
    ASSERT_TRUE(kept.journal->record(setUnit(QTime(9, 0, 0), 31, true, 12)));
    ASSERT_TRUE(kept.journal->record(setUnit(QTime(9, 1, 0), 32, false, std::nullopt)));
    ASSERT_TRUE(kept.journal->recordClockMove(63'000, QDateTime(Day, QTime(9, 3, 3)), QStringLiteral("moved")));
    // Programmed again after the move, and a first programming: neither is marked.
    ASSERT_TRUE(kept.journal->record(setUnit(QTime(9, 4, 0), 32, true, 9)));
    ASSERT_TRUE(kept.journal->record(setUnit(QTime(9, 5, 0), 33, std::nullopt, std::nullopt)));
    // The clock moved back: a later record may carry an earlier time, and still counts as later.
    ASSERT_TRUE(kept.journal->record(setUnit(QTime(8, 59, 0), 34, true, 3)));

    const std::vector<EventStation> stations = {control(31), control(32), control(33), control(34), control(35)};
    // The null QDateTime sets no starting time, so every record here counts, including the one at
    // 08:59.
    const std::vector<ChecklistRow> rows =
        StationChecklist(stations, ProgrammingSince(*kept.journal, QDateTime()), QDateTime(),
                         LatestClockMoveId(*kept.journal));
    ASSERT_EQ(rows.size(), 5u);
    // In the order of stations. 34 is the telling case: its 08:59 is earlier than the move at
    // 09:03:03, but it was recorded later, so comparing times would mark it wrongly.
    const bool marked[] = {true, false, false, false, false};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].setBeforeClockMove, marked[i]) << i;
    EXPECT_EQ(StationStateText(rows[0]),
              QStringLiteral("programmed at 09:00:00, clock set for 09:00:04; clock set before the PC clock moved"));
    EXPECT_EQ(StationStateText(rows[1]), QStringLiteral("programmed at 09:04:00, clock set for 09:04:04"));
    // The mark does not change the count: station 31 is still programmed, and only 35 is missing.
    EXPECT_EQ(ChecklistCountLine(rows), QStringLiteral("4 of 5 programmed, 0 failed"));

    const QStringList lines = csvLines(ChecklistCsv(rows));
    // The header and one line for each of the five stations.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Role,Number,State,Time,Target,Reason,PC clock synchronized,PC clock error ms,"
                                       "Set before PC clock moved"));
    // After the target come an empty reason, the clock state, its error and the mark.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",09:00:04,,Yes,12,Yes"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",09:04:04,,Yes,9,"))) << lines[2].toStdString();
    // An unknown clock state leaves both clock columns empty, and an unmarked station leaves the
    // last one empty as well instead of saying No.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(",09:05:04,,,,"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(",08:59:04,,Yes,3,"))) << lines[4].toStdString();
    // A station never programmed still gets its line, with everything after the state left empty.
    EXPECT_EQ(lines[5], QStringLiteral("Control,35,Not programmed,,,,,,"));

    // Without a move nothing is marked.
    for (const ChecklistRow &row : StationChecklist(stations, ProgrammingSince(*kept.journal, QDateTime()), QDateTime()))
        EXPECT_FALSE(row.setBeforeClockMove);
}

} // namespace
