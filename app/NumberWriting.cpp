// "Write" and "Format Card" of the Set Card panel, bound to the card write: the panel's controls in, the
// history, the increment and the overwrite question out.
#include "app/Unit1.h"

#include "cards/CardLayout.h"
#include "event/WrittenNumber.h"
#include "operations/CardWrite.h"
#include "operations/Services.h"
#include "storage/OperationJournal.h"
#include "widgets/OutcomeLine.h"
#include "widgets/Panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int32_t DefaultCompetitorNumber = 15;

// Keeps the two buttons of the panel disabled while the operation runs, so neither starts it again; an
// operation that found them disabled (started inside another) leaves them so.
class ButtonsDisabled {
public:
    ButtonsDisabled(QWidget *first, QWidget *second)
        : first_(first), second_(second), firstEnabled_(first->isEnabled()),
          secondEnabled_(second->isEnabled()), focused_(first->hasFocus()    ? first
                                                        : second->hasFocus() ? second
                                                                             : nullptr) {
        first_->setEnabled(false);
        second_->setEnabled(false);
    }
    ~ButtonsDisabled() {
        first_->setEnabled(firstEnabled_);
        second_->setEnabled(secondEnabled_);
        // A panel pressed from the keyboard lost the focus while disabled: the next key presses it again.
        if (focused_ && focused_->isEnabled())
            focused_->setFocus(Qt::OtherFocusReason);
    }
    ButtonsDisabled(const ButtonsDisabled &) = delete;
    ButtonsDisabled &operator=(const ButtonsDisabled &) = delete;

private:
    QWidget *first_;
    QWidget *second_;
    bool firstEnabled_;
    bool secondEnabled_;
    QWidget *focused_; // the one that had the keyboard focus when pressed
};

// What came back: the history and the increment after a written number, or the question about a card
// whose punches were never read out, whose answer runs the write again.
void showCardWrite(TForm1 &form, const CardWrite::Request &request, const CardWrite::Result &result) {
    if (result.status == CardWrite::Status::NeedsAnswer) {
        const CardOnStation asked = *result.asked;
        form.AskOverwrite(OverwriteQuestionText(asked), [&form, request, asked](bool overwrite) {
            const ButtonsDisabled disabled(form.NumberWrite, form.FormatCard);
            showCardWrite(form, request, CardWrite(form.services()).answer(request, asked, overwrite));
        });
        return;
    }
    if (result.status != CardWrite::Status::Written || request.format)
        return;
    // Whose card it is, once the event's entries are kept.
    if (OperationJournal *journal = form.services().journalInUse()) {
        const WrittenNumber named = WrittenNumberOf(result.number, form.services().database(), *journal);
        if (named.warning)
            form.OPoutcome->showFailed(named.text);
        else if (!named.text.isEmpty())
            form.OPoutcome->showSucceeded(named.text);
    }
    form.WrNumHist->addItem(QString::number(result.number));
    form.WrNumHist->setCurrentRow(form.WrNumHist->count() - 1);
    if (form.IncNumToWrite->isChecked())
        form.NumToWrite->setText(QString::number(result.number + 1));
}

} // namespace

void TForm1::NumberWriteClick(QObject *Sender) {
    CardWrite::Request request;
    request.format = Sender == FormatCard;
    // Read once: cell 3, the history and the increment all use this reading.
    request.number = CardLayout::FieldNumber(NumToWrite->text(), DefaultCompetitorNumber);
    request.clearing = WriteNumberClear->isChecked();
    request.cellCount = CellCount;
    request.askBeforeOverwriting = askBeforeOverwriting();
    const ButtonsDisabled disabled(NumberWrite, FormatCard);
    showCardWrite(*this, request, CardWrite(services_).run(request));
}
