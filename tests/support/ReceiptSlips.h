#pragma once

#include "receipts/SlipContent.h"
#include "storage/ResultsJournal.h"

#include <QDateTime>
#include <QString>

// Slips and readouts the receipt tests print.

// A judged readout: a runner with é and ø in her name, two controls punched and one missing.
inline SlipContent JudgedSlip() {
    SlipContent slip;
    slip.eventName = QStringLiteral("Spring Sprint");
    slip.eventDate = QDate(2024, 5, 1);
    slip.name = QStringLiteral("Zoé Sørensen");
    slip.className = QStringLiteral("D21");
    slip.organisation = QStringLiteral("OK Linné");
    slip.number = QStringLiteral("1234");
    slip.start = QStringLiteral("10:00:00");
    slip.finish = QStringLiteral("10:45:12");
    slip.runningMs = (45 * 60 + 12) * 1000;
    slip.verdict = SlipVerdict::MissingPunch;
    slip.missing = {QStringLiteral("32")};
    SlipRow first;
    first.order = 1;
    first.code = QStringLiteral("31");
    first.punched = QStringLiteral("10:03:04");
    first.legMs = 184000;
    first.cumulativeMs = 184000;
    SlipRow second;
    second.order = 2;
    second.code = QStringLiteral("32");
    second.missing = true;
    SlipRow third;
    third.order = 3;
    third.code = QStringLiteral("33");
    third.punched = QStringLiteral("10:40:00");
    third.legMs = 2216000;
    third.cumulativeMs = 2400000;
    slip.rows = {first, second, third};
    SlipRow extra;
    extra.code = QStringLiteral("45");
    extra.punched = QStringLiteral("10:20:00");
    slip.extra = {extra};
    return slip;
}

// A readout of card `card` with `punchCount` control punches a minute apart between a start and a finish.
inline KeptResult ReadoutWithPunches(qint64 id, const QString &number, int punchCount,
                                     const QString &card = QStringLiteral("0A0B0C0D")) {
    std::vector<ResultPunch> punches{{QStringLiteral("Start"), QStringLiteral("10:00:00")}};
    for (int i = 0; i < punchCount; ++i)
        punches.push_back({QString::number(31 + i), QTime(10, 0).addSecs(60 * (i + 1)).toString(QStringLiteral("HH:mm:ss"))});
    punches.push_back({QStringLiteral("Finish"), QTime(11, 0, 0).toString(QStringLiteral("HH:mm:ss"))});
    KeptResult result = NewResult(QDateTime(QDate(2024, 5, 1), QTime(11, 0, 5)), card, number, punches,
                                  QStringLiteral("https://host.invalid/result"), QStringLiteral("login"));
    result.id = id;
    return result;
}
