/*
 * Acts as the operator's finger and keyboard on real windows. Each tap runs through tapAt, which
 * asks ReachableAt whether the point can be hit and only then sends a mouse click to the native
 * window, so Qt itself finds the widget below. Typing starts with a tap and goes to whatever
 * widget then holds the focus. Failures are added to the running test and also returned, so
 * callers can chain steps with && and stop at the first that fails.
 */
#include "support/Tap.h"

#include "widgets/NumPad.h"
#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

QString TextOf(const QWidget *widget) {
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *panel = qobject_cast<const Panel *>(widget))
        return panel->Caption();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // This is the stored text, which in a password field differs from what is displayed.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return {};
}

// A check box toggles only over its box and its text, which may not reach its centre.
QPoint TapPoint(QWidget *control) {
    // The style knows where the box and text lie, given the same text and icon the check box
    // draws. In a check box stretched to 300 px with a short label, the centre would fall on empty
    // space and the click would do nothing.
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.icon = box->icon();
        option.iconSize = box->iconSize();
        const QRect hit = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
        if (!hit.isEmpty())
            return hit.center();
    }
    return control->rect().center();
}

} // namespace

QString Describe(const QWidget *widget) {
    // Null is an expected argument: the messages below pass on a lookup that found no widget or no
    // focus.
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->objectName();
    const QString text = TextOf(widget);
    // Simplifying turns line breaks and runs of spaces into single spaces, so the name stays on
    // one line.
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.simplified());
    return name;
}

::testing::AssertionResult Reachable(QWidget *control) {
    if (!control)
        return ::testing::AssertionFailure() << "no control to tap";
    return ReachableAt(control, TapPoint(control));
}

::testing::AssertionResult ReachableAt(QWidget *control, QPoint local) {
    if (!control)
        return ::testing::AssertionFailure() << "no control to tap";
    const std::string name = Describe(control).toStdString();
    QWidget *window = control->window();
    // A widget can count as visible before its window has a native handle, and the click needs
    // that handle.
    if (!control->isVisible() || !window->windowHandle() || !window->windowHandle()->isVisible())
        return ::testing::AssertionFailure() << name << " is not shown";
    if (!control->isEnabled())
        return ::testing::AssertionFailure() << name << " is disabled";
    const QRect onWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    if (!window->rect().contains(onWindow))
        return ::testing::AssertionFailure()
               << name << " at (" << onWindow.x() << "," << onWindow.y() << " " << onWindow.width() << "x"
               << onWindow.height() << ") does not lie wholly inside its window of " << window->width() << "x"
               << window->height();
    // Clipped by a parent that is smaller than it (a scroll area, a panel of fixed size).
    for (QWidget *parent = control->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        // Each parent is compared in window coordinates, since being inside the window says
        // nothing about a scroll area that shows only half of the control.
        const QRect parentOnWindow(parent->mapTo(window, QPoint(0, 0)), parent->size());
        if (!parentOnWindow.contains(onWindow))
            return ::testing::AssertionFailure() << name << " is cut by " << Describe(parent).toStdString();
    }
    const QPoint point = control->mapTo(window, local);
    QWidget *shown = window->childAt(point);
    // A child at the point counts as the control, such as the editor inside a combo box. Anything
    // else there, or nothing, means the click would miss.
    if (shown != control && !control->isAncestorOf(shown))
        return ::testing::AssertionFailure() << name << " is covered at (" << point.x() << "," << point.y()
                                             << ") by " << Describe(shown).toStdString();
    return ::testing::AssertionSuccess();
}

bool tapAt(QWidget *control, QPoint local) {
    const ::testing::AssertionResult reachable = ReachableAt(control, local);
    if (!reachable) {
        ADD_FAILURE() << "cannot tap: " << reachable.message();
        return false;
    }
    QWidget *window = control->window();
    // The click goes to the window and not to the control, so the point is mapped to window
    // coordinates: (5,5) on a control at (100,40) becomes (105,45).
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(window, local));
    return true;
}

bool tap(QWidget *control) {
    // The null test comes first because TapPoint dereferences the control. The comma expression
    // records the failure and yields false.
    return control ? tapAt(control, TapPoint(control)) : (ADD_FAILURE() << "no control to tap", false);
}

QWidget *tapToType(QWidget *field) {
    if (!tap(field))
        return nullptr;
    // The window's focus: the application has none while another window (or none) is active.
    QWidget *focus = field->window()->focusWidget();
    // The focus may land in a child of the field, and that child is returned, because key events
    // have to be sent to it.
    if (focus != field && !field->isAncestorOf(focus)) {
        ADD_FAILURE() << "a tap on " << Describe(field).toStdString() << " left the focus in "
                      << Describe(focus).toStdString();
        return nullptr;
    }
    return focus;
}

bool typeInto(QWidget *field, const QString &text) {
    QWidget *focus = tapToType(field);
    if (!focus)
        return false;
    // Selecting everything first makes the typed text replace the old one. An empty text types
    // nothing, so the old content stays, selected.
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
    return true;
}

void pressKey(int key) {
    // Unlike typeInto this taps nothing first, so the key goes wherever the focus already is.
    // Without an application focus, the active window's own focus widget is used.
    QWidget *focus = QApplication::focusWidget();
    if (!focus && QApplication::activeWindow())
        focus = QApplication::activeWindow()->focusWidget();
    if (!focus) {
        ADD_FAILURE() << "no widget has the keyboard focus";
        return;
    }
    QTest::keyClick(focus, static_cast<Qt::Key>(key));
}

QWidget *keypadKey(NumPad *pad, const QString &caption) {
    // Keys are found by object name, the prefix followed by the caption; the result is null when
    // the pad has no such key.
    return pad->findChild<QToolButton *>(QStringLiteral("NumPadKey_") + caption);
}

bool tapKeys(NumPad *pad, const QStringList &keys) {
    // Stops at the first key that is missing or cannot be tapped; the keys before it have already
    // been pressed.
    for (const QString &caption : keys) {
        QWidget *key = keypadKey(pad, caption);
        if (!key) {
            ADD_FAILURE() << Describe(pad).toStdString() << " has no key " << caption.toStdString();
            return false;
        }
        if (!tap(key))
            return false;
    }
    return true;
}
