// A whole event in the trainer, as an operator runs it: a new card laid on the simulated station,
// formatted and numbered in the main window, punched at Start, a control and Finish in the simulator
// window, checked in "Check Units", then read in the reader mode and posted to a local HTTP server.
#include "support/ClockFixture.h"
#include "support/FieldEntry.h"
#include "support/ReaderHttpServer.h"
#include "support/SimpleCommands.h"
#include "support/Tap.h"

#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "operations/ReaderCycle.h"
#include "trainer/StationSimulatorWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

constexpr int WaitMs = 10000;

using Rows = std::vector<std::pair<QString, QString>>;

// Rows 1..count of a grid as (station, time).
Rows GridRows(const StringGrid &grid, int count) {
    Rows rows;
    for (int row = 1; row <= count; ++row)
        rows.emplace_back(grid.Cells(0, row), grid.Cells(1, row));
    return rows;
}

// Notes every time the beep light is switched on, so a flash counts however briefly it shows.
class BeepLightWatch : public QObject {
public:
    explicit BeepLightWatch(QLabel &light) : light_(light) { light_.installEventFilter(this); }
    ~BeepLightWatch() override { light_.removeEventFilter(this); }
    BeepLightWatch(const BeepLightWatch &) = delete;
    BeepLightWatch &operator=(const BeepLightWatch &) = delete;

    bool lit() const { return light_.styleSheet().contains(QLatin1String("0, 255, 0")); }
    bool flashedSinceReset() const { return flashed_; }
    void reset() { flashed_ = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &light_ && event->type() == QEvent::StyleChange && lit())
            flashed_ = true;
        return false;
    }

private:
    QLabel &light_;
    bool flashed_ = false;
};

// The trainer's two windows on the station of the bus, both shown, and a result host on 127.0.0.1. The
// clock stands still at the time the test sets.
class TrainerEvent : public ClockFixture {
protected:
    enum Role { Control = 0, Start = 1, Finish = 2 }; // PunchRole items

    void SetUp() override {
        ClockFixture::SetUp();
        ASSERT_TRUE(server.listening());
        simulator = std::make_unique<StationSimulatorWindow>(*master);
        beepLight = std::make_unique<BeepLightWatch>(*simulator->BeepLight);
        simulator->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(simulator.get()));
    }
    void TearDown() override {
        beepLight.reset();
        simulator.reset();
        ClockFixture::TearDown();
    }

    QString shownCell(int cell) const { return simulator->CellTable->item(cell, 1)->text(); }

    // Waits until the simulator window shows `value` in `cell`.
    bool cellShows(int cell, const QString &value) const {
        return QTest::qWaitFor([&] { return shownCell(cell) == value; }, WaitMs);
    }

    // Runs an operation of the main window that ends with a beep of the station, and checks that the
    // simulator window saw that beep and lit its light for it.
    void expectBeepAfter(ButtonPanel *operation) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !beepLight->lit(); }, WaitMs)) << "the light stays on";
        beepLight->reset();
        const int beepsBefore = beeps();
        ASSERT_TRUE(tap(operation));
        EXPECT_EQ(beeps(), beepsBefore + 1) << operation->Caption().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return simulator->BeepsSeen() == beeps(); }, WaitMs));
        EXPECT_TRUE(beepLight->flashedSinceReset()) << operation->Caption().toStdString();
    }

    // Punches the card in the simulator window at a typed time.
    void punch(Role role, const QTime &time, int control = 0) {
        ASSERT_TRUE(activate(simulator.get()));
        if (!simulator->TypedTime->isChecked()) {
            ASSERT_TRUE(tap(simulator->TypedTime));
        }
        ASSERT_TRUE(typeTime(simulator->PunchTime, time));
        ASSERT_TRUE(chooseItem(simulator->PunchRole, role));
        if (role == Control) {
            ASSERT_TRUE(typeOver(simulator->ControlNumber, QString::number(control)));
        }
        ASSERT_TRUE(tap(simulator->PunchButton));
    }

    bool waitForRequest() {
        return QTest::qWaitFor([&] { return !server.requests().empty(); }, WaitMs);
    }

    ReaderHttpServer server;
    std::unique_ptr<StationSimulatorWindow> simulator;
    std::unique_ptr<BeepLightWatch> beepLight;
};

TEST_F(TrainerEvent, CardFormattedNumberedPunchedCheckedAndPostedByTheReader) {
    // A new, blank card replaces the one on the station; the main window's clock shows 09:58:00.
    master->card().set(3, "12345678");
    ASSERT_TRUE(tap(simulator->LayCardButton));
    EXPECT_EQ(simulator->StationState->text(), "Card on the station");
    EXPECT_EQ(shownCell(3), "00000000");
    tickAt(at("09:58:00"));

    // Set Card: "Format Card", then number 17.
    expectBeepAfter(form->FormatCard);
    ASSERT_TRUE(activate(form.get()));
    ASSERT_TRUE(typeOver(form->NumToWrite, QStringLiteral("17")));
    expectBeepAfter(form->NumberWrite);
    EXPECT_TRUE(cellShows(1, "00095800"));
    EXPECT_TRUE(cellShows(3, "11000000"));
    EXPECT_TRUE(cellShows(4, "05000000"));
    EXPECT_EQ(shownCell(5), "00000000");
    EXPECT_EQ(form->WrNumHist->currentItem()->text(), "17");

    // The competitor runs the course.
    punch(Start, QTime(10, 0, 4));
    punch(Control, QTime(10, 15, 2), 31);
    punch(Finish, QTime(10, 42, 17));
    EXPECT_EQ(shownCell(4), "07000000");
    EXPECT_EQ(shownCell(5), "F1100004");
    EXPECT_EQ(shownCell(6), "1F101502");
    EXPECT_EQ(shownCell(7), "F0104217");

    // Check Units: the punch list, and its export.
    expectBeepAfter(form->CheckU);
    EXPECT_EQ(GridRows(*form->CUgrid, 4),
              (Rows{{"   Start", "10:00:04"}, {"31", "10:15:02"}, {"   Finish", "10:42:17"}, {"", ""}}));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(tap(form->CopyCUgrid));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "   Start\t10:00:04\r\n31\t10:15:02\r\n   Finish\t10:42:17\r\n");

    // The reader page: the host and the club's account, the number taken from the card.
    ASSERT_TRUE(activate(form.get()));
    ASSERT_TRUE(showAdvancedSettings(*form));
    ASSERT_TRUE(tap(form->ERopen));
    ASSERT_TRUE(tap(form->ERshow));
    ASSERT_TRUE(typeOver(form->ERhost, server.url()));
    ASSERT_TRUE(typeOver(form->ERlogin, QStringLiteral("club")));
    ASSERT_TRUE(typeOver(form->ERpassword, QStringLiteral("s3cret")));
    if (!form->ERnumFC->isChecked()) {
        ASSERT_TRUE(tap(form->ERnumFC));
    }
    const int readerBeepsBefore = beeps();
    ASSERT_TRUE(tap(form->ERhide));
    ASSERT_TRUE(waitForRequest());
    ASSERT_TRUE(tap(form->ERshow));

    const QByteArray signedPart = "Login=club&Password=s3cret&Number=17"
                                  "&Start=10:00:04&31=10:15:02&Finish=10:42:17";
    const RecordedRequest &request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/result");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body,
              signedPart + "&MD5=" + QCryptographicHash::hash(signedPart, QCryptographicHash::Md5).toHex());
    EXPECT_EQ(GridRows(*form->ERsg, 4),
              (Rows{{"Start", "10:00:04"}, {"31", "10:15:02"}, {"Finish", "10:42:17"}, {"", ""}}));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return form->CppWebBrowser1->toPlainText().contains(QLatin1String("Result stored")); },
        WaitMs));

    // The reader only reads: the card keeps its cells, and the station does not beep.
    EXPECT_EQ(beeps(), readerBeepsBefore);
    EXPECT_EQ(shownCell(3), "11000000");
    EXPECT_EQ(shownCell(4), "07000000");
    EXPECT_EQ(form->readerCycle().LastCard(), "00095800/11000000");
    EXPECT_FALSE(form->ERtimer->isActive());
}

} // namespace
