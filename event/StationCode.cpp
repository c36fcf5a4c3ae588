/*
 * Tells why a code cannot be used for a control, where an empty text means that it can.
 * ControlCodeProblem checks the code as text and passes a readable number on to
 * StationCodeProblem, which compares it with the values that the card layout reserves.
 * StationProblemText runs the same checks again to put a kept problem into another language.
 */
#include "event/StationCode.h"

#include "cards/CardLayout.h"

#include <QRegularExpression>

QString StationCodeProblem(qint64 code, Wording w) {
    using namespace CardLayout;
    if (code == EmptyCode)
        return w.translate("Course", "code 0 marks an empty punch record: its punches would never be read");
    if (code > MaxControlNumber)
        return w.translate("Course", "code %1 does not fit: stations take codes up to %2")
            .arg(code)
            .arg(MaxControlNumber);
    if (code == StartCode)
        return w.translate("Course", "code %1 is the Start station's role code").arg(code);
    if (code == FinishCode)
        return w.translate("Course", "code %1 is the Finish station's role code").arg(code);
    if (code == ClearingCode)
        return w.translate("Course", "code %1 is the Clearing station's role code").arg(code);
    if (code == NumWriteCode)
        return w.translate("Course", "code %1 is the mark that number writing leaves on a card").arg(code);
    return QString();
}

QString ControlCodeProblem(const QString &code, Wording w) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (code.isEmpty())
        return w.translate("Course", "the control has no Id");
    // An Id such as "S1" stops here, before any conversion.
    if (!digits.match(code).hasMatch())
        return w.translate("Course", "%1 is not a number").arg(code);
    // A code of twenty digits passes the digit test but overflows qint64, so the message shows the
    // text itself.
    bool fits = false;
    const qint64 number = code.toLongLong(&fits);
    if (!fits)
        return w.translate("Course", "code %1 does not fit: stations take codes up to %2")
            .arg(code)
            .arg(CardLayout::MaxControlNumber);
    return StationCodeProblem(number, w);
}

QString StationProblemText(const EventStation &station, Wording w) {
    if (station.problem.isEmpty() || station.role != StationRole::Control)
        return station.problem;
    const QString code = station.unitId.isEmpty() ? station.controlId : station.unitId;
    // The default wording is the kept one, so equal texts prove that the code still gives this
    // problem and it can be reworded.
    return ControlCodeProblem(code) == station.problem ? ControlCodeProblem(code, w) : station.problem;
}
