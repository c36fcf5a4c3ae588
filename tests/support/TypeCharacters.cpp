/*
 * Sends the text by code point to the one widget focused after the tap, so U+1F600 is a single key
 * whose text holds two UTF-16 units.
 */
#include "support/TypeCharacters.h"

#include "support/Tap.h"

#include <QTest>
#include <QWidget>

bool typeCharactersInto(QWidget *field, const QString &text) {
    if (!typeInto(field, QString())) // taps the field and selects what it holds
        return false;
    QWidget *focus = field->window()->focusWidget();
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        // 'é' (0xE9) takes the second way, where only the event's text carries it.
        if (character < 0x80)
            QTest::keyClick(focus, static_cast<char>(character));
        else
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, typed, Qt::NoModifier);
    }
    return true;
}
