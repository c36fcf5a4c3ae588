/*
 * Plans each tap from what the form shows at that moment, its current page and the width of the
 * advanced column, so a control already in view costs no tap and the first failed tap ends the
 * way.
 */
#include "support/TapOnPage.h"

#include "support/Tap.h"

#include "app/Unit1.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"

#include <QCheckBox>

namespace {

// The Advanced Settings column folds to 1 pixel while the Set Unit column is open, and the other way.
bool advancedOpen(const TForm1 &form) {
    return form.SUadvPanel->width() > 1;
}

bool openAdvanced(TForm1 &form, bool open) {
    if (advancedOpen(form) == open)
        return true;
    return tap(open ? static_cast<QWidget *>(form.SUadvanc) : form.SUadvClose);
}

} // namespace

bool bringIntoView(TForm1 &form, QWidget *control) {
    if (form.ExternalReaderPage->isAncestorOf(control)) {
        if (form.PageControl1->currentWidget() == form.ExternalReaderPage)
            return true;
        // The column is opened before ERopen is tapped; if that fails, ERopen is left alone.
        return openAdvanced(form, true) && tap(form.ERopen);
    }
    // Leaving the reader page comes before the column tests below; a control in neither column
    // needs no further tap.
    if (form.PageControl1->currentWidget() == form.ExternalReaderPage && !tap(form.ERreturn))
        return false;
    if (form.SUadvPanel->isAncestorOf(control))
        return openAdvanced(form, true);
    if (form.SUpanel->isAncestorOf(control))
        return openAdvanced(form, false);
    return true;
}

bool tapOnPage(TForm1 &form, QWidget *control) {
    return bringIntoView(form, control) && tap(control);
}

bool setTicked(QCheckBox *box, bool ticked) {
    if (box->isChecked() != ticked && !tap(box))
        return false;
    // A successful tap does not prove that the state changed, so the box is read again.
    if (box->isChecked() != ticked) {
        ADD_FAILURE() << "a tap on " << Describe(box).toStdString() << " left it "
                      << (ticked ? "unticked" : "ticked");
        return false;
    }
    return true;
}
