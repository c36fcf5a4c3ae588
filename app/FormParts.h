#pragma once

// The parts the main window's pages are built of, with the design's settings: named controls, the
// columns' layouts, the fonts.
#include <QMargins>
#include <QString>
#include <QStringList>

#include <vector>

#include "widgets/UiText.h"

class ButtonPanel;
class ColumnPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;
class StringGrid;

namespace FormParts {

inline const QString Arial = QStringLiteral("Arial");
inline const QString ArialNarrow = QStringLiteral("Arial Narrow");
inline const QString Tahoma = QStringLiteral("Tahoma");

// Default margins of a button panel: 10 left and right, 5 above and below.
QMargins buttonMargins(int above = 5, int below = 5);
QVBoxLayout *columnLayout(QWidget *column);
// Captions are fixed texts (UI_TEXT), shown in the language chosen, also after a change of language.
ButtonPanel *buttonPanel(QWidget *parent, const char *name, const UiText &caption, bool leftJustified);
// A button of a page that lies over the reader page (results list, receipts): 56 high, its caption at 22 px.
ButtonPanel *pageButton(QWidget *parent, const char *name, const UiText &caption);
ColumnPanel *columnPanel(QWidget *parent, const char *name, const UiText &caption = {});
QLineEdit *edit(QWidget *parent, const char *name, const QString &text = {});
// A number typed on a keypad: digits only, and a tap selects it whole for the next number.
void numberField(QLineEdit *e);
QLineEdit *bigNumberEdit(QWidget *parent, const char *name, const QString &text);
QCheckBox *whiteCheckBox(QWidget *parent, const char *name, const UiText &caption);
QPlainTextEdit *hiddenMemo(QWidget *parent, const char *name, const std::vector<UiText> &lines);
QLabel *label(QWidget *parent, const char *name, const UiText &caption = {});
// A line of bold text that tells the operator how things stand.
QLabel *noticeLine(QWidget *parent, const char *name);
// A line shown now and then that keeps its room while hidden, so that nothing below it moves.
void keepRoomWhenHidden(QWidget *line);
// A notice line in red, hidden until there is something wrong to tell.
QLabel *alarmLine(QWidget *parent, const char *name);
StringGrid *resultGrid(QWidget *parent, const char *name);
QToolButton *speedButton(QWidget *parent, const char *name, const UiText &caption, int x, int y, int w);
QTimer *timer(QObject *parent, const char *name, int interval, bool enabled);

} // namespace FormParts
