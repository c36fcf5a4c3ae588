/*
 * Builds the named controls of the pages with their fonts, sizes and margins already set. The
 * plain makers create a control, hand it its parent and set its object name; the more special ones
 * call them and add to the result, as alarmLine does with noticeLine and noticeLine with label.
 * Captions go through UiTexts rather than into the constructor, so that they can follow a change
 * of language.
 */
#include "app/FormParts.h"

#include "widgets/UiText.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "widgets/PanelCheckBox.h"
#include "widgets/StringGrid.h"
#include "widgets/TapSelectsAll.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace FormParts {



QMargins buttonMargins(int above, int below) {
    return QMargins(10, above, 10, below);
}

QVBoxLayout *columnLayout(QWidget *column) {
    auto *layout = new QVBoxLayout(column);
    // One pixel stays free on each side of the column, so its children do not cover its outermost
    // edge.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    return layout;
}

ButtonPanel *buttonPanel(QWidget *parent, const char *name, const UiText &caption, bool leftJustified) {
    auto *panel = new ButtonPanel(QString(), parent);
    UiTexts::setText(panel, caption);
    panel->setObjectName(QString::fromLatin1(name));
    // Only the horizontal placing depends on the flag; the caption is centred vertically in both
    // cases.
    panel->setCaptionAlignment(leftJustified ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
    return panel;
}

ButtonPanel *pageButton(QWidget *parent, const char *name, const UiText &caption) {
    auto *panel = buttonPanel(parent, name, caption, false);
    panel->setFont(FormStyle::font(Arial, 22));
    panel->setFixedHeight(56);
    return panel;
}

ColumnPanel *columnPanel(QWidget *parent, const char *name, const UiText &caption) {
    auto *panel = new ColumnPanel(QString(), parent);
    UiTexts::setText(panel, caption);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

QLineEdit *edit(QWidget *parent, const char *name, const QString &text) {
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

void numberField(QLineEdit *e) {
    // The star lets the field be empty too, so code that reads it must expect an empty text. The
    // validator belongs to the field and is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    selectAllOnTap(e);
}

// The fixed height of 116 leaves room for the 96 pixel digits; change the two together.
QLineEdit *bigNumberEdit(QWidget *parent, const char *name, const QString &text) {
    auto *e = edit(parent, name, text);
    numberField(e);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFont(FormStyle::font(ArialNarrow, 96, true));
    e->setFixedHeight(116);
    return e;
}

QCheckBox *whiteCheckBox(QWidget *parent, const char *name, const UiText &caption) {
    auto *box = new PanelCheckBox(QString(), parent);
    UiTexts::setText(box, caption);
    box->setObjectName(QString::fromLatin1(name));
    // Starts ticked; a caller that wants it clear has to untick it.
    box->setChecked(true);
    box->setFont(FormStyle::font(Arial, 13));
    return box;
}

QPlainTextEdit *hiddenMemo(QWidget *parent, const char *name, const std::vector<UiText> &lines) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Makes one empty line per text before binding: three texts need two line breaks. With no
    // texts the count would be -1, so it is held at 0.
    memo->setPlainText(QString(std::max<qsizetype>(0, qsizetype(lines.size()) - 1), QLatin1Char('\n')));
    for (int i = 0; i < int(lines.size()); ++i)
        UiTexts::bind(memo, lines[size_t(i)], [memo, i](const QString &line) {
            // Replaces only line i and writes the whole memo back, so the other lines keep what
            // they hold. The index is valid as long as the memo is not cut to fewer lines and no
            // text contains a line break, which would shift those after it.
            QStringList shown = memo->toPlainText().split(QLatin1Char('\n'));
            shown[i] = line;
            memo->setPlainText(shown.join(QLatin1Char('\n')));
        });
    memo->setVisible(false);
    return memo;
}

QLabel *label(QWidget *parent, const char *name, const UiText &caption) {
    auto *l = new QLabel(parent);
    UiTexts::setText(l, caption);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel *noticeLine(QWidget *parent, const char *name) {
    auto *line = label(parent, name, UiText{});
    line->setFont(FormStyle::font(Arial, 15, true));
    line->setWordWrap(true);
    return line;
}

void keepRoomWhenHidden(QWidget *line) {
    QSizePolicy policy = line->sizePolicy();
    // sizePolicy() returns a copy, so the change takes effect only when the policy is set again.
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
}

QLabel *alarmLine(QWidget *parent, const char *name) {
    auto *line = noticeLine(parent, name);
    // Takes up no room while hidden, unless keepRoomWhenHidden is called for it as well.
    line->setVisible(false);
    FormStyle::setTextColor(line, FormStyle::AlarmTextColor);
    return line;
}

StringGrid *resultGrid(QWidget *parent, const char *name) {
    auto *grid = new StringGrid(2, 122, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDefaultRowHeight(30);
    grid->setDefaultColWidth(70);
    grid->setFont(FormStyle::font(Arial, 19));
    return grid;
}

QToolButton *speedButton(QWidget *parent, const char *name, const UiText &caption, int x, int y, int w) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    UiTexts::setText(b, caption);
    // A tap leaves the keyboard focus where it was, for instance in the field being filled in.
    b->setFocusPolicy(Qt::NoFocus);
    // Placed by hand at x, y within the parent, 33 high; a layout that managed the button would
    // override this.
    b->setGeometry(x, y, w, 33);
    return b;
}

QTimer *timer(QObject *parent, const char *name, int interval, bool enabled) {
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    // The interval is in milliseconds. It is set even when the timer is not started, so a later
    // start() without an argument uses it.
    t->setInterval(interval);
    if (enabled)
        t->start();
    return t;
}

} // namespace FormParts
