/*
 * Words a slip's verdict and times, and turns a slip into compact JSON and back. SlipToJson() and
 * SlipFromJson() must agree on the key names, and slips already waiting in the queue hold the
 * names they were written with. Reading is lenient: only text that is not a JSON object is
 * rejected, while a missing or mistyped field takes its empty or default value.
 */
#include "receipts/SlipContent.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString VerdictWords(const SlipContent &slip) {
    switch (slip.verdict) {
    case SlipVerdict::None:
        return QString();
    case SlipVerdict::Ok:
        return QCoreApplication::translate("Slip", "OK");
    case SlipVerdict::MissingPunch:
        return QCoreApplication::translate("Slip", "Missing: %1")
            .arg(slip.missing.join(QStringLiteral(", ")));
    case SlipVerdict::DidNotFinish:
        return QCoreApplication::translate("Slip", "No finish");
    }
    return QString();
}

// Fractions of a second are cut off, not rounded. 3725999 ms is 3725 s, giving 1 hour, 62 % 60 = 2
// minutes and 5 seconds, "1:02:05"; 59999 ms gives "0:59". Hours are not wrapped into days, so 25
// hours reads "25:00:00".
QString DurationText(std::optional<qint64> ms) {
    if (!ms || *ms < 0)
        return QString();
    const qint64 seconds = *ms / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
}

namespace {

// No time is written as null, which keeps it apart from a real time of 0 ms. JSON numbers are
// doubles, which hold whole milliseconds exactly up to 2^53.
QJsonValue optionalMs(std::optional<qint64> ms) {
    return ms ? QJsonValue(double(*ms)) : QJsonValue();
}

// Null, an absent key and a number written as a string all read as no time.
std::optional<qint64> msFrom(const QJsonValue &value) {
    if (!value.isDouble())
        return std::nullopt;
    return qint64(value.toDouble());
}

QJsonArray rowsToJson(const std::vector<SlipRow> &rows) {
    QJsonArray array;
    for (const SlipRow &row : rows)
        array.append(QJsonObject{{QStringLiteral("order"), row.order},
                                 {QStringLiteral("code"), row.code},
                                 {QStringLiteral("punched"), row.punched},
                                 {QStringLiteral("leg"), optionalMs(row.legMs)},
                                 {QStringLiteral("total"), optionalMs(row.cumulativeMs)},
                                 {QStringLiteral("missing"), row.missing}});
    return array;
}

// An element that is not an object becomes a default row instead of being skipped, so the number
// of rows stays as written.
std::vector<SlipRow> rowsFromJson(const QJsonArray &array) {
    std::vector<SlipRow> rows;
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        SlipRow row;
        row.order = object.value(QStringLiteral("order")).toInt();
        row.code = object.value(QStringLiteral("code")).toString();
        row.punched = object.value(QStringLiteral("punched")).toString();
        row.legMs = msFrom(object.value(QStringLiteral("leg")));
        row.cumulativeMs = msFrom(object.value(QStringLiteral("total")));
        row.missing = object.value(QStringLiteral("missing")).toBool();
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// The verdict is stored as its number, so the order of SlipVerdict is part of the kept format: a
// value inserted in the middle would change the meaning of slips already queued. Dates are written
// in ISO form, independent of the locale, and an invalid one reads back as invalid.
QString SlipToJson(const SlipContent &slip) {
    const QJsonObject object{
        {QStringLiteral("event"), slip.eventName},
        {QStringLiteral("date"), slip.eventDate.toString(Qt::ISODate)},
        {QStringLiteral("name"), slip.name},
        {QStringLiteral("class"), slip.className},
        {QStringLiteral("organisation"), slip.organisation},
        {QStringLiteral("number"), slip.number},
        {QStringLiteral("start"), slip.start},
        {QStringLiteral("finish"), slip.finish},
        {QStringLiteral("running"), optionalMs(slip.runningMs)},
        {QStringLiteral("verdict"), int(slip.verdict)},
        {QStringLiteral("missing"), QJsonArray::fromStringList(slip.missing)},
        {QStringLiteral("rows"), rowsToJson(slip.rows)},
        {QStringLiteral("extra"), rowsToJson(slip.extra)},
        {QStringLiteral("printedAt"), slip.printedAt.toString(Qt::ISODateWithMs)},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// "{}" is a JSON object and so gives a slip with empty fields, not nullopt. Callers that need
// certain fields have to check them themselves.
std::optional<SlipContent> SlipFromJson(const QString &text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    SlipContent slip;
    slip.eventName = object.value(QStringLiteral("event")).toString();
    slip.eventDate = QDate::fromString(object.value(QStringLiteral("date")).toString(), Qt::ISODate);
    slip.name = object.value(QStringLiteral("name")).toString();
    slip.className = object.value(QStringLiteral("class")).toString();
    slip.organisation = object.value(QStringLiteral("organisation")).toString();
    slip.number = object.value(QStringLiteral("number")).toString();
    slip.start = object.value(QStringLiteral("start")).toString();
    slip.finish = object.value(QStringLiteral("finish")).toString();
    slip.runningMs = msFrom(object.value(QStringLiteral("running")));
    const int verdict = object.value(QStringLiteral("verdict")).toInt();
    // Checked before the cast, so an unknown number such as 7 leaves the verdict at None. The
    // range relies on None being first and DidNotFinish last; a verdict added after it would read
    // as None until this bound moves. A missing verdict reads as 0, which is None too.
    if (verdict >= int(SlipVerdict::None) && verdict <= int(SlipVerdict::DidNotFinish))
        slip.verdict = SlipVerdict(verdict);
    for (const QJsonValue &code : object.value(QStringLiteral("missing")).toArray())
        slip.missing.append(code.toString());
    slip.rows = rowsFromJson(object.value(QStringLiteral("rows")).toArray());
    slip.extra = rowsFromJson(object.value(QStringLiteral("extra")).toArray());
    slip.printedAt = QDateTime::fromString(object.value(QStringLiteral("printedAt")).toString(), Qt::ISODateWithMs);
    return slip;
}
