/*
 * Shows a simulated station and its card, and lets the operator act on both. The button handlers
 * change the station, the bus or the card and then call Refresh, which copies the state back into
 * the widgets. A timer calls Refresh too, so changes made outside the window also appear.
 * beepsSeen_ holds the beep count last handled; a different count starts the flash, which a
 * second, single-shot timer ends.
 */
#include "trainer/StationSimulatorWindow.h"

#include "cards/CardLayout.h"
#include "model/TimeSource.h"
#include "sim/SimStation.h"
#include "trainer/CardPunch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int PollMs = 100;
constexpr int BeepFlashMs = 1000; // outlasts the station's 500 ms beep
const QString BeepOn = QStringLiteral("background: rgb(0, 255, 0); color: black; font-weight: bold;");
const QString BeepOff = QStringLiteral("background: rgb(220, 220, 220); color: gray;");
} // namespace

StationSimulatorWindow::StationSimulatorWindow(sim::Station &station, QWidget *parent)
    : QWidget(parent, Qt::Window), station_(station) {
    setObjectName(QStringLiteral("StationSimulator"));
    setWindowTitle(QStringLiteral("Station simulator"));

    StationState = new QLabel(this);
    PlugButton = new QPushButton(this);
    connect(PlugButton, &QPushButton::clicked, this, &StationSimulatorWindow::togglePlug);
    BeepLight = new QLabel(QStringLiteral("Beep"), this);
    BeepLight->setAlignment(Qt::AlignCenter);
    BeepLight->setMinimumSize(80, 32);
    BeepLight->setStyleSheet(BeepOff);
    auto *stationRow = new QHBoxLayout;
    stationRow->addWidget(StationState, 1);
    stationRow->addWidget(BeepLight);
    stationRow->addWidget(PlugButton);

    LayCardButton = new QPushButton(QStringLiteral("Lay a new card"), this);
    connect(LayCardButton, &QPushButton::clicked, this, &StationSimulatorWindow::layCard);
    TakeCardButton = new QPushButton(QStringLiteral("Take the card off"), this);
    connect(TakeCardButton, &QPushButton::clicked, this, &StationSimulatorWindow::takeCard);
    auto *cardRow = new QHBoxLayout;
    cardRow->addWidget(LayCardButton);
    cardRow->addWidget(TakeCardButton);

    auto *punchBox = new QGroupBox(QStringLiteral("Punch the card at a station"), this);
    PunchRole = new QComboBox(punchBox);
    PunchRole->addItems({QStringLiteral("Control"), QStringLiteral("Start"), QStringLiteral("Finish"),
                         QStringLiteral("Clearing")});
    ControlNumber = new QSpinBox(punchBox);
    // The number becomes the record's first byte. The top of the range, 239 (EF in hex), stays
    // below the F0, F1 and F3 that finish, start and clearing records carry.
    ControlNumber->setRange(1, 239);
    ControlNumber->setValue(31);
    // Connected after addItems, so no signal arrives for the initial Control entry; the number box
    // is enabled from the start, which fits role 0.
    connect(PunchRole, &QComboBox::currentIndexChanged, this,
            [this](int role) { ControlNumber->setEnabled(role == 0); });
    TypedTime = new QCheckBox(QStringLiteral("At this time"), punchBox);
    PunchTime = new QTimeEdit(QTime(10, 0, 0), punchBox);
    PunchTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // Matches the unticked TypedTime; toggled reports only changes, so the starting state is set
    // by hand.
    PunchTime->setEnabled(false);
    connect(TypedTime, &QCheckBox::toggled, PunchTime, &QWidget::setEnabled);
    PunchButton = new QPushButton(QStringLiteral("Punch"), punchBox);
    connect(PunchButton, &QPushButton::clicked, this, &StationSimulatorWindow::punch);
    auto *punchForm = new QFormLayout(punchBox);
    punchForm->addRow(QStringLiteral("Station"), PunchRole);
    punchForm->addRow(QStringLiteral("Control number"), ControlNumber);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(TypedTime);
    timeRow->addWidget(PunchTime, 1);
    punchForm->addRow(QStringLiteral("Time"), timeRow);
    punchForm->addRow(PunchButton);

    CellTable = new QTableWidget(sim::CardCells, 2, this);
    CellTable->setHorizontalHeaderLabels({QStringLiteral("Cell"), QStringLiteral("Value")});
    CellTable->verticalHeader()->setVisible(false);
    CellTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CellTable->horizontalHeader()->setStretchLastSection(true);
    CellTable->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    // The row number equals the cell number, and the value items must exist before the first
    // Refresh, which writes into them.
    for (int cell = 0; cell < sim::CardCells; ++cell) {
        CellTable->setItem(cell, 0, new QTableWidgetItem(CardLayout::CellIndexText(cell)));
        CellTable->setItem(cell, 1, new QTableWidgetItem);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(stationRow);
    layout->addLayout(cardRow);
    layout->addWidget(punchBox);
    layout->addWidget(CellTable, 1);
    resize(340, 640);

    beepOff_ = new QTimer(this);
    beepOff_->setSingleShot(true);
    beepOff_->setInterval(BeepFlashMs);
    connect(beepOff_, &QTimer::timeout, this, [this] { BeepLight->setStyleSheet(BeepOff); });
    // Taking over the station's count before the first Refresh keeps beeps from before the window
    // opened from flashing.
    beepsSeen_ = station_.stats().beeps;
    poll_ = new QTimer(this);
    poll_->setInterval(PollMs);
    connect(poll_, &QTimer::timeout, this, &StationSimulatorWindow::Refresh);
    poll_->start();
    Refresh();
}

void StationSimulatorWindow::Refresh() {
    const bool plugged = station_.attached();
    StationState->setText(!plugged             ? QStringLiteral("Master station unplugged")
                          : station_.hasCard() ? QStringLiteral("Card on the station")
                                               : QStringLiteral("No card on the station"));
    PlugButton->setText(plugged ? QStringLiteral("Unplug") : QStringLiteral("Plug in"));
    TakeCardButton->setEnabled(station_.hasCard());
    PunchButton->setEnabled(station_.hasCard());
    for (int cell = 0; cell < sim::CardCells; ++cell) {
        // Without a card each value becomes an empty text, so the cells of a removed card do not
        // linger.
        const QString text =
            station_.hasCard() ? QString::fromStdString(station_.card().text(cell)) : QString();
        QTableWidgetItem *item = CellTable->item(cell, 1);
        // This runs ten times a second over 64 rows; writing only changed texts spares the table
        // needless updates.
        if (item->text() != text)
            item->setText(text);
    }
    // Comparing counts, instead of asking whether a beep sounds now, catches a beep that falls
    // between two ticks.
    if (station_.stats().beeps != beepsSeen_) {
        beepsSeen_ = station_.stats().beeps;
        flashBeep();
    }
}

void StationSimulatorWindow::togglePlug() {
    sim::Bus &bus = sim::Bus::instance();
    // Asks the station, not the button's text, so the click acts on the present state even if the
    // last Refresh is some milliseconds old.
    if (station_.attached())
        bus.detach(station_);
    else
        bus.reattach(station_);
    Refresh();
}

void StationSimulatorWindow::layCard() {
    station_.layCard();
    Refresh();
}

void StationSimulatorWindow::takeCard() {
    station_.removeCard();
    Refresh();
}

void StationSimulatorWindow::punch() {
    // The button's enabled state dates from the last Refresh, and the card may have gone since.
    if (!station_.hasCard())
        return;
    const QTime at = TypedTime->isChecked() ? PunchTime->time() : TimeSource::Now().time();
    sim::Card &card = station_.card();
    // The case numbers follow the order of the entries added to PunchRole in the constructor and
    // must change with it; Control, entry 0, takes the default branch. On a full card Punch
    // returns -1 and writes nothing, so the table stays as it was.
    switch (PunchRole->currentIndex()) {
    case 1:
        CardPunch::Punch(card, CardLayout::StartCode, at.hour(), at.minute(), at.second());
        break;
    case 2:
        CardPunch::Punch(card, CardLayout::FinishCode, at.hour(), at.minute(), at.second());
        break;
    case 3:
        CardPunch::Clear(card, at.hour(), at.minute(), at.second());
        break;
    default:
        CardPunch::Punch(card, ControlNumber->value(), at.hour(), at.minute(), at.second());
        break;
    }
    Refresh();
}

void StationSimulatorWindow::flashBeep() {
    BeepLight->setStyleSheet(BeepOn);
    // Starting a running timer restarts it: a second beep 600 ms after the first keeps the light
    // green until 1600 ms after the first.
    beepOff_->start();
    QApplication::beep();
}
