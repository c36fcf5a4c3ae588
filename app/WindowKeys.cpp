// The keyboard in the window: Enter on the reader's number, Escape one step back, Tab over what shows.
#include "app/Unit1.h"

#include "app/NumberCorrectionPanel.h"
#include "app/OperationLogPage.h"
#include "app/ReceiptsPage.h"
#include "app/ResultsListPage.h"
#include "app/StationsChecklistPage.h"
#include "operations/ReaderCycle.h"
#include "reader/ResultBody.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"
#include "widgets/TouchQuestion.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
constexpr char16_t LineFeed = 10;
constexpr char16_t Enter = 13;
} // namespace

void TForm1::FormKeyPress(QObject *, QChar &Key) {
    if (Key == QChar(LineFeed)) {
        Key = QChar();
    } else if (Key == QChar(Enter)) {
        // A number nobody can be given (none, or 0) is not confirmed: the reader keeps waiting for one.
        if (focusWidget() == ERnumber) {
            if (IsCompetitorNumberGiven(ERnumber->text())) {
                // The flag stands outside a cycle too: the next cycle clears it at its start.
                ERnumY->setText(QStringLiteral("1"));
                readerCycle_->confirm(ERnumber->text());
            }
            else if (readerCycle_->waitingForNumber())
                showNumberNeeded();
        }
        Key = QChar();
    }
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        if (ButtonPanel *back = wayBack(); back && back->isVisible() && back->isEnabled()) {
            back->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

ButtonPanel *TForm1::wayBack() const {
    if (Question->isVisible() || (OPquestion && OPquestion->isVisible()))
        return nullptr; // a question takes Escape as its own "no"
    if (ERreceiptsPage && ERreceiptsPage->isVisible())
        return ERreceiptsPage->returnButton;
    if (ERresultsList && ERresultsList->isVisible())
        return ERresultsList->correction->isVisible() ? ERresultsList->correction->cancelButton
                                                     : ERresultsList->returnButton;
    const QWidget *page = PageControl1->currentWidget();
    if (page == ExternalReaderPage)
        return ERreturn;
    if (OperationLog && page == OperationLog)
        return OperationLog->Return;
    if (EVchecklist && page == EVchecklist)
        return EVchecklist->Return;
    if (page == HardwareSetupPage && SUpanel->maximumWidth() == 1)
        return SUadvClose; // from Advanced Settings back to the main settings
    return nullptr;
}

bool TForm1::focusNextPrevChild(bool next) {
    // Tab passes over what cannot be seen: the controls of a column collapsed to 1 pixel.
    const QWidget *start = focusWidget();
    while (QWidget::focusNextPrevChild(next)) {
        const QWidget *now = focusWidget();
        if (!now || now == start || !now->visibleRegion().isEmpty())
            return true;
        if (!start)
            start = now;
    }
    return false;
}
