// Touch entry: the keypads type into their page's number field whichever window is active, a tap selects
// a number field's whole text, and the button panels serve the keyboard without taking a tap's focus.
#include "support/Tap.h"
#include "support/TapOnPage.h"
#include "support/WindowFixture.h"

#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The label of the delete key, passed to tapKeys in the same list as the digits. It removes the
// selected text at once, or the one digit before the cursor.
const QString Backspace(QChar(0x2190));

// A failed ASSERT in one of the void helpers below returns from that helper alone, so the test
// that called it runs on and its later checks may fail too: read the first failure of a test
// first.
class TouchEntry : public WindowFixture {
protected:
    // Call it before focus() or tabTo(): Qt reports a focus widget, and hasFocus() is true, only
    // while the window is the active one.
    void showActive() {
        showAndLayOut();
        activate(form.get());
    }
    // The window system activates a window some time after the request, so the helper waits until
    // Qt reports it; a focus check made right away could still see the old state.
    static void activate(QWidget *window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The page and column of `field` opened and the field tapped: focused, its text selected.
    void focus(QLineEdit *field) {
        ASSERT_TRUE(tapOnPage(*form, field));
        ASSERT_TRUE(field->hasFocus());
    }
    // Tab pressed until `widget` has the focus, as the keyboard moves it.
    void tabTo(QWidget *widget) {
        // The limit of 100 ends the loop when the widget cannot be reached by Tab, and the check
        // below then fails instead of the test hanging. A widget that already has the focus costs
        // no key press.
        for (int tabs = 0; QApplication::focusWidget() != widget && tabs < 100; ++tabs)
            pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
    // Each page has a keypad of its own. A field at any depth inside the reader page belongs to
    // TouchKeyboard2 and every other field to HWkeyb, so a field on a third page would need a
    // branch here.
    NumPad *keypadOf(const QLineEdit *field) const {
        return form->ExternalReaderPage->isAncestorOf(field) ? form->TouchKeyboard2 : form->HWkeyb;
    }
    // Looks the field up by object name, so the strings in the parameter lists must match those
    // names exactly; for an unknown name it returns null.
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(QString::fromLatin1(name)); }
};

// ---- The keypad never loses a tap --------------------------------------------------------------------

class KeypadWhileAnotherWindowIsActive : public TouchEntry, public ::testing::WithParamInterface<const char *> {};

// The keypad has to remember its field by itself: with another window active Qt has no focus
// widget in the form to send the keys to.
TEST_P(KeypadWhileAnotherWindowIsActive, TypesEveryTapIntoItsField) {
    showActive();
    QLineEdit *number = field(GetParam());
    focus(number); // its number selected: the keys replace it
    // It has no parent, so it is a window of its own, and it goes away with the end of the test.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(200, 100);
    other.show();
    activate(&other);
    // Both checks guard the point of the test: if the form were still active, or some widget still
    // had the focus, the digits could arrive by the ordinary way and prove nothing.
    ASSERT_FALSE(form->isActiveWindow());
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    ASSERT_TRUE(tapKeys(keypadOf(number), {"2", "0", "1"}));
    EXPECT_EQ(number->text(), "201");
    // The digits alone confirm nothing: ERnumY keeps its starting text until Enter is tapped, as
    // the reader keypad test below shows.
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
}

// The parameter itself becomes the end of the test's name. GoogleTest wants such names unique and
// made of letters, digits and underscores, which these object names are.
INSTANTIATE_TEST_SUITE_P(NumberFields, KeypadWhileAnotherWindowIsActive,
                         ::testing::Values("ERnumber", "NumToWrite", "UNedit"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(TouchEntry, ReaderKeypadEnterConfirmsWhileAnotherWindowIsActive) {
    showActive();
    // Opens the page without tapping the field, where focus() would tap it and so give the keypad
    // a last focused field.
    ASSERT_TRUE(bringIntoView(*form, form->ERnumber));
    QWidget other;
    other.show();
    activate(&other);
    // No field of the reader page has had the focus: the keypad types into ERnumber.
    QSignalSpy returns(form->ERnumber, &QLineEdit::returnPressed);
    // Enter has to come last: it confirms the number typed so far, and ERnumY changes from its
    // starting text to "1".
    ASSERT_TRUE(tapKeys(form->TouchKeyboard2, {"2", "0", "1", "Enter"}));
    EXPECT_EQ(form->ERnumber->text(), "201");
    EXPECT_EQ(form->ERnumY->text(), "1");
    EXPECT_EQ(returns.count(), 0) << "Enter reached the field";
}

TEST_F(TouchEntry, WindowStartsWithTheControlNumberFocused) {
    showActive();
    EXPECT_TRUE(form->UNedit->hasFocus());
    // Two Backspaces empty the field whether its "31" starts selected or not: either both digits
    // go one by one, or the first press removes them together and the second finds nothing.
    ASSERT_TRUE(tapKeys(form->HWkeyb, {Backspace, Backspace, "7"}));
    EXPECT_EQ(form->UNedit->text(), "7");
}

TEST_F(TouchEntry, HardwareKeypadTypesIntoTheFieldLastFocusedOnItsPage) {
    showActive();
    focus(form->NumToWrite);
    // focus() left the number selected, so one Backspace empties the field and the "1" and "2"
    // that follow are its whole text.
    ASSERT_TRUE(tapKeys(form->HWkeyb, {Backspace}));
    tabTo(form->NumberWrite); // the keyboard's focus moved on to a panel
    ASSERT_TRUE(tapKeys(form->HWkeyb, {"1", "2"}));
    EXPECT_EQ(form->NumToWrite->text(), "12");
    // UNedit had the focus when the window opened. Its untouched "31" shows that the field focused
    // last gets the digits, not the first one.
    EXPECT_EQ(form->UNedit->text(), "31");
    EXPECT_TRUE(form->NumToWrite->hasFocus());
}

// ---- A tap selects the number ------------------------------------------------------------------------

class TapIntoNumberField : public TouchEntry, public ::testing::WithParamInterface<const char *> {};

// The cursor is first put inside the number with nothing selected, so that the selection checked
// afterwards can come only from the tap.
TEST_P(TapIntoNumberField, SelectsItSoTheNextDigitsReplaceIt) {
    showActive();
    QLineEdit *number = field(GetParam());
    focus(number);
    ASSERT_TRUE(typeInto(number, QStringLiteral("31")));
    // From the end of "31", Left moves the cursor to position 1, between the two digits, and
    // leaves nothing selected.
    pressKey(Qt::Key_Left);
    ASSERT_EQ(number->cursorPosition(), 1);
    ASSERT_TRUE(number->selectedText().isEmpty());
    // The field already has the focus here, so selecting the text only when the focus arrives
    // would not pass: the tap itself must do it.
    ASSERT_TRUE(tap(number));
    EXPECT_TRUE(number->hasFocus());
    EXPECT_EQ(number->selectedText(), "31");
    // With "31" selected the result is "21"; without the selection the new digits would be mixed
    // with the old ones.
    ASSERT_TRUE(tapKeys(keypadOf(number), {"2", "1"}));
    EXPECT_EQ(number->text(), "21");
    ASSERT_TRUE(tap(number));
    pressKey(Qt::Key_5);
    EXPECT_EQ(number->text(), "5") << "the keyboard replaces it too";
}

INSTANTIATE_TEST_SUITE_P(NumberFields, TapIntoNumberField,
                         ::testing::Values("UNedit", "NumToWrite", "ERnumber", "CellToRead", "CellToWrite",
                                           "ValueToWrite"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// ---- Button panels and the keyboard ------------------------------------------------------------------

TEST_F(TouchEntry, TabReachesWriteAndSpaceOrEnterPressesIt) {
    // Walks the Tab chain from UNedit to the Write panel and keeps each stop, so that the panels
    // on the way and those that must be skipped can be checked afterwards.
    showActive();
    focus(form->UNedit);
    QSignalSpy clicks(form->NumberWrite, &ButtonPanel::clicked);
    int tabs = 0;
    std::vector<QWidget *> reached;
    while (QApplication::focusWidget() != form->NumberWrite && tabs < 100) {
        pressKey(Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
        ++tabs;
    }
    ASSERT_EQ(QApplication::focusWidget(), form->NumberWrite) << "after " << tabs << " tabs";
    // These panels have to be passed before Write. A change of the tab order that moves one of
    // them behind it fails here, with the panel's name in the message.
    for (QWidget *panel : {form->SAclear, form->SAfinish, form->SUadvanc, form->CheckU, form->CopyCUgrid})
        EXPECT_NE(std::find(reached.begin(), reached.end(), panel), reached.end()) << panel->objectName().toStdString();
    // Advanced Settings is folded to a width of 1 at the start but not hidden, so Qt would not
    // leave its widgets out of the Tab chain by itself.
    for (const QWidget *w : reached)
        EXPECT_FALSE(form->SUadvPanel->isAncestorOf(w)) << w->objectName().toStdString() << " is out of sight";
    // Moving the focus through the panels must not press one; the clicks counted below come from
    // the keys alone.
    EXPECT_EQ(clicks.count(), 0);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    // Disabled while it wrote, it has the focus back once it is done: the next key presses it again.
    EXPECT_EQ(QApplication::focusWidget(), form->NumberWrite);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2) << "the window's key preview leaves Enter to a focused panel";
}

// Qt::TabFocus lacks the click part of the focus policy, which is why a tap on a panel leaves the
// focus in the number field. The search covers panels at every depth of the page, so a newly added
// one is held to the same rule.
TEST_F(TouchEntry, EveryButtonPanelOfTheHardwareSetupPageTakesTheTabFocusButNoClickFocus) {
    for (const ButtonPanel *panel : form->HardwareSetupPage->findChildren<ButtonPanel *>())
        EXPECT_EQ(panel->focusPolicy(), Qt::TabFocus) << panel->objectName().toStdString();
}

// The panel is drawn once before and once after it gets the focus, and the same points are
// compared in both images.
TEST_F(TouchEntry, FocusedPanelShowsARing) {
    showActive();
    const QColor ring(ButtonPanel::FocusRingColor);
    const QImage unfocused = form->NumberWrite->grab().toImage();
    tabTo(form->NumberWrite);
    const QImage focused = form->NumberWrite->grab().toImage();
    const int w = focused.width(), h = focused.height();
    // The points at x = 0 and x = 2 are the first and the last column of the left side, and h - 3
    // is the innermost of the three bottom rows. With the plain colour at x = 3, checked below,
    // they fix the width at 3 pixels.
    for (const QPoint p : {QPoint(0, h / 2), QPoint(2, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0),
                           QPoint(w / 2, h - 3)}) {
        EXPECT_EQ(focused.pixelColor(p), ring) << p.x() << "," << p.y();
        EXPECT_EQ(unfocused.pixelColor(p), QColor(ButtonPanel::DefaultColor)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(focused.pixelColor(3, h / 2), QColor(ButtonPanel::DefaultColor)) << "3 pixels wide";
}

// The points lie one pixel in from each edge. For the unfocused box the test asks only that they
// differ from the ring colour, not for one fixed background.
TEST_F(TouchEntry, FocusedCheckBoxOnAPanelShowsTheSameRing) {
    showActive();
    const QColor ring(ButtonPanel::FocusRingColor);
    const QImage unfocused = form->IncNumToWrite->grab().toImage();
    tabTo(form->IncNumToWrite);
    const QImage focused = form->IncNumToWrite->grab().toImage();
    const int w = focused.width(), h = focused.height();
    for (const QPoint p : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w / 2, 1), QPoint(w / 2, h - 2)}) {
        EXPECT_EQ(focused.pixelColor(p), ring) << p.x() << "," << p.y();
        EXPECT_NE(unfocused.pixelColor(p), ring) << p.x() << "," << p.y();
    }
}

class TapOnPanel : public TouchEntry, public ::testing::WithParamInterface<const char *> {};

// The press must work, with exactly one click, and still leave the focus where it was, so that the
// keypad goes on with the same field.
TEST_P(TapOnPanel, LeavesTheFocusInTheNumberField) {
    showActive();
    focus(form->NumToWrite);
    auto *panel = form->findChild<ButtonPanel *>(QString::fromLatin1(GetParam()));
    QSignalSpy clicks(panel, &ButtonPanel::clicked);
    ASSERT_TRUE(tap(panel));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(form->NumToWrite->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Panels, TapOnPanel, ::testing::Values("SUadvanc", "NumberWrite", "CopyCUgrid"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
