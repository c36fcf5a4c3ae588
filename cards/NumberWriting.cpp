// "Write" and "Format Card" of the Set Card panel: the competitor card's cells 1 to 6 (or 1 to 63), each
// written and verified by reading it back before the next.
#include "app/Unit1.h"

#include "app/Panel.h"
#include "cards/CardLayout.h"
#include "cards/VerifiedCells.h"
#include "device/StationSession.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <optional>

namespace {

constexpr int32_t DefaultCompetitorNumber = 15;
constexpr int LastCellWithoutClearing = 6;

// Keeps the two buttons of the panel disabled while the operation runs, so neither starts it again.
class ButtonsDisabled {
public:
    ButtonsDisabled(QWidget *first, QWidget *second) : first_(first), second_(second) {
        first_->setEnabled(false);
        second_->setEnabled(false);
    }
    ~ButtonsDisabled() {
        first_->setEnabled(true);
        second_->setEnabled(true);
    }
    ButtonsDisabled(const ButtonsDisabled &) = delete;
    ButtonsDisabled &operator=(const ButtonsDisabled &) = delete;

private:
    QWidget *first_;
    QWidget *second_;
};

} // namespace

void TForm1::NumberWriteClick(QObject *Sender) {
    const bool format = Sender == FormatCard;
    // The number is read and checked once, before anything reaches the card: one that does not fit
    // cell 3 would leave a wrong value there. Format Card writes no number.
    const std::optional<int32_t> read = CardLayout::FieldNumber(NumToWrite->text(), DefaultCompetitorNumber);
    if (!format && !(read && CardLayout::CompetitorNumberFits(*read)))
        return;
    const int32_t number = read.value_or(0);

    StationSession session(*this);
    if (!session.active())
        return;
    ButtonsDisabled disabled(NumberWrite, FormatCard);

    bool written = true;
    for (int cell = CardLayout::WriteTimeCell; cell < CellCount; ++cell) {
        QString value = CardLayout::EmptyValue;
        if (cell == CardLayout::WriteTimeCell)
            value = CardLayout::WriteTimeValue(Clock->Caption());
        else if (cell == CardLayout::IndexCell)
            value = CardLayout::FreshIndexValue;
        else if (cell == CardLayout::NumberCell && !format)
            value = CardLayout::CompetitorNumberValue(number);
        written = WriteVerifiedCell(*this, Sender, cell, value);
        // Without clearing, cells 5 and 6 are enough for a card check to see an empty card.
        if (!written || (!format && !WriteNumberClear->isChecked() && cell >= LastCellWithoutClearing))
            break;
    }
    session.close();
    if (!written)
        return;

    StationBeep();
    if (format)
        return;
    WrNumHist->addItem(QString::number(number));
    WrNumHist->setCurrentRow(WrNumHist->count() - 1);
    if (IncNumToWrite->isChecked())
        NumToWrite->setText(QString::number(number + 1));
}
