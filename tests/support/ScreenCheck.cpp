/*
 * Walks the widgets under a window and collects a line of text for each fault. ScreenFaults drops
 * what is hidden or folded away, then puts each remaining widget through separate tests: Reachable
 * for those that take input, the minimum size for touch targets, and a text fit chosen by widget
 * type. The text helpers return an empty string when nothing is cut, so one widget can add up to
 * three lines. Sizes come from the live layout, so the window has to be shown and laid out before
 * the call.
 */
#include "support/ScreenCheck.h"

#include "support/Tap.h"
#include "widgets/Overlay.h"
#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int LongestFieldChecked = 12; // fields for longer texts scroll; shorter ones show them whole

// Check boxes are abstract buttons too, but the size rule leaves them out, as it does line edits,
// combo boxes and lists.
bool IsTouchTarget(const QWidget *w) {
    return qobject_cast<const ButtonPanel *>(w) || qobject_cast<const QToolButton *>(w) ||
           (qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w));
}

bool TakesInput(const QWidget *w) {
    if (!w->isEnabled())
        return false;
    // An editor inside a combo box or spin box is skipped as a part of its parent. Every line edit
    // returns here, so a read-only one never reaches the list below.
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly() && !qobject_cast<const QComboBox *>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    // A header is an item view by inheritance, so it has to be excluded explicitly.
    return qobject_cast<const ButtonPanel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           (qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QHeaderView *>(w)) ||
           qobject_cast<const QComboBox *>(w);
}

// Both signs are needed: an ellipsis without a tool tip leaves the operator no way to the whole
// text, so such a label is still measured.
bool ElidedOnPurpose(const QString &shown, const QWidget *w) {
    return shown.endsWith(QChar(0x2026)) && !w->toolTip().isEmpty();
}

QString LabelFault(const QLabel *label) {
    const QString text = label->text();
    if (text.isEmpty() || ElidedOnPurpose(text, label))
        return {};
    if (label->wordWrap()) {
        // A wrapped label takes the width it is given, so only its height can run short: text that
        // wraps to 48 px in a label 40 px high is a fault.
        if (label->heightForWidth(label->width()) > label->height())
            return QStringLiteral("needs %1 px of height, has %2").arg(label->heightForWidth(label->width())).arg(label->height());
        return {};
    }
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(label->width())
            .arg(label->height());
    return {};
}

QString CaptionFault(const Panel *panel) {
    const QString caption = panel->Caption();
    if (caption.isEmpty() || !panel->isVisible())
        return {};
    // The caption is measured as a single line in the panel's own font, against the caption area
    // and not the whole panel.
    const QFontMetrics metrics(panel->font());
    const QRect area = panel->captionArea();
    const int width = metrics.horizontalAdvance(caption);
    if (width > area.width() || metrics.height() > area.height())
        return QStringLiteral("caption needs %1x%2, has %3x%4").arg(width).arg(metrics.height()).arg(area.width()).arg(area.height());
    return {};
}

QString ButtonTextFault(const QAbstractButton *button) {
    if (button->text().isEmpty())
        return {};
    const int width = button->fontMetrics().horizontalAdvance(button->text());
    // A check box also spends width on its box and spacing, which is its size hint less its text.
    // With a hint of 100 and a text of 76 that is 24, so a box 90 px wide has 66 left and its text
    // is cut.
    const int has = qobject_cast<const QCheckBox *>(button) ? button->width() - (button->sizeHint().width() - width)
                                                           : button->width();
    if (width > has)
        return QStringLiteral("text needs %1 px, has %2").arg(width).arg(has);
    return {};
}

// A short field (a cell number, a cell value, a competitor number) shows as many digits as it takes.
QString FieldFault(const QLineEdit *edit) {
    // A length limit above 12 counts as 0, so the text shown now decides. A limit of 4 asks room
    // for four digits even while the field is empty; no limit and a text of 5 asks for five.
    const int length = std::max(edit->maxLength() > LongestFieldChecked ? 0 : edit->maxLength(),
                                static_cast<int>(edit->displayText().size()));
    if (length == 0 || length > LongestFieldChecked)
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // Contents 40 px wide without text margins leave 36, enough for four digits of 9 px but not
    // for five.
    const int room = contents.width() - margins.left() - margins.right() - 4; // the field's own 2 px each side
    const int needed = length * edit->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    if (needed > room)
        return QStringLiteral("shows %1 px of the %2 px that %3 digits take").arg(room).arg(needed).arg(length);
    return {};
}

// A control inside a column folded to nothing (the Set Unit and Advanced Settings columns take turns) is
// not shown at all, as a hidden one is not.
bool FoldedAway(const QWidget *w, const QWidget *window) {
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    // Intersecting with every parent up to the window leaves the part that no parent clips, in
    // window coordinates.
    for (const QWidget *parent = w->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    // A folded column may keep a width of 1 px, so a sliver of that size counts as nothing.
    return shown.width() <= 1 || shown.height() <= 1;
}

// A question or a page shown over the window covers what lies beneath on purpose, until it is answered.
bool UnderAnOverlay(const QWidget *w, QWidget *window) {
    // The centre of the widget decides, the same spot a tap on most controls aims at. Controls
    // that belong to the overlay itself are not excused and must still be reachable.
    for (const Overlay *overlay : window->findChildren<Overlay *>())
        if (overlay->isVisible() && !overlay->isAncestorOf(w) &&
            QRect(overlay->mapTo(window, QPoint(0, 0)), overlay->size())
                .contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()).center()))
            return true;
    return false;
}

} // namespace

QStringList ScreenFaults(QWidget *window, const QList<const QWidget *> &smallOnPurpose) {
    QStringList faults;
    const auto fault = [&faults](const QWidget *w, const QString &what) {
        faults << QStringLiteral("%1: %2").arg(Describe(w), what);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The search also finds widgets in dialogs parented to this window; those have a window of
        // their own, and their positions mean nothing here.
        if (!w->isVisible() || w->window() != window || FoldedAway(w, window))
            continue;
        if (TakesInput(w) && !UnderAnOverlay(w, window)) {
            // The message already names the control, so it is added as it stands and not through
            // the helper above. An overlay excuses a widget from this test only, not from the size
            // and text tests.
            if (const ::testing::AssertionResult reachable = Reachable(w); !reachable)
                faults << QString::fromStdString(reachable.message());
        }
        // Either side alone is enough: a button of 39x60 is reported.
        if (IsTouchTarget(w) && w->isEnabled() && !smallOnPurpose.contains(w) && (w->width() < MinimumTouchTarget || w->height() < MinimumTouchTarget))
            fault(w, QStringLiteral("%1x%2, smaller than a fingertip").arg(w->width()).arg(w->height()));
        QString cut;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            cut = LabelFault(label);
        else if (const auto *panel = qobject_cast<const Panel *>(w))
            cut = CaptionFault(panel);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            cut = ButtonTextFault(button);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            cut = FieldFault(edit);
        if (!cut.isEmpty())
            fault(w, QStringLiteral("text cut: ") + cut);
    }
    return faults;
}
