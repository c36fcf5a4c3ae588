#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

class QBoxLayout;
class QPlainTextEdit;
class QWidget;

// The look shared by the windows: colours of the form data and fonts by pixel height.
namespace FormStyle {
inline const QColor WindowColor{253, 253, 204};     // 13434365
inline const QColor ButtonColor{79, 112, 113};      // 7434319
inline const QColor MoneyGreen{192, 220, 192};      // clMoneyGreen
inline const QColor HeaderTextColor{128, 128, 128}; // clGray
inline const QColor AlarmTextColor{192, 0, 0};

QFont font(const QString &family, int pixelSize, bool bold = false);
// Where the design's fonts (Arial, Arial Narrow, Tahoma) are missing, their metric twins stand in, as
// fontconfig maps them on Linux: a font database without fontconfig (Qt's offscreen platform on Windows,
// a Windows without them) would otherwise fall back to a font of other widths.
void installFontSubstitutes();
// The largest font of `family` whose cell height (ascent + descent) is at most `cellHeight` pixels; at
// least one pixel high.
QFont fontWithCellHeight(const QString &family, int cellHeight);

// The colour of a widget's text, through its palette.
void setTextColor(QWidget *widget, const QColor &color);
// The window's colour behind `widget` and its children: the main window, its pages, the question's card.
void fillWithWindowColor(QWidget *widget);

// Adds a widget to a box layout with margins of its own around it, as aligned controls have.
void addWithMargins(QBoxLayout *layout, QWidget *widget, const QMargins &margins, int stretch = 0);

// Line `line` of a memo's text (the hidden memos hold lists of texts).
QString memoLine(const QPlainTextEdit *memo, int line);
} // namespace FormStyle
