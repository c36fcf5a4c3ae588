/*
 * Builds a slip from a kept result and derives the key that recognises the same readout again.
 */
#include "receipts/SlipFromResult.h"

#include "model/EventStation.h"
#include "storage/ResultsJournal.h"

#include <QCryptographicHash>

// The punches go in as read: each row keeps order 0 and no times, and the verdict stays None.
SlipContent SlipFromResult(const KeptResult &result, const EventInfo &event) {
    SlipContent slip;
    slip.eventName = event.name;
    slip.eventDate = event.date;
    slip.number = result.number;
    for (const ResultPunch &punch : result.punches) {
        SlipRow row;
        row.code = punch.station;
        row.punched = punch.time;
        slip.rows.push_back(row);
    }
    return slip;
}

// The result's id is left out, so the same card data stored under another id gives the same key.
QString ReadoutKey(const KeptResult &result) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&hash](const QString &text) {
        hash.addData(text.toUtf8());
        // Ends each field, so that "3", "12" and "31", "2" do not hash alike.
        hash.addData(QByteArrayView("\x1f", 1));
    };
    add(result.card);
    add(result.numberAsRead);
    for (const ResultPunch &punch : result.punches) {
        add(punch.station);
        add(punch.time);
    }
    return QString::fromLatin1(hash.result().toHex());
}
