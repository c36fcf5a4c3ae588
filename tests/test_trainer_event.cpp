// A whole event in the trainer, as an operator runs it: a new card laid on the simulated station,
// formatted and numbered in the main window, punched at Start, a control and Finish in the simulator
// window, checked in "Check Units", then read in the reader mode and posted to a local HTTP server.
#include "support/ClockFixture.h"
#include "support/ReaderHttpServer.h"

#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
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

// The trainer's two windows on the station of the bus, and a result host on 127.0.0.1. The clock stands
// still at the time the test sets.
class TrainerEvent : public ClockFixture {
protected:
    enum Role { Control = 0, Start = 1, Finish = 2 }; // PunchRole items

    void SetUp() override {
        ClockFixture::SetUp();
        ASSERT_TRUE(server.listening());
        simulator = std::make_unique<StationSimulatorWindow>(*master);
        beepLight = std::make_unique<BeepLightWatch>(*simulator->BeepLight);
        showAndLayOut();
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
        operation->click();
        EXPECT_EQ(beeps(), beepsBefore + 1) << operation->Caption().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return simulator->BeepsSeen() == beeps(); }, WaitMs));
        EXPECT_TRUE(beepLight->flashedSinceReset()) << operation->Caption().toStdString();
    }

    // Punches the card in the simulator window at a typed time.
    void punch(Role role, const QTime &time, int control = 0) {
        simulator->TypedTime->setChecked(true);
        simulator->PunchTime->setTime(time);
        simulator->PunchRole->setCurrentIndex(role);
        if (role == Control)
            simulator->ControlNumber->setValue(control);
        simulator->PunchButton->click();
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
    simulator->LayCardButton->click();
    EXPECT_EQ(simulator->StationState->text(), "Card on the station");
    EXPECT_EQ(shownCell(3), "00000000");
    tickAt(at("09:58:00"));

    // Set Card: "Format Card", then number 17.
    expectBeepAfter(form->FormatCard);
    form->NumToWrite->setText(QStringLiteral("17"));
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
    form->CopyCUgrid->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "   Start\t10:00:04\r\n31\t10:15:02\r\n   Finish\t10:42:17\r\n");

    // The reader page: the host and the club's account, the number taken from the card.
    form->SUadvanc->click();
    form->ERopen->click();
    form->ERhost->setText(server.url());
    form->ERlogin->setText(QStringLiteral("club"));
    form->ERpassword->setText(QStringLiteral("s3cret"));
    form->ERnumFC->setChecked(true);
    const int readerBeepsBefore = beeps();
    form->ERhide->click();
    ASSERT_TRUE(waitForRequest());
    form->ERshow->click();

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
    EXPECT_EQ(form->LastCard, "00095800");
    EXPECT_FALSE(form->ERtimer->isActive());
}

} // namespace
