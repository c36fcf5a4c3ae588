#include "event/StationCode.h"

#include "cards/CardLayout.h"

QString StationCodeProblem(qint64 code) {
    using namespace CardLayout;
    if (code == EmptyCode)
        return QStringLiteral("code 0 marks an empty punch record: its punches would never be read");
    if (code > MaxControlNumber)
        return QStringLiteral("code %1 does not fit: stations take codes up to %2").arg(code).arg(MaxControlNumber);
    if (code == StartCode)
        return QStringLiteral("code %1 is the Start station's role code").arg(code);
    if (code == FinishCode)
        return QStringLiteral("code %1 is the Finish station's role code").arg(code);
    if (code == ClearingCode)
        return QStringLiteral("code %1 is the Clearing station's role code").arg(code);
    if (code == NumWriteCode)
        return QStringLiteral("code %1 is the mark that number writing leaves on a card").arg(code);
    return QString();
}
