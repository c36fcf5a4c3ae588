// The question over the window: it takes the keys while it asks and gives the focus back when answered.
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Waits until the window is active, because the tests depend on which control has the focus and
// receives the keys.
class AppQuestion : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        showAndLayOut();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(AppQuestion, CoversTheWindowTakesTheKeysAndGivesTheFocusBack) {
    // Typing leaves the focus in this field, which is where it must return after each answer.
    ASSERT_TRUE(typeInto(form->NumToWrite, QStringLiteral("12")));
    std::vector<bool> answers;
    for (bool yes : {true, false}) {
        form->Question->ask(QStringLiteral("Sure?"), QStringLiteral("Yes"), QStringLiteral("No"),
                            [&answers](bool answer) { answers.push_back(answer); });
        EXPECT_EQ(form->Question->geometry(), form->rect());
        // If this key got through to the field, its text would no longer be "12".
        pressKey(Qt::Key_7);
        EXPECT_EQ(form->NumToWrite->text(), QStringLiteral("12")) << "a key reached the field behind";
        ASSERT_TRUE(tap(yes ? form->Question->yesButton() : form->Question->noButton()));
        EXPECT_FALSE(form->Question->isVisible());
        EXPECT_EQ(form->focusWidget(), form->NumToWrite);
    }
    // One entry per question, in order, shows that each callback ran exactly once with the button
    // tapped.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// The number tells which question was answered and its sign how: asking the second calls the first
// one's callback with false, giving -1, and the tap on Yes then adds 2.
TEST_F(AppQuestion, ANewQuestionAnswersTheOpenOneNo) {
    std::vector<int> answered;
    form->Question->ask(QStringLiteral("First?"), QStringLiteral("Yes"), QStringLiteral("No"),
                        [&answered](bool yes) { answered.push_back(yes ? 1 : -1); });
    form->Question->ask(QStringLiteral("Second?"), QStringLiteral("Yes"), QStringLiteral("No"),
                        [&answered](bool yes) { answered.push_back(yes ? 2 : -2); });
    EXPECT_EQ(form->Question->text(), QStringLiteral("Second?"));
    ASSERT_TRUE(tap(form->Question->yesButton()));
    EXPECT_EQ(answered, (std::vector<int>{-1, 2}));
    EXPECT_FALSE(form->Question->isAsking());
}

} // namespace
