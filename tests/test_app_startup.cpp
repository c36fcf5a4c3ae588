// The first frame waits for nothing it does not show: the local database, its journals and the first
// look for the station start once it is on the screen, and whatever needs them earlier opens them first.
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "storage/KeptSettings.h"
#include "storage/OperationJournal.h"
#include "widgets/StationIndicator.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

const QString KeptHost = QStringLiteral("http://results.example.org/k7");

// What the window held when its first frame was painted.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(TForm1 &form) : form_(form) { form.installEventFilter(this); }
    std::optional<bool> storageOpen;
    std::optional<bool> stationChecked;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !storageOpen) {
            storageOpen = form_.services().isOpen();
            stationChecked = form_.OPstation->present().has_value();
        }
        return false;
    }

private:
    TForm1 &form_;
};

// What the window held when a tap first reached `target`: whether the database was open and
// whether the first frame had been painted.
class FirstInput : public QObject {
public:
    FirstInput(TForm1 &form, QWidget &target, const FirstFrame &frame) : form_(form), frame_(frame) {
        target.installEventFilter(this);
    }
    std::optional<bool> storageOpen;
    bool afterTheFirstFrame = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress && !storageOpen) {
            storageOpen = form_.services().isOpen();
            afterTheFirstFrame = frame_.storageOpen.has_value();
        }
        return false;
    }

private:
    TForm1 &form_;
    const FirstFrame &frame_;
};

} // namespace

class AppStartup : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // An earlier run kept the reader's host.
        ASSERT_TRUE(KeptSettings(form->services().database()).setValue(QStringLiteral("reader/host"), KeptHost));
    }
};

TEST_F(AppStartup, TheDatabaseAndTheStationWaitForTheFirstFrame) {
    makeMainWindow();
    FirstFrame first(*form);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.storageOpen.has_value(); }, 2000));
    EXPECT_FALSE(*first.storageOpen);
    EXPECT_FALSE(*first.stationChecked);
    // Then, with no input, the kept settings arrive and the station is looked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->services().isOpen(); }, 2000));
    EXPECT_EQ(form->ERhost->text(), KeptHost);
    EXPECT_EQ(form->OperationLog, nullptr) << "a page nobody opened is not built";
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->OPstation->present().has_value(); }, 3000));
}

TEST_F(AppStartup, InputBeforeTheFirstFrameFindsTheDatabaseOpen) {
    makeMainWindow();
    ASSERT_FALSE(form->services().isOpen());
    FirstFrame frame(*form);
    FirstInput input(*form, *form->UNedit, frame);
    const QString number = form->UNedit->text();
    // A tap on the window shown but not yet painted.
    form->show();
    ASSERT_TRUE(tap(form->UNedit));
    ASSERT_TRUE(input.storageOpen.has_value()) << "the tap did not reach the field";
    ASSERT_FALSE(input.afterTheFirstFrame) << "the first frame came before the tap";
    EXPECT_TRUE(*input.storageOpen);
    EXPECT_EQ(form->ERhost->text(), KeptHost);
    // The tap itself goes on to the field: it selects the number, as a tap on a number field does; a key
    // typed then takes its place.
    EXPECT_EQ(form->UNedit->selectedText(), number);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    pressKey(Qt::Key_5);
    EXPECT_EQ(form->UNedit->text(), QStringLiteral("5"));
}

TEST_F(AppStartup, AnOutcomeBeforeTheFirstFrameIsJournaled) {
    makeMainWindow();
    // The beep with no station: a failed operation, reported and kept. Its button is clicked, not tapped:
    // a tap is input, which opens the database before the operation starts, and the outcome's own way to
    // the journal is what this tests.
    form->SpeedButton24->click();
    ASSERT_TRUE(form->services().isOpen());
    const auto records = form->services().journalInUse()->records();
    EXPECT_EQ(records.size(), 1u);
}
