/*
 * Checks the main window's starting state, its layout in pixels and its simplest controls. Layout
 * tests show the window first and then compare widths that all derive from the page control: a
 * column is a quarter of its width less 50, rounded down, and a grid column is half of its panel
 * less 17. Set Unit and Advanced Settings share one place, and the one not in use is folded to a
 * width of 1. A size change reaches the widgets only when Timer1 has run out, so a test that
 * resizes must wait for that timer before it measures.
 */
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "widgets/FormStyle.h"
#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using AppWindow = WindowFixture;

namespace {
// Measures the font at the given size without changing the caller's copy. The space between lines
// is not part of the cell.
int cellHeight(const QFont &font, int pixelSize) {
    QFont sized(font);
    sized.setPixelSize(pixelSize);
    const QFontMetrics metrics(sized);
    return metrics.ascent() + metrics.descent();
}

// The Exit font is the largest whose cell height (ascent + descent) fits a third of the panel's height.
void ExpectExitFontCellIsAThirdOfItsPanel(const TForm1 &form) {
    const int third = form.HWreturn->height() / 3;
    const QFont font = form.HWreturn->font();
    // The two checks belong together: the size in use fits and one pixel more does not, so a font
    // that is merely small enough fails.
    EXPECT_LE(cellHeight(font, font.pixelSize()), third);
    EXPECT_GT(cellHeight(font, font.pixelSize() + 1), third);
    EXPECT_LT(font.pixelSize(), third) << "the cell is taller than the pixel size";
}
} // namespace

// The heights run from tiny to large because font metrics are rounded to whole pixels, and a size
// computed by plain proportion could be off by one at some of them.
TEST(FormStyleFonts, CellHeightFontIsTheLargestWhoseCellFits) {
    for (const int height : {8, 20, 37, 61, 90, 151, 300}) {
        const QFont font = FormStyle::fontWithCellHeight(QStringLiteral("Arial"), height);
        EXPECT_LE(cellHeight(font, font.pixelSize()), height) << height;
        EXPECT_GT(cellHeight(font, font.pixelSize() + 1), height) << height;
    }
    // No font fits a height of 0. The smallest size, 1, is expected because Qt does not accept a
    // pixel size of 0.
    EXPECT_EQ(FormStyle::fontWithCellHeight(QStringLiteral("Arial"), 0).pixelSize(), 1);
}

TEST_F(AppWindow, StartsWithTheHardwareSetupTabAndTheSetUnitColumn) {
    showAndLayOut();
    EXPECT_EQ(form->windowTitle(), "Tovra K7 manager");
    EXPECT_EQ(form->size(), QSize(994, 572));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->HardwareSetupPage);
    EXPECT_TRUE(form->PageControl1->isTabVisible(0));
    EXPECT_FALSE(form->PageControl1->isTabVisible(1));
    EXPECT_EQ(form->PageControl1->tabText(0), "Hardware Setup");
    // The folded column is one pixel wide and not hidden.
    EXPECT_EQ(form->SUadvPanel->width(), 1);
    EXPECT_EQ(form->CellCount, 64);
    // An idle Timer1 means that no layout is pending, so the sizes seen after showAndLayOut() are
    // final.
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_FALSE(form->WaitTimer->isActive());
    EXPECT_FALSE(form->ERtimer->isActive());
    EXPECT_FALSE(countdown->isVisible());
}

TEST_F(AppWindow, GridHeadersComeFromTheHiddenMemo) {
    for (StringGrid *grid : {form->CUgrid, form->ERsg}) {
        EXPECT_EQ(grid->Cells(0, 0), "Number");
        EXPECT_EQ(grid->Cells(1, 0), "Time");
        EXPECT_EQ(grid->ColCount(), 2);
        // Row 0 holds the headers, which leaves 121 rows for data.
        EXPECT_EQ(grid->RowCount(), 122);
        EXPECT_EQ(grid->Cells(0, 1), "");
    }
}

TEST_F(AppWindow, DesignSizeLayout) {
    showAndLayOut();
    // The window is 994 wide and the page control takes 10 less. Its single visible tab takes
    // another 5 less, which gives 979.
    EXPECT_EQ(form->PageControl1->width(), 984);
    EXPECT_EQ(form->PageControl1->TabWidth(), 979);
    EXPECT_EQ(form->PageControl1->tabBar()->tabRect(0).width(), 979);
    EXPECT_EQ(form->PageControl1->tabBar()->tabRect(0).height(), PageControl::TabHeight);
    // (984 - 50) / 4 is 233.5, rounded down to 233.
    for (QWidget *panel : {static_cast<QWidget *>(form->SUpanel), static_cast<QWidget *>(form->CUpanel),
                           static_cast<QWidget *>(form->ERkeys), static_cast<QWidget *>(form->HWkeys)})
        EXPECT_EQ(panel->width(), 233) << panel->objectName().toStdString();
    // Half of 233 is 116 in whole numbers, and 116 - 17 = 99. The reader's grid follows the same
    // rule from the width of its own container.
    EXPECT_EQ(form->CUgrid->DefaultColWidth(), 99);
    EXPECT_EQ(form->ERsg->DefaultColWidth(), form->ERcontrols->width() / 2 - 17);
    ExpectExitFontCellIsAThirdOfItsPanel(*form);
}

TEST_F(AppWindow, AdvancedSettingsSwapWidthsWithSetUnit) {
    showAndLayOut();
    ASSERT_TRUE(tap(form->SUadvanc));
    EXPECT_EQ(form->SUpanel->width(), 1);
    EXPECT_EQ(form->SUadvPanel->width(), 233);
    ASSERT_TRUE(tap(form->SUadvClose));
    EXPECT_EQ(form->SUpanel->width(), 233);
    EXPECT_EQ(form->SUadvPanel->width(), 1);
}

// The first column keeps its open panel across a resize: Advanced Settings takes the new width, Set Unit
// stays folded until Close swaps them again.
TEST_F(AppWindow, SizeChangeWhileAdvancedShownKeepsItOpenAtTheNewWidth) {
    showAndLayOut();
    ASSERT_TRUE(tap(form->SUadvanc));
    form->setFixedSize(1194, 700);
    // Both waits are needed, in this order. Straight after the size change the timer may not have
    // started yet, and waiting only for it to stop would pass at once, with the old layout still
    // in place.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Timer1->isActive(); }, 1000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Timer1->isActive(); }, 2000));
    // (1184 - 50) / 4 is 283.5, rounded down to 283; the grid column is then 283 / 2 - 17 = 124.
    const int w = (form->PageControl1->width() - 50) / 4;
    EXPECT_EQ(form->PageControl1->width(), 1184);
    EXPECT_EQ(w, 283);
    EXPECT_EQ(form->SUpanel->width(), 1);
    EXPECT_EQ(form->SUadvPanel->width(), w);
    EXPECT_EQ(form->PageControl1->TabWidth(), 1179);
    EXPECT_EQ(form->CUgrid->DefaultColWidth(), w / 2 - 17);
    ASSERT_TRUE(tap(form->SUadvClose));
    EXPECT_EQ(form->SUadvPanel->width(), 1);
    EXPECT_EQ(form->SUpanel->width(), w);
}

// A layout already pending keeps its deadline, so a steady stream of size changes cannot put it
// off again and again.
TEST_F(AppWindow, FurtherSizeChangeDoesNotRestartThePendingLayout) {
    showAndLayOut();
    form->FormResize(form.get());
    ASSERT_TRUE(form->Timer1->isActive());
    const int remaining = form->Timer1->remainingTime();
    // Lets the remaining time fall clearly: a restart in the second call would set it back to the
    // full interval and fail the comparison.
    QTest::qWait(40);
    form->FormResize(form.get());
    EXPECT_LT(form->Timer1->remainingTime(), remaining);
}

TEST_F(AppWindow, DesignDefaultsOfTheFields) {
    EXPECT_EQ(form->UNedit->text(), "31");
    EXPECT_EQ(form->NumToWrite->text(), "1");
    EXPECT_EQ(form->ERhost->text(), "http://");
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
    EXPECT_EQ(form->ERpassword->echoMode(), QLineEdit::Password);
    for (QCheckBox *box : {form->UNinc, form->IncNumToWrite, form->WriteNumberClear, form->ERnumFC})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    for (QLineEdit *e : {form->CellToRead, form->ValueRead, form->CellToWrite, form->ValueToWrite})
        EXPECT_TRUE(e->text().isEmpty());
    // The window is not shown in this test, so isVisible() would be false for everything;
    // isVisibleTo() asks whether the panel would appear if the window did.
    EXPECT_FALSE(form->ERsettings->isVisibleTo(form.get()));
    EXPECT_EQ(form->SAcont->Caption(), "   Control");
    EXPECT_EQ(form->SUtest->Caption(), "   Reset / Battery check");
    EXPECT_EQ(form->Clock->Caption(), "00:00:00");
}

TEST_F(AppWindow, DigitsOnlyFieldsRefuseOtherCharacters) {
    showAndLayOut();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (QLineEdit *e : {form->UNedit, form->NumToWrite}) {
        // The letter, the space and the minus are dropped one at a time while the digits around
        // them stay: "1a2 -3" becomes "123".
        ASSERT_TRUE(typeInto(e, QStringLiteral("1a2 -3")));
        EXPECT_EQ(e->text(), "123") << e->objectName().toStdString();
    }
}

TEST_F(AppWindow, ExitClosesTheWindow) {
    showAndLayOut();
    ASSERT_TRUE(tap(form->HWreturn));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->IsClosing());
}
