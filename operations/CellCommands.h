#pragma once

#include "model/OperationOutcome.h"

#include <QString>

class Services;

// The simple commands, each an operation with a connection of its own: read one cell, write one cell
// (its reply not examined: nothing reads it back), make the station beep. A cell is named by a cell index
// text and a value is a cell value text, as typed: they are padded ("5" names cell 05, "0A0B" writes
// 0A0B0000) and told to the listener as used. While another operation holds the station they do nothing
// but report it.
class CellCommands {
public:
    struct Read {
        bool ran = false;         // false: the station was held, nothing was read
        QString value;            // eight digits; empty or short after a bad reply
        OperationOutcome outcome; // as reported
    };

    explicit CellCommands(Services &services);

    Read read(const QString &cellText);
    OperationOutcome write(const QString &cellText, const QString &valueText);
    OperationOutcome beep();

    // Padded on the left with "0" to two characters; a longer text stays as it is (its first two count).
    static QString PaddedCell(const QString &cellText);
    // Padded on the right with "0" to eight characters; a longer text stays (its first eight count).
    static QString PaddedValue(const QString &valueText);

private:
    Services &services_;
};
