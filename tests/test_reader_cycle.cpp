// Reader cycles against the simulated station, posting to a real HTTP server on 127.0.0.1.
#include "support/ReaderFixture.h"
#include "support/Tap.h"
#include "support/TypeCharacters.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "widgets/StringGrid.h"
#include "operations/ReaderCycle.h"
#include "reader/ResultPoster.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>

namespace {
// In each cell the first two hex digits are the station and the other six the time: 1F100512 shows
// as 31 at 10:05:12. F1, F2 and F0 show as Start, NumWrite and Finish. The zero cell gives no row,
// so five cells make four rows.
const std::vector<std::string> FivePunches = {"F1100000", "1F100512", "00000000", "F2095959", "F0102000"};

// Starts at row 1, leaving row 0 out. A blank row comes back as a single space, which is what the
// expectations below use for an empty one.
QStringList gridRows(const StringGrid &grid, int rows) {
    QStringList list;
    for (int row = 1; row <= rows; ++row)
        list << grid.Cells(0, row) + QLatin1Char(' ') + grid.Cells(1, row);
    return list;
}
} // namespace

using ReaderCycleOnScreen = ReaderCycleFixture;

TEST_F(ReaderCycleOnScreen, NumberTypedOnTheKeypadAndPunchesArePosted) {
    master->layCard(CompetitorCard("00100000", "00000000", "09000000", FivePunches));
    QColor colourWhileWaiting;
    QWidget *focusWhileWaiting = nullptr;
    int handlesWhileWaiting = 0;
    // This card carries no number, so the cycle waits for one to be typed. The callback has to be
    // in place before runCycle(), which goes on only when a number is confirmed; what it sees is
    // kept in locals, to be compared with the state after the cycle.
    whenWaiting([&] {
        colourWhileWaiting = form->ERnumber->palette().color(QPalette::Base);
        focusWhileWaiting = QApplication::focusWidget();
        handlesWhileWaiting = master->openHandles();
        EXPECT_TRUE(tapKeys(form->TouchKeyboard2, {"4", "2", "Enter"}));
    });
    runCycle();

    EXPECT_EQ(colourWhileWaiting, FormStyle::MoneyGreen);
    EXPECT_EQ(focusWhileWaiting, form->ERnumber);
    EXPECT_EQ(handlesWhileWaiting, 1);
    EXPECT_EQ(gridRows(*form->ERsg, 5),
              QStringList({"Start 10:00:00", "31 10:05:12", "NumWrite 09:59:59", "Finish 10:20:00", " "}));
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(lastBody(), "Login=club&Password=&Number=42&Start=10:00:00&31=10:05:12&NumWrite=09:59:59"
                          "&Finish=10:20:00&MD5=0132744956ec54a4f473b187a2721019");
    EXPECT_TRUE(digestMatches(lastBody()));

    // One read per cell (01, 03, 04, 05-09), nothing written, no beep, the connection closed.
    EXPECT_EQ(master->stats().exchanges, 8);
    EXPECT_TRUE(master->writtenCells().empty());
    EXPECT_EQ(master->stats().beeps, 0);
    EXPECT_EQ(master->openHandles(), 0);
    EXPECT_EQ(form->ERnumber->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(form->ERnumber->text(), QString());
    EXPECT_EQ(form->ERnumY->text(), QString());
    EXPECT_EQ(form->ERstatus->Caption(), "Waiting for card");
    // The text joins cells 1 and 3 of the card, and a card that gives the same text again is not
    // read a second time.
    EXPECT_EQ(form->readerCycle().LastCard(), "00100000/00000000");
    EXPECT_TRUE(form->ERtimer->isActive());
}

TEST_F(ReaderCycleOnScreen, EnterConfirmsOnlyInTheNumberField) {
    editSettings([&] { tick(form->ERnumFC, false); });
    form->ERtimer->stop(); // the test runs the cycles itself
    master->layCard(CompetitorCard("00110000", "913D0000", "05000000", {"F3080000"}));
    // The first Return is pressed with the focus in the browser and must leave ERnumY empty. Only
    // the second, after a tap on the number field, confirms the 7 and lets the cycle go on.
    whenWaiting([&] {
        EXPECT_TRUE(typeInto(form->ERnumber, QStringLiteral("7")));
        EXPECT_TRUE(tap(form->CppWebBrowser1));
        EXPECT_EQ(QApplication::focusWidget(), form->CppWebBrowser1);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(form->ERnumY->text(), QString());
        EXPECT_TRUE(tap(form->ERnumber));
        pressKey(Qt::Key_Return);
    });
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    // The number on the card is not taken when the box is cleared (cell 3 is read: it tells the card).
    EXPECT_EQ(lastBody(), "Login=club&Password=&Number=7&243=08:00:00&MD5=b915391c8b359b6c4a785a4f3c6d0cf4");
    // Cells 1, 3, 4 and 5: the 05 in cell 4 makes cell 5 the last one read.
    EXPECT_EQ(master->stats().exchanges, 4);
}

TEST_F(ReaderCycleOnScreen, SettingsWithFormCharactersGoOutRaw) {
    editSettings([&] {
        EXPECT_TRUE(typeInto(form->ERlogin, QStringLiteral("a&b=c")));
        EXPECT_TRUE(typeCharactersInto(form->ERpassword, QStringLiteral("+% é😀")));
    });
    // Checked before the cycle, so that a character lost in typing is not mistaken for one lost in
    // the conversion.
    ASSERT_EQ(form->ERpassword->text(), QStringLiteral("+% é😀"));
    form->ERtimer->stop(); // the test runs the cycles itself
    master->layCard(CompetitorCard("00120000", "11000000", "05000000", {"F0110000"}));
    runCycle();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(lastBody(), QByteArray("Login=a&b=c&Password=+% \xE9?&Number=17&Finish=11:00:00"
                                     "&MD5=e6b1fc3f8bd4fc307dd9ecf4b8e1aa06"));
}

TEST_F(ReaderCycleOnScreen, CardLeftOnTheStationIsPostedOnceAndAgainWhenPutBack) {
    const sim::Card card = CompetitorCard("00130000", "05000000", "06000000", {"F1100000", "1F100512"});
    master->layCard(card);
    // The first cycle reads and posts the card; the other two find it unchanged and leave it
    // alone.
    for (int i = 0; i < 3; ++i)
        runCycle();
    ASSERT_TRUE(waitForRequests(1));
    // Gives a second, unwanted post time to arrive before the requests are counted.
    QTest::qWait(100);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(gridRows(*form->ERsg, 2), QStringList({"Start 10:00:00", "31 10:05:12"}));

    master->removeCard();
    EXPECT_TRUE(typeInto(form->ERnumber, QStringLiteral("99")));
    runCycle();
    // G is not a hexadecimal digit, so this marker cannot equal the cells of a real card. After a
    // cycle without a card, even the same card therefore counts as new.
    EXPECT_EQ(form->readerCycle().LastCard(), "GGGGGGGG");
    EXPECT_EQ(form->ERnumber->text(), QString());
    EXPECT_EQ(gridRows(*form->ERsg, 2), QStringList({"Start 10:00:00", "31 10:05:12"})); // untouched

    master->layCard(card);
    runCycle();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(server.requests()[1].body, server.requests()[0].body);
}

// The fault moves to a later cell from case to case, and the grid shows how far the cycle got. At
// cell 3 the previous punches still stand, at cell 4 the grid is already cleared, and at cells 6
// and 7 the punches read before the fault are shown.
TEST_F(ReaderCycleOnScreen, FailedReadIsRetriedAtTheNextTick) {
    struct Case {
        const char *what;
        int cell;
        sim::Fault fault;
        QStringList grid; // rows 1 and 2 after the failed cycle
    };
    const Case cases[] = {
        {"number cell", 3, sim::Fault::NoReply, {"Start 10:00:00", "31 10:05:12"}}, // the last card's punches
        {"index cell", 4, sim::Fault::ShortReply, {" ", " "}},
        {"punch cell", 6, sim::Fault::WrongEcho, {"Finish 12:00:00", " "}},
        {"last punch cell", 7, sim::Fault::NoReply, {"Finish 12:00:00", "31 12:00:00"}},
    };
    master->layCard(CompetitorCard("00150000", "01000000", "06000000", {"F1100000", "1F100512"}));
    runCycle();
    // Waits for the server's answer, so that the first card's post is over when the first case
    // expects none under way.
    ASSERT_TRUE(waitForPage(QStringLiteral("Result stored")));

    int writeTime = 0x16;
    QString lastRead = QStringLiteral("00150000/01000000");
    for (const Case &c : cases) {
        // std::to_string() writes decimal, so 0x16 becomes "22" and the four cards get 00220000 to
        // 00250000 in cell 1. Each differs from the one before, so every case starts with a new
        // card.
        const std::string cell1 = "00" + std::to_string(writeTime++) + "0000";
        master->layCard(CompetitorCard(cell1, "02000000", "07000000", {"F0120000", "1F120000", "F0130000"}));
        // The last argument limits the fault to one use, so the second cycle of the case reads the
        // same cell normally.
        master->setFault(c.fault, c.cell, 1);
        runCycle();
        EXPECT_EQ(gridRows(*form->ERsg, 2), c.grid) << c.what;
        EXPECT_EQ(form->ERstatus->Caption(), "Read failed, retrying") << c.what;
        EXPECT_LE(QFontMetrics(form->ERstatus->font()).horizontalAdvance(form->ERstatus->Caption()),
                  form->ERstatus->contentsRect().width())
            << c.what;
        EXPECT_EQ(form->readerCycle().LastCard(), lastRead) << c.what; // not taken as read
        EXPECT_EQ(form->services().poster().postsUnderWay(), 0) << c.what;
        EXPECT_EQ(master->openHandles(), 0) << c.what;
        EXPECT_TRUE(form->ERtimer->isActive()) << c.what;
        EXPECT_EQ(form->ERreaderState->text(), "The last card was not read whole: lay it on the station again")
            << c.what;

        // Still on the station, the fault gone: the next tick reads it whole and posts it.
        runCycle();
        lastRead = QString::fromStdString(cell1) + QStringLiteral("/02000000");
        EXPECT_EQ(form->ERreaderState->text(), "Reader running: cards are read as they come") << c.what;
        EXPECT_EQ(form->readerCycle().LastCard(), lastRead) << c.what;
        EXPECT_EQ(form->ERstatus->Caption(), "Waiting for card") << c.what;
        EXPECT_EQ(gridRows(*form->ERsg, 3),
                  QStringList({"Finish 12:00:00", "31 12:00:00", "Finish 13:00:00"}))
            << c.what;
        // The case's position in the array plus 2: one request for the card before the loop and
        // one for this case, so the first case waits for two. The subtraction needs the loop
        // variable to be a reference into the array.
        ASSERT_TRUE(waitForRequests(&c - cases + 2)) << c.what;
        EXPECT_TRUE(lastBody().startsWith("Login=club&Password=&Number=2&Finish=12:00:00&31=12:00:00"
                                          "&Finish=13:00:00&MD5="))
            << c.what;
        // Lets this post finish; otherwise the next case could find it still under way and fail
        // its check for none.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->services().poster().postsUnderWay() == 0; }, 5000))
            << c.what;
    }
    QTest::qWait(100);
    EXPECT_EQ(server.requests().size(), std::size(cases) + 1);
}

TEST_F(ReaderCycleOnScreen, CardTakenAwayWhileReadIsReadWhenPutBack) {
    const sim::Card card =
        CompetitorCard("00170000", "04000000", "07000000", {"F1100000", "1F100512", "F0110000"});
    master->layCard(card);
    master->removeCardAfter(4); // cells 01, 03, 04 and 05 are read, then the card is gone
    runCycle();
    EXPECT_EQ(form->ERstatus->Caption(), "Read failed, retrying");
    EXPECT_NE(form->readerCycle().LastCard(), "00170000/04000000");

    // With the card gone, this cycle replaces the last card by the marker, so the card is read
    // afresh when it is put back.
    runCycle();
    EXPECT_EQ(form->readerCycle().LastCard(), "GGGGGGGG");
    EXPECT_EQ(form->ERstatus->Caption(), "Waiting for card");

    master->layCard(card);
    runCycle();
    EXPECT_EQ(form->readerCycle().LastCard(), "00170000/04000000");
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(lastBody().startsWith("Login=club&Password=&Number=4&Start=10:00:00&31=10:05:12"
                                      "&Finish=11:00:00&MD5="));
    QTest::qWait(100);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ReaderCycleOnScreen, NoStationMeansNoCard) {
    struct Case {
        const char *what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"station cannot be opened", [&] { master->setOpenFails(true); }},
        {"no station plugged in", [&] { bus().detach(*master); }},
    };
    // The cases add up: the station still refuses to open when the second one takes it off the
    // bus. The 99 is typed anew each time because each cycle clears it.
    for (const Case &c : cases) {
        c.setUp();
        EXPECT_TRUE(typeInto(form->ERnumber, QStringLiteral("99")));
        runCycle();
        EXPECT_EQ(form->readerCycle().LastCard(), "GGGGGGGG") << c.what;
        EXPECT_EQ(form->ERnumber->text(), QString()) << c.what;
        EXPECT_EQ(form->ERstatus->Caption(), "Waiting for card") << c.what;
        EXPECT_TRUE(form->ERtimer->isActive()) << c.what;
    }
    QTest::qWait(100);
    // Counts connections and not requests, so even one that never carried a full request would
    // show.
    EXPECT_EQ(server.connectionsAccepted(), 0);
}

TEST_F(ReaderCycleOnScreen, HideArmsTheReaderAndItsTickReadsTheCard) {
    master->layCard(CompetitorCard("00200000", "03000000", "05000000", {"F1100000"}));
    startReader();
    // No runCycle() here: the reader's own timer has to start the cycle, so the wait is given a
    // longer limit.
    ASSERT_TRUE(waitForRequests(1, 4000));
    EXPECT_TRUE(lastBody().startsWith("Login=club&Password=&Number=3&Start=10:00:00&MD5="));
    EXPECT_TRUE(form->ERtimer->isActive());
    EXPECT_TRUE(tap(form->ERshow)); // stop the reader before the window goes
}
