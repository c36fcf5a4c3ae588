#pragma once

#include <QString>

class QObject;
class TForm1;

// Cell commands as the card operations run them: through the four edit fields of the simple commands,
// with the operation's own sender, inside a station connection the operation holds.

// Reads `cell` into ValueRead and returns it; a bad reply gives an empty or short text.
QString ReadCardCell(TForm1 &form, QObject *sender, int cell);

// Writes `value` into `cell` and reads it back; true when ValueRead equals ValueToWrite exactly.
bool WriteVerifiedCell(TForm1 &form, QObject *sender, int cell, const QString &value);
