// Touch entry: the keypads type into their page's number field whichever window is active, a tap selects
// a number field's whole text, and the button panels serve the keyboard without taking a tap's focus.
#include "support/WindowFixture.h"

#include "widgets/NumPad.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QToolButton *keypadKey(NumPad *pad, const QString &caption) {
    return pad->findChild<QToolButton *>(QStringLiteral("NumPadKey_") + caption);
}

void tapKeys(NumPad *pad, const char *keys) {
    for (const char *key = keys; *key; ++key)
        QTest::mouseClick(keypadKey(pad, QString(QChar::fromLatin1(*key))), Qt::LeftButton);
}

class TouchEntry : public WindowFixture {
protected:
    void showActive() {
        showAndLayOut();
        activate(form.get());
    }
    static void activate(QWidget *window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The page and column of `field` shown, the field focused.
    void focus(QLineEdit *field) {
        if (!field->isVisibleTo(form->HardwareSetupPage))
            form->PageControl1->setCurrentWidget(form->ExternalReaderPage);
        if (form->SUadvPanel->isAncestorOf(field))
            form->SUadvanc->click();
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
    }
    NumPad *keypadOf(const QLineEdit *field) const {
        return form->ExternalReaderPage->isAncestorOf(field) ? form->TouchKeyboard2 : form->HWkeyb;
    }
    QLineEdit *field(const char *name) const { return form->findChild<QLineEdit *>(QString::fromLatin1(name)); }
};

// ---- The keypad never loses a tap --------------------------------------------------------------------

class KeypadWhileAnotherWindowIsActive : public TouchEntry, public ::testing::WithParamInterface<const char *> {};

TEST_P(KeypadWhileAnotherWindowIsActive, TypesEveryTapIntoItsField) {
    showActive();
    QLineEdit *number = field(GetParam());
    focus(number);
    number->clear();
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(200, 100);
    other.show();
    activate(&other);
    ASSERT_FALSE(form->isActiveWindow());
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    tapKeys(keypadOf(number), "201");
    EXPECT_EQ(number->text(), "201");
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
}

INSTANTIATE_TEST_SUITE_P(NumberFields, KeypadWhileAnotherWindowIsActive,
                         ::testing::Values("ERnumber", "NumToWrite", "UNedit"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(TouchEntry, ReaderKeypadEnterConfirmsWhileAnotherWindowIsActive) {
    showActive();
    form->PageControl1->setCurrentWidget(form->ExternalReaderPage);
    QWidget other;
    other.show();
    activate(&other);
    // No field of the reader page has had the focus: the keypad types into ERnumber.
    QSignalSpy returns(form->ERnumber, &QLineEdit::returnPressed);
    tapKeys(form->TouchKeyboard2, "201");
    QTest::mouseClick(keypadKey(form->TouchKeyboard2, QStringLiteral("Enter")), Qt::LeftButton);
    EXPECT_EQ(form->ERnumber->text(), "201");
    EXPECT_EQ(form->ERnumY->text(), "1");
    EXPECT_EQ(returns.count(), 0) << "Enter reached the field";
}

TEST_F(TouchEntry, WindowStartsWithTheControlNumberFocused) {
    showActive();
    EXPECT_TRUE(form->UNedit->hasFocus());
    form->UNedit->selectAll();
    tapKeys(form->HWkeyb, "7");
    EXPECT_EQ(form->UNedit->text(), "7");
}

TEST_F(TouchEntry, HardwareKeypadTypesIntoTheFieldLastFocusedOnItsPage) {
    showActive();
    focus(form->NumToWrite);
    form->NumToWrite->clear();
    form->NumberWrite->setFocus(Qt::TabFocusReason); // the keyboard's focus moved on to a panel
    ASSERT_TRUE(form->NumberWrite->hasFocus());
    tapKeys(form->HWkeyb, "12");
    EXPECT_EQ(form->NumToWrite->text(), "12");
    EXPECT_EQ(form->UNedit->text(), "31");
    EXPECT_TRUE(form->NumToWrite->hasFocus());
}

// ---- A tap selects the number ------------------------------------------------------------------------

class TapIntoNumberField : public TouchEntry, public ::testing::WithParamInterface<const char *> {};

TEST_P(TapIntoNumberField, SelectsItSoTheNextDigitsReplaceIt) {
    showActive();
    QLineEdit *number = field(GetParam());
    focus(number);
    number->setText(QStringLiteral("31"));
    number->setCursorPosition(1);
    QTest::mouseClick(number, Qt::LeftButton, Qt::NoModifier, number->rect().center());
    EXPECT_TRUE(number->hasFocus());
    EXPECT_EQ(number->selectedText(), "31");
    tapKeys(keypadOf(number), "21");
    EXPECT_EQ(number->text(), "21");
    QTest::mouseClick(number, Qt::LeftButton, Qt::NoModifier, number->rect().center());
    QTest::keyClick(number, Qt::Key_5);
    EXPECT_EQ(number->text(), "5") << "the keyboard replaces it too";
}

INSTANTIATE_TEST_SUITE_P(NumberFields, TapIntoNumberField,
                         ::testing::Values("UNedit", "NumToWrite", "ERnumber", "CellToRead", "CellToWrite",
                                           "ValueToWrite"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// ---- Button panels and the keyboard ------------------------------------------------------------------

TEST_F(TouchEntry, TabReachesWriteAndSpacePressesIt) {
    showActive();
    focus(form->UNedit);
    QSignalSpy clicks(form->NumberWrite, &ButtonPanel::clicked);
    int tabs = 0;
    std::vector<QWidget *> reached;
    while (QApplication::focusWidget() != form->NumberWrite && tabs < 100) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
        ++tabs;
    }
    ASSERT_EQ(QApplication::focusWidget(), form->NumberWrite) << "after " << tabs << " tabs";
    for (QWidget *panel : {form->SAclear, form->SAfinish, form->SUadvanc, form->CheckU, form->CopyCUgrid})
        EXPECT_NE(std::find(reached.begin(), reached.end(), panel), reached.end()) << panel->objectName().toStdString();
    for (const QWidget *w : reached)
        EXPECT_FALSE(form->SUadvPanel->isAncestorOf(w)) << w->objectName().toStdString() << " is out of sight";
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(form->NumberWrite, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0) << "the window's key preview swallows Enter";
    QTest::keyClick(form->NumberWrite, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TouchEntry, EveryButtonPanelOfTheHardwareSetupPageTakesTheTabFocusButNoClickFocus) {
    for (const ButtonPanel *panel : form->HardwareSetupPage->findChildren<ButtonPanel *>())
        EXPECT_EQ(panel->focusPolicy(), Qt::TabFocus) << panel->objectName().toStdString();
}

TEST_F(TouchEntry, FocusedPanelShowsARing) {
    showActive();
    const QColor ring(ButtonPanel::FocusRingColor);
    const QImage unfocused = form->NumberWrite->grab().toImage();
    form->NumberWrite->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(form->NumberWrite->hasFocus());
    const QImage focused = form->NumberWrite->grab().toImage();
    const int w = focused.width(), h = focused.height();
    for (const QPoint p : {QPoint(0, h / 2), QPoint(2, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0),
                           QPoint(w / 2, h - 3)}) {
        EXPECT_EQ(focused.pixelColor(p), ring) << p.x() << "," << p.y();
        EXPECT_EQ(unfocused.pixelColor(p), QColor(ButtonPanel::DefaultColor)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(focused.pixelColor(3, h / 2), QColor(ButtonPanel::DefaultColor)) << "3 pixels wide";
}

class TapOnPanel : public TouchEntry, public ::testing::WithParamInterface<const char *> {};

TEST_P(TapOnPanel, LeavesTheFocusInTheNumberField) {
    showActive();
    focus(form->NumToWrite);
    auto *panel = form->findChild<ButtonPanel *>(QString::fromLatin1(GetParam()));
    QSignalSpy clicks(panel, &ButtonPanel::clicked);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(form->NumToWrite->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Panels, TapOnPanel, ::testing::Values("SUadvanc", "NumberWrite", "CopyCUgrid"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
