#pragma once

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

class NumPad;
class QWidget;

// Presses what the operator sees. A tap finds the control's place on its window and presses there
// through the window's QWindow, so that Qt's own hit-testing picks the receiver; it fails the test,
// naming the control and what is in its way, unless the control is shown, lies wholly inside the
// window and is (or holds) the widget the window shows at that point.

// Whether `control` can be tapped at its centre (a check box: at the centre of its box and text); the
// reason when not.
::testing::AssertionResult Reachable(QWidget *control);
// The same at `local`, a point in the control's own coordinates.
::testing::AssertionResult ReachableAt(QWidget *control, QPoint local);

// Taps `control` at its centre, or at `local`; false (and a failed test) when it cannot be reached.
bool tap(QWidget *control);
bool tapAt(QWidget *control, QPoint local);

// Taps a field to type into it: the widget that has the focus then (the field or a part of it), or null
// and a failed test when the tap left the focus elsewhere.
QWidget *tapToType(QWidget *field);

// Types as the operator does: taps the field, selects what it holds and types `text` to the focus.
bool typeInto(QWidget *field, const QString &text);

// Presses a key to the widget that has the keyboard focus, as a keyboard does.
void pressKey(int key);

// Taps the keys of a numeric keypad by their captions ("Enter", "C", "4", ...).
bool tapKeys(NumPad *pad, const QStringList &keys);

// The key of `pad` with this caption, or null.
QWidget *keypadKey(NumPad *pad, const QString &caption);

// How a failure names a widget: its object name (or class) and its text, when it has one.
QString Describe(const QWidget *widget);
