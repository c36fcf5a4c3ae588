#pragma once

class QCheckBox;
class QWidget;
class TForm1;

// Taps the way to `control` as the operator does, then the control itself: "Return" from the reader page,
// "   Advanced" to open the Advanced Settings column, its "Close" to open the Set Unit column again,
// "   External reader" for the reader page. False (and a failed test) when a tap on the way fails.
bool bringIntoView(TForm1 &form, QWidget *control);
bool tapOnPage(TForm1 &form, QWidget *control);

// Taps the check box when it is not already `ticked`; false when the tap fails or leaves it otherwise.
bool setTicked(QCheckBox *box, bool ticked);
