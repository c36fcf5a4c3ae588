#pragma once

#include "model/EventStation.h"
#include "model/Wording.h"

#include <QString>

// Why no station can punch `code` as a control, in words: it does not fit the one-byte role code, it is a
// role code of its own (Start, Finish, Clearing), the mark number writing leaves, or the code of an empty
// record. Empty when a station can.
QString StationCodeProblem(qint64 code, Wording wording = Wording::kept());
// The same for a control's code as the course data gives it (its Id, or the code of one of its units):
// also when it is missing, no number, or too large for any number.
QString ControlCodeProblem(const QString &code, Wording wording = Wording::kept());
// The station's problem worded again from its code: the kept list holds it in English. A problem that
// its code no longer gives is told as kept.
QString StationProblemText(const EventStation &station, Wording wording);
