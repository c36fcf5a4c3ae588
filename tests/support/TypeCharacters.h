#pragma once

#include <QString>

class QWidget;

// Types as typeInto (support/Tap.h) does, for text beyond ASCII too, which QTest's key clicks do not
// take: one key per character, its text the character (both halves of a pair beyond 16 bits).
bool typeCharactersInto(QWidget *field, const QString &text);
