// The keyboard's way back: Escape leaves a page as its "Return" does, closes the number correction and
// Advanced Settings, and answers a question "no"; Enter presses the answer that has the focus.
#include "support/ReaderFixture.h"
#include "support/Tap.h"

#include "app/NumberCorrectionPanel.h"
#include "app/OperationLogPage.h"
#include "app/ResultsListPage.h"
#include "app/ResultsStatus.h"
#include "app/StationsChecklistPage.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"

#include <QTableView>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Starts each test on the main page with the Set Unit column open, whatever the reader fixture had
// opened before.
class WayBack : public ReaderCycleFixture {
protected:
    void SetUp() override {
        ReaderCycleFixture::SetUp();
        // The order matters: the reader page is reached through Advanced Settings, so its Return
        // comes first and uncovers the Close button that the next tap needs.
        ASSERT_TRUE(tap(form->ERreturn));
        ASSERT_TRUE(tap(form->SUadvClose));
    }

    QWidget *currentPage() const { return form->PageControl1->currentWidget(); }
    // The tab is found by its page and not by a fixed index. Its title is worth reading because it
    // changes to "Results" while the list is open.
    QString readerTabTitle() const {
        return form->PageControl1->tabText(form->PageControl1->indexOf(form->ExternalReaderPage));
    }
};

TEST_F(WayBack, EscapeLeavesEachPageAsItsReturnDoes) {
    // One way to open something and one way to tell that it is open; the same isOpen is asked
    // before and after Escape, so it must be false again once the page is left.
    struct Case {
        const char *page;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    // Advanced Settings is a column of the main page, not a page, so it is recognised by the Set
    // Unit column being folded to a maximum width of 1. In the reader case the && makes the second
    // tap wait for the success of the first.
    const Case cases[] = {
        {"Advanced Settings", [this] { tap(form->SUadvanc); },
         [this] { return form->SUpanel->maximumWidth() == 1; }},
        {"Operation log", [this] { tap(form->OPlog); }, [this] { return currentPage() == form->OperationLog; }},
        {"Stations checklist", [this] { tap(form->EVopen); }, [this] { return currentPage() == form->EVchecklist; }},
        {"Reader page", [this] { tap(form->SUadvanc) && tap(form->ERopen); },
         [this] { return currentPage() == form->ExternalReaderPage; }},
    };
    for (const Case &c : cases) {
        c.open();
        ASSERT_TRUE(c.isOpen()) << c.page;
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(c.isOpen()) << c.page;
        // This holds for Advanced Settings as well, since opening it never left the main page.
        EXPECT_EQ(currentPage(), form->HardwareSetupPage) << c.page;
        // One Escape takes one step back. From the reader page it leads to the main page with
        // Advanced Settings still open, and a second one closes that, so the next case starts from
        // the same state.
        if (form->SUpanel->maximumWidth() == 1)
            pressKey(Qt::Key_Escape); // the way to the reader page went through Advanced Settings
        EXPECT_NE(form->SUpanel->maximumWidth(), 1) << c.page << ": the Set Unit column is back";
    }
    // On the main page Escape does nothing: no question, no page changes.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(currentPage(), form->HardwareSetupPage);
    EXPECT_FALSE(form->Question->isAsking());
}

// Three layers lie on top of each other here: the correction, the results list and the reader
// page. Each Escape must close just the uppermost one.
TEST_F(WayBack, TheResultsListIsTitledAndEscapeClosesTheCorrectionThenTheList) {
    // Set before the cycle runs, because the request that the card causes is answered with it.
    server.setAnswer(503, "Service Unavailable", "<html><body><p>Busy</p></body></html>");
    ASSERT_TRUE(tap(form->SUadvanc));
    ASSERT_TRUE(tap(form->ERopen));
    ASSERT_TRUE(tap(form->ERshow));
    ASSERT_TRUE(tap(form->ERhide));
    master->layCard(CompetitorCard("11111111", "2A000000", "06000000", {"F1100000"}));
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(readerTabTitle(), QStringLiteral("External reader mode"));

    // The button shows up some time after the request has arrived, so the test waits for it before
    // the tap.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->ERresultsBar->openButton()->isVisible(); }, 5000));
    ASSERT_TRUE(tap(form->ERresultsBar->openButton()));
    ResultsListPage &list = *form->ERresultsList;
    EXPECT_EQ(readerTabTitle(), QStringLiteral("Results"));
    // visualRect gives coordinates of the table's viewport, and the viewport is what receives the
    // mouse, so the tap goes there and not to the table itself.
    ASSERT_TRUE(tapAt(list.table->viewport(), list.table->visualRect(list.table->model()->index(0, 0)).center()));
    ASSERT_TRUE(tap(list.correctButton));
    ASSERT_TRUE(list.correction->isVisible());

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(list.correction->isVisible());
    EXPECT_TRUE(list.isVisible());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    // The list is shown within the reader page: closing it changes the tab's title back but not
    // the current page.
    EXPECT_EQ(currentPage(), form->ExternalReaderPage);
    EXPECT_EQ(readerTabTitle(), QStringLiteral("External reader mode"));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(currentPage(), form->HardwareSetupPage);
}

// Every case starts with the focus on "no", so Enter or Space pressed at once declines; agreeing
// takes a deliberate move to "yes".
TEST_F(WayBack, EscapeAnswersAQuestionNoAndEnterPressesTheFocusedAnswer) {
    struct Case {
        const char *what;
        std::function<void()> keys;
        bool answer;
    };
    // Both Return and the number pad's Enter are tried. Backtab is the step from "no" to "yes".
    const Case cases[] = {
        {"Escape", [] { pressKey(Qt::Key_Escape); }, false},
        {"Enter on the focused no", [] { pressKey(Qt::Key_Return); }, false},
        {"Tab to yes, then Enter", [] { pressKey(Qt::Key_Backtab); pressKey(Qt::Key_Enter); }, true},
        {"Space on the focused no", [] { pressKey(Qt::Key_Space); }, false},
    };
    for (const Case &c : cases) {
        // Empty until the callback runs, so a question that was never answered is not mistaken for
        // one answered "no".
        std::optional<bool> answered;
        form->Question->ask(QStringLiteral("Go on?"), QStringLiteral("Yes"), QStringLiteral("No"),
                            [&answered](bool yes) { answered = yes; });
        ASSERT_TRUE(form->Question->noButton()->hasFocus()) << c.what;
        c.keys();
        EXPECT_EQ(answered, std::optional<bool>(c.answer)) << c.what;
        EXPECT_FALSE(form->Question->isVisible()) << c.what;
        EXPECT_EQ(currentPage(), form->HardwareSetupPage) << c.what << ": Escape went no further";
    }
}

} // namespace
