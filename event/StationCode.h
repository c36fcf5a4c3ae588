#pragma once

#include <QString>

// Why no station can punch `code` as a control, in words: it does not fit the one-byte role code, it is a
// role code of its own (Start, Finish, Clearing), the mark number writing leaves, or the code of an empty
// record. Empty when a station can.
QString StationCodeProblem(qint64 code);
