#include "support/Tap.h"
#include "support/TapOnPage.h"
#include "support/WindowFixture.h"

#include "widgets/NumPad.h"
#include "widgets/PageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
// Counts the key presses that reach a control after the window's key preview.
class KeyCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};
} // namespace

class AppKeys : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        showAndLayOut();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The field's page opened and the field tapped: focused, its text selected.
    void focus(QLineEdit *edit) {
        ASSERT_TRUE(tapOnPage(*form, edit));
        ASSERT_TRUE(edit->hasFocus());
    }
    // From now on counts the key presses that reach `edit`.
    void countKeys(QLineEdit *edit) { edit->installEventFilter(&counter); }
    KeyCounter counter;
};

TEST_F(AppKeys, EnterInERnumberConfirmsAndReachesNoControl) {
    ASSERT_TRUE(bringIntoView(*form, form->ERnumber));
    ASSERT_TRUE(typeInto(form->ERnumber, QStringLiteral("17")));
    countKeys(form->ERnumber);
    QSignalSpy returns(form->ERnumber, &QLineEdit::returnPressed);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(form->ERnumY->text(), "1");
    EXPECT_EQ(counter.presses, 0);
    EXPECT_EQ(returns.count(), 0);
}

TEST_F(AppKeys, EnterElsewhereDoesNothing) {
    focus(form->NumToWrite);
    countKeys(form->NumToWrite);
    QSignalSpy returns(form->NumToWrite, &QLineEdit::returnPressed);
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
    EXPECT_EQ(counter.presses, 0);
    EXPECT_EQ(returns.count(), 0);
}

TEST_F(AppKeys, LineFeedIsSwallowedAndDigitsPass) {
    focus(form->NumToWrite); // its number selected: the next digit replaces it
    countKeys(form->NumToWrite);
    // Ctrl+J as a keyboard sends it: the key with the line feed as its text, which pressKey cannot give.
    QKeyEvent lineFeed(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QApplication::sendEvent(QApplication::focusWidget(), &lineFeed);
    EXPECT_EQ(counter.presses, 0);
    pressKey(Qt::Key_7);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(form->NumToWrite->text(), "7");
}

TEST_F(AppKeys, KeypadTypesIntoTheFocusedFieldWithoutTakingTheFocus) {
    focus(form->NumToWrite);
    ASSERT_TRUE(tapKeys(form->HWkeyb, {"1", "2", "3", QString(QChar(0x2190)), "9"}));
    EXPECT_EQ(form->NumToWrite->text(), "129");
    EXPECT_TRUE(form->NumToWrite->hasFocus());
}

TEST_F(AppKeys, KeypadEnterWhileERnumberHasFocusConfirms) {
    focus(form->ERnumber);
    ASSERT_TRUE(tapKeys(form->TouchKeyboard2, {"4", "2"}));
    EXPECT_NE(form->ERnumY->text(), "1");
    ASSERT_TRUE(tap(keypadKey(form->TouchKeyboard2, QStringLiteral("Enter"))));
    EXPECT_EQ(form->ERnumber->text(), "42");
    EXPECT_EQ(form->ERnumY->text(), "1");
    EXPECT_TRUE(form->ERnumber->hasFocus());
}
