#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// A fixed text of the window, in English as written, with the context its translations are kept under.
// An empty one (no source) is no text.
struct UiText {
    const char *context = nullptr;
    const char *source = nullptr;

    QString shown() const { return QCoreApplication::translate(context, source); }
};

// A fixed text written inside a method of a class with Q_OBJECT: that class is its context. lupdate reads
// UI_TEXT as QT_TR_NOOP (the option -tr-function-alias QT_TR_NOOP+=UI_TEXT), which takes the same context.
#define UI_TEXT(source) (UiText{staticMetaObject.className(), source})

namespace UiTexts {

// Calls `show` with the text in the language shown now, and again after each change of language while
// `owner` lives.
void bind(QObject *owner, const UiText &text, std::function<void(const QString &)> show);

// The text as the widget's caption, label or button text (a line edit's placeholder), kept in the
// language shown.
void setText(QWidget *widget, const UiText &text);

} // namespace UiTexts
