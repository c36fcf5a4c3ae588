#include "support/WindowFixture.h"

#include "app/PageControl.h"
#include "app/Panel.h"
#include "app/StringGrid.h"

#include <QTabBar>

using AppWindow = WindowFixture;

TEST_F(AppWindow, StartsWithOnlyHardwareSetupTab) {
    showAndLayOut();
    EXPECT_EQ(form->windowTitle(), "Tovra K7 manager");
    EXPECT_TRUE(form->PageControl1->isTabVisible(0));
    EXPECT_FALSE(form->PageControl1->isTabVisible(1));
    EXPECT_EQ(form->SUadvPanel->width(), 1);
}
