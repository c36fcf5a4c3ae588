// The way to the reader page and back, its settings panel, and the reader's single-connection rule.
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "device/StationSession.h"
#include "operations/ReaderCycle.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using ReaderPage = WindowFixture;

TEST_F(ReaderPage, ExternalReaderPanelOpensThePageAndReturnGoesBack) {
    showAndLayOut();
    PageControl *pages = form->PageControl1;
    ASSERT_TRUE(tap(form->SUadvanc));
    ASSERT_TRUE(tap(form->ERopen));
    // Exactly one of the two pages has a visible tab at a time, and ERopen and ERreturn swap them.
    EXPECT_EQ(pages->currentWidget(), form->ExternalReaderPage);
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(form->ExternalReaderPage)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(form->HardwareSetupPage))); // left only through Return
    EXPECT_TRUE(form->ERshow->isVisible());
    EXPECT_FALSE(form->ERsettings->isVisible());

    ASSERT_TRUE(tap(form->ERreturn));
    EXPECT_EQ(pages->currentWidget(), form->HardwareSetupPage);
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(form->HardwareSetupPage)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(form->ExternalReaderPage)));
}

// The timer stands for the running reader: it is active only while the page is open with its
// settings closed. Leaving the page stops it, but the state of the settings panel survives, and
// that decides whether the reader starts on the next opening.
TEST_F(ReaderPage, HideStartsTheReaderShowSettingsAndReturnStopIt) {
    showAndLayOut();
    ASSERT_TRUE(tap(form->SUadvanc));
    ASSERT_TRUE(tap(form->ERopen));
    ASSERT_TRUE(tap(form->ERshow));
    EXPECT_TRUE(form->ERsettings->isVisible());
    EXPECT_FALSE(form->ERshow->isVisible());
    EXPECT_FALSE(form->ERtimer->isActive());
    EXPECT_EQ(form->ERreaderState->text(), "Reader stopped while the settings are open: \"Hide\" starts it");

    ASSERT_TRUE(tap(form->ERhide));
    EXPECT_FALSE(form->ERsettings->isVisible());
    EXPECT_TRUE(form->ERshow->isVisible());
    EXPECT_TRUE(form->ERtimer->isActive());
    EXPECT_EQ(form->ERtimer->interval(), 1000);

    ASSERT_TRUE(tap(form->ERreturn));
    EXPECT_FALSE(form->ERtimer->isActive());
    // Opened again, the page is as it was left: settings closed, the reader running.
    ASSERT_TRUE(tap(form->ERopen));
    EXPECT_FALSE(form->ERsettings->isVisible());
    EXPECT_TRUE(form->ERshow->isVisible());
    EXPECT_TRUE(form->ERtimer->isActive());
    // No station is plugged in here: the running reader says so.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form->ERreaderState->text() == "Reader running, but no station: plug the master station in"; },
        3000))
        << form->ERreaderState->text().toStdString();

    // Left with the settings open, it comes back with them open and the reader stopped.
    ASSERT_TRUE(tap(form->ERshow));
    ASSERT_TRUE(tap(form->ERreturn));
    EXPECT_EQ(form->ERreaderState->text(), "Reader stopped while the settings are open: \"Hide\" starts it");
    ASSERT_TRUE(tap(form->ERopen));
    EXPECT_TRUE(form->ERsettings->isVisible());
    EXPECT_FALSE(form->ERtimer->isActive());
    ASSERT_TRUE(tap(form->ERhide));
    EXPECT_TRUE(form->ERtimer->isActive());
}

TEST_F(ReaderPage, TickWhileAnotherOperationHoldsTheStationOnlyReArms) {
    // The session lives until the end of the test, so the station is taken when the tick comes.
    StationSession other(form->services().station());
    ASSERT_TRUE(other.active());
    // The handler is called directly, so the test need not wait for the interval.
    form->ERtimerTimer(form->ERtimer);
    EXPECT_TRUE(form->ERtimer->isActive());
    EXPECT_EQ(form->ERstatus->Caption(), QString());
    // The label still shows its own name as text, which means the tick wrote nothing to it; the
    // empty status and last card say the same.
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
    EXPECT_EQ(form->readerCycle().LastCard(), QString());
}

TEST_F(ReaderPage, AnHttpHostIsToldThatThePasswordTravelsUnencrypted) {
    showAndLayOut();
    // Typing goes to the field with the focus, which needs an active window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(tap(form->SUadvanc));
    ASSERT_TRUE(tap(form->ERopen));
    ASSERT_TRUE(tap(form->ERshow));
    // Taken before any host is typed, as the yardstick for each case: the warning may appear and
    // vanish, but the button must not shift.
    const QRect hide = form->ERhide->geometry();
    struct Case {
        const char *host;
        bool told;
    };
    for (const Case c : {Case{"https://results.example/k7", false}, Case{"http://results.example/k7", true},
                         Case{"HTTP://results.example/k7", true}, Case{"https://", false}}) {
        ASSERT_TRUE(typeInto(form->ERhost, QString::fromLatin1(c.host)));
        EXPECT_EQ(form->ERhostUnencrypted->isVisible(), c.told) << c.host;
        EXPECT_EQ(form->ERhide->geometry(), hide) << c.host << ": nothing below the line moves";
    }
    // The loop ended on an https address with the warning hidden, so an http one is typed again
    // before its text and tooltip are checked.
    ASSERT_TRUE(typeInto(form->ERhost, QStringLiteral("http://results.example/k7")));
    EXPECT_EQ(form->ERhostUnencrypted->text(), "http:// sends the password unencrypted: https:// protects it");
    EXPECT_TRUE(form->ERhostUnencrypted->toolTip().contains("anyone on the network can read it"));
    // With the warning showing, the button that starts the reader must still be within the
    // operator's reach.
    EXPECT_TRUE(Reachable(form->ERhide));
}
