#pragma once

#include <QString>
#include <QList>
#include <QStringList>

class QWidget;

// What the operator could not use on a window as it is shown now, one line per fault, each naming the
// control: a control that takes input and is not wholly inside the window or not the widget shown at its
// centre; a panel, button or key smaller than a fingertip (40 x 40 px); a label's or panel's text cut
// (a text elided on purpose, with the whole text as its tool tip, is not cut).
// `smallOnPurpose`: buttons whose size is set smaller, which the size rule leaves out.
QStringList ScreenFaults(QWidget *window, const QList<const QWidget *> &smallOnPurpose = {});

constexpr int MinimumTouchTarget = 40;
