#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The verdict a slip tells; None when the readout was not judged against a course.
enum class SlipVerdict { None, Ok, MissingPunch, DidNotFinish };

// A row of the slip: a control of the course in its order, or a punch as read (order 0) when there is
// no course, or an extra punch.
struct SlipRow {
    int order = 0;
    QString code;     // the control's code, or the station as read ("Start", "31")
    QString punched;  // its time of day hh:mm:ss; empty when not punched
    std::optional<qint64> legMs;        // from the previous control punched (or the start)
    std::optional<qint64> cumulativeMs; // from the start
    bool missing = false;

    bool operator==(const SlipRow &) const = default;
};

// Everything one slip holds, as values: what the printer shows and nothing it does not.
struct SlipContent {
    QString eventName;
    QDate eventDate; // invalid when unknown
    QString name;
    QString className;
    QString organisation;
    QString number;
    QString start;  // time of day hh:mm:ss; empty when unknown
    QString finish; // time of day hh:mm:ss; empty when not punched
    std::optional<qint64> runningMs;
    SlipVerdict verdict = SlipVerdict::None;
    QStringList missing;        // the missing controls' codes, in course order
    std::vector<SlipRow> rows;  // the course's controls, or the punches as read without a course
    std::vector<SlipRow> extra; // punches not on the course
    QDateTime printedAt;        // set as it goes to the printer

    bool operator==(const SlipContent &) const = default;
};

// "OK", "Missing: 31, 32", "No finish"; empty for SlipVerdict::None.
QString VerdictWords(const SlipContent &slip);
// A running or leg time: "m:ss" under an hour, else "h:mm:ss"; empty for none or a negative time.
QString DurationText(std::optional<qint64> ms);

// The slip as text to keep in the queue, and back; nullopt for a text that holds no slip.
QString SlipToJson(const SlipContent &slip);
std::optional<SlipContent> SlipFromJson(const QString &text);
