// "Write" and "Format Card" of the Set Card panel: the competitor card's cells 1 to 6 (or 1 to 63), each
// written and verified by reading it back before the next. A card holding punches that this installation
// never read out is overwritten only once the operator agrees.
#include "app/Unit1.h"

#include "widgets/Panel.h"
#include "cards/CardLayout.h"
#include "operations/OperationRun.h"
#include "cards/CardOnStation.h"
#include "device/StationSession.h"
#include "operations/Services.h"
#include "operations/StationBeep.h"
#include "storage/ReadOutCards.h"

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
    ButtonsDisabled(QWidget *first, QWidget *second)
        : first_(first), second_(second),
          focused_(first->hasFocus() ? first : second->hasFocus() ? second : nullptr) {
        first_->setEnabled(false);
        second_->setEnabled(false);
    }
    ~ButtonsDisabled() {
        first_->setEnabled(true);
        second_->setEnabled(true);
        // A panel pressed from the keyboard lost the focus while disabled: the next key presses it again.
        if (focused_)
            focused_->setFocus(Qt::OtherFocusReason);
    }
    ButtonsDisabled(const ButtonsDisabled &) = delete;
    ButtonsDisabled &operator=(const ButtonsDisabled &) = delete;

private:
    QWidget *first_;
    QWidget *second_;
    QWidget *focused_; // the one that had the keyboard focus when pressed
};

// One press of "Write" or "Format Card", as read when it was pressed.
struct CardWrite {
    bool format;
    int32_t number;
    std::optional<int32_t> formatted = std::nullopt; // Format Card: the number the card held, when read
};

// Cells 1 to 6 (or 63) inside the operation's connection; closes it, reports, and beeps on success.
void writeCard(TForm1 &form, const CardWrite &w, OperationRun &run, StationSession &session) {
    CardCells cells = run.cells();
    bool written = true;
    for (int cell = CardLayout::WriteTimeCell; cell < form.CellCount; ++cell) {
        QString value = CardLayout::EmptyValue;
        if (cell == CardLayout::WriteTimeCell)
            value = CardLayout::WriteTimeValue(form.ClockText());
        else if (cell == CardLayout::IndexCell)
            value = CardLayout::FreshIndexValue;
        else if (cell == CardLayout::NumberCell && !w.format)
            value = CardLayout::CompetitorNumberValue(w.number);
        written = cells.writeVerified(cell, value);
        // Without clearing, cells 5 and 6 are enough for a card check to see an empty card.
        if (!written || (!w.format && !form.WriteNumberClear->isChecked() && cell >= LastCellWithoutClearing))
            break;
    }
    session.close();
    run.finish(written);
    if (!written)
        return;

    form.services().beep().beep();
    if (w.format)
        return;
    form.WrNumHist->addItem(QString::number(w.number));
    form.WrNumHist->setCurrentRow(form.WrNumHist->count() - 1);
    if (form.IncNumToWrite->isChecked())
        form.NumToWrite->setText(QString::number(w.number + 1));
}

// Whether the card holds punches that only a question may let go.
bool holdsUnreadPunches(TForm1 &form, const CardOnStation &card) {
    return card.punches > 0 && !form.services().readOutCards().contains(card.identity);
}

Operation operationOf(const CardWrite &w) {
    return w.format ? Operation::CardFormat : Operation::NumberWrite;
}

OperationParameters parametersOf(const CardWrite &w) {
    OperationParameters parameters;
    if (!w.format)
        parameters.number = w.number;
    else if (w.formatted)
        parameters.number = *w.formatted;
    return parameters;
}

// The operator's answer to the question: the operation again on a new connection, without asking, or
// its end with nothing written.
void answered(TForm1 &form, const CardWrite &w, bool overwrite) {
    OperationRun run(form.services().operations(), operationOf(w), parametersOf(w));
    if (!overwrite)
        return run.refuse(Reason::PunchesUnread);
    StationSession session(form.services().station());
    if (!run.begin(session.active()))
        return;
    ButtonsDisabled disabled(form.NumberWrite, form.FormatCard);
    writeCard(form, w, run, session);
}

} // namespace

void TForm1::NumberWriteClick(QObject *Sender) {
    const bool format = Sender == FormatCard;
    // The number is read and checked once, before anything reaches the card: one that does not fit
    // cell 3 would leave a wrong value there. Format Card writes no number.
    const std::optional<int32_t> read = CardLayout::FieldNumber(NumToWrite->text(), DefaultCompetitorNumber);
    CardWrite w{format, read.value_or(0)};
    OperationRun run(services_.operations(), operationOf(w));
    if (!format && read)
        run.parameters().number = *read;
    if (!format && !(read && CardLayout::CompetitorNumberFits(*read)))
        return run.refuse(Reason::NumberOutOfRange);

    StationSession session(services_.station());
    if (!run.begin(session.active()))
        return;
    ButtonsDisabled disabled(NumberWrite, FormatCard);

    if (askBeforeOverwriting()) {
        CardCells cells = run.cells();
        const std::optional<CardOnStation> card = ReadCardOnStation(cells);
        if (!card) {
            session.close();
            return run.finish(false);
        }
        // The outcome and the journal name the card that is formatted.
        if (format && card->number) {
            w.formatted = card->number;
            run.parameters().number = *card->number;
        }
        if (holdsUnreadPunches(*this, *card)) {
            // Nothing holds the station or waits while the question shows; the answer reports.
            session.close();
            return AskOverwrite(OverwriteQuestionText(*card),
                                [this, w](bool overwrite) { answered(*this, w, overwrite); });
        }
    }
    writeCard(*this, w, run, session);
}
