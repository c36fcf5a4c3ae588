// The way to the reader page and back, its settings panel, and the reader's single-connection rule.
#include "support/WindowFixture.h"

#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "device/StationSession.h"

#include <QLineEdit>
#include <QTimer>

using ReaderPage = WindowFixture;

TEST_F(ReaderPage, ExternalReaderPanelOpensThePageAndReturnGoesBack) {
    showAndLayOut();
    PageControl *pages = form->PageControl1;
    form->ERopen->click();
    EXPECT_EQ(pages->currentWidget(), form->ExternalReaderPage);
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(form->ExternalReaderPage)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(form->HardwareSetupPage))); // left only through Return
    EXPECT_TRUE(form->ERshow->isVisible());
    EXPECT_FALSE(form->ERsettings->isVisible());

    form->ERreturn->click();
    EXPECT_EQ(pages->currentWidget(), form->HardwareSetupPage);
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(form->HardwareSetupPage)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(form->ExternalReaderPage)));
}

TEST_F(ReaderPage, HideStartsTheReaderShowSettingsAndReturnStopIt) {
    showAndLayOut();
    form->ERopen->click();
    form->ERshow->click();
    EXPECT_TRUE(form->ERsettings->isVisible());
    EXPECT_FALSE(form->ERshow->isVisible());
    EXPECT_FALSE(form->ERtimer->isActive());

    form->ERhide->click();
    EXPECT_FALSE(form->ERsettings->isVisible());
    EXPECT_TRUE(form->ERshow->isVisible());
    EXPECT_TRUE(form->ERtimer->isActive());
    EXPECT_EQ(form->ERtimer->interval(), 1000);

    form->ERreturn->click();
    EXPECT_FALSE(form->ERtimer->isActive());
    form->ERopen->click();
    EXPECT_TRUE(form->ERsettings->isVisible()); // as "Show settings" left it
    EXPECT_FALSE(form->ERshow->isVisible());
}

TEST_F(ReaderPage, TickWhileAnotherOperationHoldsTheStationOnlyReArms) {
    StationSession other(form->station());
    ASSERT_TRUE(other.active());
    form->ERtimerTimer(form->ERtimer);
    EXPECT_TRUE(form->ERtimer->isActive());
    EXPECT_EQ(form->ERstatus->Caption(), QString());
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
    EXPECT_EQ(form->LastCard, QString());
}
