#pragma once

#include <QString>

// A count and its word, the word as the count takes it: "1 punch", "3 punches", "0 punches".
inline QString Counted(qint64 count, const QString &one, const QString &many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
