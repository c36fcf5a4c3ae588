#include "support/WindowFixture.h"

#include "widgets/NumPad.h"
#include "widgets/PageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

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

QToolButton *keypadKey(NumPad *pad, const QString &caption) {
    return pad->findChild<QToolButton *>(QStringLiteral("NumPadKey_") + caption);
}
} // namespace

class AppKeys : public WindowFixture {
protected:
    void focus(QLineEdit *edit) {
        showAndLayOut();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        if (!edit->isVisible())
            form->PageControl1->setCurrentWidget(form->ExternalReaderPage);
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 1000));
        edit->installEventFilter(&counter);
    }
    KeyCounter counter;
};

TEST_F(AppKeys, EnterInERnumberConfirmsAndReachesNoControl) {
    focus(form->ERnumber);
    form->ERnumber->setText(QStringLiteral("17"));
    QSignalSpy returns(form->ERnumber, &QLineEdit::returnPressed);
    QTest::keyClick(form->ERnumber, Qt::Key_Return);
    EXPECT_EQ(form->ERnumY->text(), "1");
    EXPECT_EQ(counter.presses, 0);
    EXPECT_EQ(returns.count(), 0);
}

TEST_F(AppKeys, EnterElsewhereDoesNothing) {
    focus(form->NumToWrite);
    QSignalSpy returns(form->NumToWrite, &QLineEdit::returnPressed);
    QTest::keyClick(form->NumToWrite, Qt::Key_Enter);
    EXPECT_EQ(form->ERnumY->text(), "ERnumY");
    EXPECT_EQ(counter.presses, 0);
    EXPECT_EQ(returns.count(), 0);
}

TEST_F(AppKeys, LineFeedIsSwallowedAndDigitsPass) {
    focus(form->NumToWrite);
    form->NumToWrite->clear();
    QKeyEvent lineFeed(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QApplication::sendEvent(form->NumToWrite, &lineFeed);
    EXPECT_EQ(counter.presses, 0);
    QTest::keyClick(form->NumToWrite, Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(form->NumToWrite->text(), "7");
}

TEST_F(AppKeys, KeypadTypesIntoTheFocusedFieldWithoutTakingTheFocus) {
    focus(form->NumToWrite);
    form->NumToWrite->clear();
    for (const char *key : {"1", "2", "3"})
        keypadKey(form->HWkeyb, QString::fromLatin1(key))->click();
    keypadKey(form->HWkeyb, QString(QChar(0x2190)))->click();
    keypadKey(form->HWkeyb, QStringLiteral("9"))->click();
    EXPECT_EQ(form->NumToWrite->text(), "129");
    EXPECT_TRUE(form->NumToWrite->hasFocus());
}

TEST_F(AppKeys, KeypadEnterWhileERnumberHasFocusConfirms) {
    focus(form->ERnumber);
    keypadKey(form->TouchKeyboard2, QStringLiteral("4"))->click();
    keypadKey(form->TouchKeyboard2, QStringLiteral("2"))->click();
    EXPECT_NE(form->ERnumY->text(), "1");
    QTest::mouseClick(keypadKey(form->TouchKeyboard2, QStringLiteral("Enter")), Qt::LeftButton);
    EXPECT_EQ(form->ERnumber->text(), "42");
    EXPECT_EQ(form->ERnumY->text(), "1");
    EXPECT_TRUE(form->ERnumber->hasFocus());
}
