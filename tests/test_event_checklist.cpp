// The stations checklist in the window: imported from the standard's example, worked down with real
// programming on the simulated station, its states taken from the operation journal since the import.
#include "support/ClockFixture.h"
#include "support/EventFiles.h"
#include "support/FieldEntry.h"
#include "support/SimpleCommands.h"
#include "support/Tap.h"
#include "support/TemporaryJournal.h"

#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "app/StationsChecklistPage.h"
#include "widgets/TouchQuestion.h"
#include "storage/EventCourses.h"
#include "storage/EventStations.h"
#include "storage/OperationJournal.h"
#include "event/StationChecklist.h"
#include "model/OperationOutcome.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

class Checklist : public ClockFixture {
protected:
    StationsChecklistPage &page() { return *form->EVchecklist; }

    void openPage() {
        ASSERT_TRUE(tap(form->EVopen));
        ASSERT_EQ(form->PageControl1->currentWidget(), form->EVchecklist);
    }

    int rowOf(const QString &title) {
        for (int row = 0; row < page().Table->rowCount(); ++row)
            if (page().Table->item(row, 0)->text() == title)
                return row;
        ADD_FAILURE() << "no row " << title.toStdString();
        return -1;
    }

    QString stateOf(const QString &title) { return page().Table->item(rowOf(title), 1)->text(); }

    // Taps the station's row, brought into sight first as the operator scrolls the list.
    void tapRow(const QString &title) {
        const int row = rowOf(title);
        ASSERT_GE(row, 0);
        QTableWidget &table = *page().Table;
        table.scrollToItem(table.item(row, 0));
        ASSERT_TRUE(tapAt(table.viewport(), table.visualItemRect(table.item(row, 0)).center()));
    }

    // The clock passes the countdown's target: the countdown window goes.
    void countdownRunsOut(const QTime &after) {
        tickAt(after);
        ASSERT_FALSE(countdownVisible());
        activateMainWindow();
    }

    // Taps `button` and names the file in the file dialog it opens, confirmed with `confirm`.
    void chooseFile(ButtonPanel *button, QFileDialog *&dialog, const QString &path,
                    QDialogButtonBox::StandardButton confirm) {
        ASSERT_TRUE(tap(button));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        ASSERT_TRUE(nameFile(dialog, path, confirm));
        ASSERT_FALSE(dialog->isVisible());
        activateMainWindow();
    }

    // "Import course" with the file chosen in its dialog.
    void importFile(const QString &path) {
        chooseFile(page().Import, page().ImportDialog, path, QDialogButtonBox::Open);
    }

    // At the start of the test's day: the import and the operations after it read one clock.
    void importExample() {
        tickAt(at("08:00:00"));
        importFile(IofExample(QStringLiteral("CourseData_Relay_Step2.xml")));
    }
};

TEST_F(Checklist, WorkedDownWithTheStationItShowsWhatTheJournalKept) {
    openPage();
    EXPECT_EQ(page().Count->text(), QStringLiteral("No course imported"));
    importExample();
    EXPECT_EQ(page().Message->text(), QStringLiteral("5 controls, 1 start, 1 finish from Example event, 3 courses"));
    EXPECT_EQ(EventCourses(services->database()).courses().size(), 3u) << "the courses kept for the verdicts";
    EXPECT_EQ(page().Count->text(), QStringLiteral("0 of 8 programmed, 0 failed"));
    EXPECT_EQ(page().EventName->text(), QStringLiteral("Example event"));
    EXPECT_EQ(page().EventDate->text(), QStringLiteral("2011-07-30"));

    // A control: its number goes to UNedit and the focus to "Control"; the card is written.
    tapRow(QStringLiteral("Control 32"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->HardwareSetupPage);
    EXPECT_EQ(form->UNedit->text(), QStringLiteral("32"));
    EXPECT_TRUE(form->SAcont->hasFocus());
    programAt(at("10:20:30"), form->SAcont);
    ASSERT_TRUE(countdownVisible());
    countdownRunsOut(at("10:20:35"));

    // The start, with no card on the station: the try fails.
    openPage();
    tapRow(QStringLiteral("Start"));
    EXPECT_TRUE(form->SAstart->hasFocus());
    station().removeCard();
    programAt(at("10:21:00"), form->SAstart);
    EXPECT_FALSE(countdownVisible());

    openPage();
    EXPECT_EQ(page().Count->text(), QStringLiteral("1 of 8 programmed, 1 failed"));
    EXPECT_TRUE(stateOf(QStringLiteral("Control 32")).startsWith(QStringLiteral("programmed at ")));
    EXPECT_TRUE(stateOf(QStringLiteral("Control 32")).endsWith(QStringLiteral(", clock set for 10:20:34")));
    EXPECT_EQ(stateOf(QStringLiteral("Start")), QStringLiteral("last try failed: no card on the station"));
    EXPECT_EQ(stateOf(QStringLiteral("Control 31")), QStringLiteral("not yet programmed"));

    // The start again, with the card back: programmed, no longer failed.
    tapRow(QStringLiteral("Start"));
    station().layCard();
    programAt(at("10:22:00"), form->SAstart);
    countdownRunsOut(at("10:22:05"));
    openPage();
    EXPECT_EQ(page().Count->text(), QStringLiteral("2 of 8 programmed, 0 failed"));
    EXPECT_TRUE(stateOf(QStringLiteral("Start")).endsWith(QStringLiteral("clock set for 10:22:04")));

    // The list and its states are there after a restart.
    restartMainWindow();
    showAndLayOut();
    openPage();
    EXPECT_EQ(page().Count->text(), QStringLiteral("2 of 8 programmed, 0 failed"));

    const QString csvPath = dataDir.filePath(QStringLiteral("stations.csv"));
    chooseFile(page().Export, page().ExportDialog, csvPath, QDialogButtonBox::Save);
    EXPECT_EQ(page().Message->text(), QStringLiteral("Stations exported to %1").arg(QDir::toNativeSeparators(csvPath)));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Role,Number,State,Time,Target,Reason,PC clock synchronized,PC clock error ms,"
                        "Set before PC clock moved\r");
    EXPECT_EQ(lines[1], "Clearing,,Not programmed,,,,,,\r");
    EXPECT_TRUE(lines[2].startsWith("Start,,Programmed,")) << lines[2].constData();
    EXPECT_TRUE(lines[2].contains(",10:22:04,,")) << lines[2].constData();
}

TEST_F(Checklist, ImportingAnotherFileAsksAndReplacesTheList) {
    openPage();
    importExample();
    tapRow(QStringLiteral("Control 33"));
    programAt(at("10:20:30"), form->SAcont);
    countdownRunsOut(at("10:20:35"));
    openPage();

    importFile(EventDataFile(QStringLiteral("units-and-codes.xml")));
    ASSERT_TRUE(form->Question->isAsking());
    EXPECT_EQ(form->Question->text(),
              QStringLiteral("Replace the 8 stations of Example event with those of units-and-codes.xml?"));
    ASSERT_TRUE(tap(form->Question->noButton()));
    EXPECT_EQ(page().Count->text(), QStringLiteral("1 of 8 programmed, 0 failed"));

    importFile(EventDataFile(QStringLiteral("not-xml.xml")));
    EXPECT_FALSE(form->Question->isAsking()) << "a file that cannot be used asks nothing";
    EXPECT_TRUE(page().Message->text().startsWith(QStringLiteral("not-xml.xml cannot be imported: not XML")));

    importFile(EventDataFile(QStringLiteral("units-and-codes.xml")));
    ASSERT_TRUE(tap(form->Question->yesButton()));
    EXPECT_EQ(page().Count->text(), QStringLiteral("0 of 15 programmed, 0 failed")) << "programmed before the import";
    EXPECT_EQ(stateOf(QStringLiteral("Control 300")),
              QStringLiteral("cannot be programmed: code 300 does not fit: stations take codes up to 255"));

    // An unusable station's row tells why and stays on the page.
    tapRow(QStringLiteral("Control 300"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->EVchecklist);
    EXPECT_TRUE(page().Message->text().startsWith(QStringLiteral("Control 300 cannot be programmed")));

    ASSERT_TRUE(tap(page().AddClearing));
    EXPECT_EQ(page().Count->text(), QStringLiteral("0 of 16 programmed, 0 failed"));
}

TEST_F(Checklist, TheEventNameAndDateAreKept) {
    openPage();
    ASSERT_TRUE(typeOver(page().EventName, QStringLiteral("Club night")));
    ASSERT_TRUE(typeOver(page().EventDate, QStringLiteral("20260508")));
    // Leaving the page ends the typing (the window's key preview takes Enter).
    ASSERT_TRUE(tap(page().Return));
    restartMainWindow();
    showAndLayOut();
    openPage();
    EXPECT_EQ(page().EventName->text(), QStringLiteral("Club night"));
    EXPECT_EQ(page().stations().event().date, QDate(2026, 5, 8));
}

// Years of history before the import are not read: the search goes from the newest record back, a page
// at a time, and ends at the first one older than the import.
TEST(ChecklistJournal, ReadsTheProgrammingSinceTheImportOnly) {
    TemporaryJournal kept;
    const QDateTime imported(QDate(2026, 5, 2), QTime(8, 0));
    const auto keep = [&](Operation operation, const QDateTime &at) {
        OperationOutcome outcome;
        outcome.operation = operation;
        outcome.started = at;
        ASSERT_TRUE(kept.journal->record(outcome));
    };
    for (int i = 0; i < 300; ++i) {
        keep(Operation::SetUnit, imported.addSecs(-3600 + i));
        keep(Operation::CardCheck, imported.addSecs(-3600 + i));
    }
    // More than a page of programming after the import, between other operations.
    for (int i = 0; i < 1200; ++i)
        keep(i % 2 ? Operation::SetUnit : Operation::CardCheck, imported.addSecs(i));

    const std::vector<OperationRecord> since = ProgrammingSince(*kept.journal, imported);
    ASSERT_EQ(since.size(), 600u);
    EXPECT_EQ(since.front().started, imported.addSecs(1199));
    EXPECT_EQ(since.back().started, imported.addSecs(1));
    EXPECT_TRUE(std::all_of(since.begin(), since.end(), [&](const OperationRecord &r) {
        return r.operation == OperationName(Operation::SetUnit) && r.started >= imported;
    }));
    EXPECT_EQ(ProgrammingSince(*kept.journal, QDateTime()).size(), 900u);
}

// The way to the checklist lies in the tab strip's free end: it covers neither the tab nor any control of
// the page, at the design size and maximized.
class ChecklistButtonAtSize : public WindowFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(ChecklistButtonAtSize, CoversNothing) {
    showAndLayOut();
    if (form->size() != GetParam()) {
        form->setFixedSize(GetParam());
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->Timer1->isActive(); }, 1000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Timer1->isActive(); }, 2000));
    }
    const auto place = [this](const QWidget *w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
    const QRect button = place(form->EVopen);
    ASSERT_TRUE(form->EVopen->isVisible());
    QTabBar *tabs = form->PageControl1->tabBar();
    EXPECT_GE(button.height(), 40) << "big enough for a finger";
    // The one tab spans the strip with its caption in the middle, which stays in sight.
    const QRect tab(tabs->mapTo(form.get(), tabs->tabRect(0).topLeft()), tabs->tabRect(0).size());
    const int caption = tabs->fontMetrics().horizontalAdvance(tabs->tabText(0));
    EXPECT_LT(button.right(), tab.right());
    EXPECT_GT(button.top(), tab.top());
    EXPECT_LT(button.bottom(), tab.bottom());
    EXPECT_GT(button.left(), tab.center().x() + caption / 2);
    for (const QWidget *w : form->HardwareSetupPage->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && w->isVisibleTo(form.get())) {
            EXPECT_FALSE(button.intersects(place(w))) << w->objectName().toStdString();
        }
    }
    ASSERT_TRUE(showAdvancedSettings(*form));
    ASSERT_TRUE(tap(form->ERopen));
    EXPECT_FALSE(form->EVopen->isVisible()) << "on the Hardware Setup page only";
}

INSTANTIATE_TEST_SUITE_P(DesignAndMaximized, ChecklistButtonAtSize,
                         ::testing::Values(QSize(994, 572), QSize(1024, 600), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
