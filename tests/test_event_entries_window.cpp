// "Import entries" on the stations checklist page: a start list chosen in its file dialog, the summary
// line, the cards given to two entries listed, and a second import that asks before it replaces.
#include "support/ClockFixture.h"
#include "support/EventFiles.h"
#include "support/FieldEntry.h"
#include "support/Tap.h"

#include "app/StationsChecklistPage.h"
#include "storage/EventEntries.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

namespace {

class EntriesImport : public ClockFixture {
protected:
    StationsChecklistPage &page() { return *form->EVchecklist; }

    void openPage() {
        ASSERT_TRUE(tap(form->EVopen));
        ASSERT_EQ(form->PageControl1->currentWidget(), form->EVchecklist);
    }

    // "Import entries" with the file named in its dialog.
    void importEntries(const QString &path) {
        ASSERT_TRUE(tap(page().ImportEntries));
        ASSERT_NE(page().EntriesDialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(page().EntriesDialog));
        ASSERT_TRUE(nameFile(page().EntriesDialog, path, QDialogButtonBox::Open));
        ASSERT_FALSE(page().EntriesDialog->isVisible());
        activateMainWindow();
    }

    std::vector<QString> keptNames() {
        std::vector<QString> names;
        for (const EventEntry &entry : EventEntries(form->services().database()).entries())
            names.push_back(entry.name());
        return names;
    }
};

TEST_F(EntriesImport, TheStartListIsImportedAndASecondOneReplacesItOnlyWhenTheOperatorSaysSo) {
    openPage();
    importEntries(EventDataFile(QStringLiteral("finish-entries.xml")));
    EXPECT_FALSE(form->Question->isAsking()) << "nothing to replace yet";
    EXPECT_EQ(page().Message->text(), QStringLiteral("2 entries in 2 classes from Finish Cup"));
    EXPECT_FALSE(page().SharedCards->isVisible());
    EXPECT_EQ(keptNames(), (std::vector<QString>{QStringLiteral("Anna Berg"), QStringLiteral("Bo Dahl")}));

    importEntries(EventDataFile(QStringLiteral("finish-entries-late.xml")));
    ASSERT_TRUE(form->Question->isAsking());
    EXPECT_EQ(form->Question->text(),
              QStringLiteral("Replace the 2 entries of Finish Cup with those of finish-entries-late.xml?"));
    ASSERT_TRUE(tap(form->Question->noButton()));
    EXPECT_EQ(keptNames().size(), 2u) << "kept as they were";

    importEntries(EventDataFile(QStringLiteral("finish-entries-late.xml")));
    ASSERT_TRUE(form->Question->isAsking());
    ASSERT_TRUE(tap(form->Question->yesButton()));
    EXPECT_EQ(page().Message->text(),
              QStringLiteral("3 entries in 2 classes from Finish Cup, late entries, 1 card given to two entries"));
    EXPECT_TRUE(page().SharedCards->isVisible());
    EXPECT_EQ(page().SharedCards->text(), QStringLiteral("Cards given to two entries: 43"));
    EXPECT_EQ(keptNames(), (std::vector<QString>{QStringLiteral("Anna Berg"), QStringLiteral("Cy Ek"),
                                                 QStringLiteral("Bo Dahl")}));
}

TEST_F(EntriesImport, AFileThatIsNotAnEntryListAsksNothingAndKeepsTheEntries) {
    openPage();
    importEntries(IofExample(QStringLiteral("StartList1.xml")));
    const std::size_t kept = keptNames().size();
    ASSERT_GT(kept, 0u);
    EXPECT_TRUE(page().Message->text().endsWith(QStringLiteral("from ") +
                                                EventEntries(form->services().database()).eventName()));

    importEntries(EventDataFile(QStringLiteral("not-xml.xml")));
    EXPECT_FALSE(form->Question->isAsking()) << "a file that cannot be used asks nothing";
    EXPECT_TRUE(page().Message->text().startsWith(QStringLiteral("not-xml.xml cannot be imported: ")));
    EXPECT_EQ(keptNames().size(), kept);
}

} // namespace
