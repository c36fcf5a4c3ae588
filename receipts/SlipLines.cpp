/*
 * Turns a slip into fixed-width text, line by line. SlipLines passes one Lines collector down the
 * page: the heading, the labelled fields, the rows and the print time, with rules between them.
 * Names and values are wrapped, while table rows are laid out in columns and cut at the width. A
 * judged slip gets the course table with legs and totals, any other the bare punches. take()
 * empties the collector, so it comes last.
 */
#include "receipts/SlipLines.h"

#include <QCoreApplication>

int ColumnsOf(SlipWidth width) {
    switch (width) {
    case SlipWidth::Mm58Columns32:
        return 32;
    case SlipWidth::Mm80Columns42:
        return 42;
    case SlipWidth::Mm80Columns48:
        return 48;
    }
    // Reached only by a value outside the enumerators, which gets the narrowest width. The switch
    // has no default, so a compiler can warn when a new width is not handled.
    return 32;
}

int PaperMmOf(SlipWidth width) {
    return width == SlipWidth::Mm58Columns32 ? 58 : 80;
}

namespace {

constexpr int LabelWidth = 8;  // "Finish  "
constexpr int OrderWidth = 3;  // " 12"
constexpr int CodeWidth = 7;   // " Finish"

class Lines {
public:
    // At least 24 columns, so that 16 remain behind a label; with a room of 0, wrapped() would cut
    // a long word for ever.
    explicit Lines(int columns) : columns_(qMax(columns, 24)) {}

    QStringList take() { return std::move(lines_); }

    void rule() { lines_.append(QString(columns_, QLatin1Char('-'))); }

    // Words wrapped to the width; a word longer than a line is cut.
    void wrapped(const QString &text, int indent = 0, bool centred = false) {
        const int room = columns_ - indent;
        QString line;
        const auto flush = [&] {
            const int pad = centred ? (room - line.size()) / 2 : 0;
            lines_.append(QString(indent + pad, QLatin1Char(' ')) + line);
            line.clear();
        };
        // simplified() turns line breaks and tabs into single spaces, so a value cannot break out
        // of its line.
        for (QString word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > room)
                flush();
            // A word of 70 characters in a room of 32 gives two full lines and leaves 6 characters
            // to start the next. One of 64 leaves nothing, hence the check for an empty word
            // below.
            while (word.size() > room) {
                if (!line.isEmpty())
                    flush();
                line = word.left(room);
                word = word.mid(room);
                flush();
            }
            if (word.isEmpty())
                continue;
            line += line.isEmpty() ? word : QLatin1Char(' ') + word;
        }
        if (!line.isEmpty())
            flush();
    }

    // "Label   value", the value wrapped under itself; nothing for an empty value.
    void labelled(const QString &label, const QString &value) {
        if (value.trimmed().isEmpty())
            return;
        // The value is wrapped first, behind 8 blanks, and the label then replaces the blanks of
        // its first line. That line exists because a value that is not blank adds at least one. A
        // label over 7 characters, as a translation may be, is cut to keep the value in its
        // column.
        const qsizetype first = lines_.size();
        wrapped(value, LabelWidth);
        lines_[first].replace(0, LabelWidth, label.leftJustified(LabelWidth - 1, QLatin1Char(' '), true) +
                                                 QLatin1Char(' '));
    }

    void fitted(const QString &text) { lines_.append(text.left(columns_)); }

    int columns() const { return columns_; }

private:
    int columns_;
    QStringList lines_;
};

// The time columns after order and code: the punch's time of day where the width has room for it, the
// leg and the time from the start.
struct TimeColumns {
    bool withPunched;
    int punched;
    int leg;
    int total;
};

// The last column takes the remainder of the division, so the widths add up to the whole line: 42
// columns leave 32, split 10, 10 and 12; 32 columns leave 22, split 11 and 11.
TimeColumns timeColumnsFor(int columns) {
    const int rest = columns - OrderWidth - CodeWidth;
    if (columns >= 42) {
        const int third = rest / 3;
        return {true, third, third, rest - 2 * third};
    }
    return {false, 0, rest / 2, rest - rest / 2};
}

// An order of 0 leaves the number blank. A code over 6 characters is not cut here; it pushes the
// columns behind it to the right.
QString orderAndCode(const SlipRow &row) {
    const QString order = row.order > 0 ? QString::number(row.order) : QString();
    return order.rightJustified(OrderWidth) + QLatin1Char(' ') + row.code.leftJustified(CodeWidth - 1);
}

void courseRows(Lines &out, const std::vector<SlipRow> &rows) {
    const TimeColumns time = timeColumnsFor(out.columns());
    QString header = QStringLiteral("#").rightJustified(OrderWidth) + QLatin1Char(' ') +
                     QCoreApplication::translate("Slip", "Code").leftJustified(CodeWidth - 1);
    if (time.withPunched)
        header += QCoreApplication::translate("Slip", "Punched").rightJustified(time.punched);
    header += QCoreApplication::translate("Slip", "Leg").rightJustified(time.leg) +
              QCoreApplication::translate("Slip", "Total").rightJustified(time.total);
    out.fitted(header);
    for (const SlipRow &row : rows) {
        QString line = orderAndCode(row);
        if (row.missing) {
            // A missing control has no times, so the word goes to the right edge: at 32 columns,
            // order and code take 10 and it is set in the other 22.
            const QString missing = QCoreApplication::translate("Slip", "missing");
            line += missing.rightJustified(out.columns() - line.size());
        } else {
            if (time.withPunched)
                line += row.punched.rightJustified(time.punched);
            line += DurationText(row.legMs).rightJustified(time.leg) +
                    DurationText(row.cumulativeMs).rightJustified(time.total);
        }
        out.fitted(line);
    }
}

// Punches as read: station and time of day.
void punchRows(Lines &out, const std::vector<SlipRow> &rows) {
    for (const SlipRow &row : rows)
        out.fitted(QStringLiteral("  ") + row.code.leftJustified(LabelWidth) + row.punched);
}

} // namespace

QStringList SlipLines(const SlipContent &slip, int columns) {
    Lines out(columns);
    if (!slip.eventName.trimmed().isEmpty())
        out.wrapped(slip.eventName, 0, true);
    if (slip.eventDate.isValid())
        out.wrapped(slip.eventDate.toString(Qt::ISODate), 0, true);
    out.rule();
    if (!slip.name.trimmed().isEmpty())
        out.wrapped(slip.name);
    out.labelled(QCoreApplication::translate("Slip", "Class"), slip.className);
    out.labelled(QCoreApplication::translate("Slip", "Club"), slip.organisation);
    // labelled() drops an empty value, so a slip without a number needs a word of its own to keep
    // this line.
    out.labelled(QCoreApplication::translate("Slip", "Number"),
                 slip.number.isEmpty() ? QCoreApplication::translate("Slip", "none") : slip.number);
    out.labelled(QCoreApplication::translate("Slip", "Start"), slip.start);
    out.labelled(QCoreApplication::translate("Slip", "Finish"), slip.finish);
    out.labelled(QCoreApplication::translate("Slip", "Time"), DurationText(slip.runningMs));
    out.labelled(QCoreApplication::translate("Slip", "Result"), VerdictWords(slip));
    out.rule();

    const bool judged = slip.verdict != SlipVerdict::None;
    if (judged) {
        courseRows(out, slip.rows);
    } else {
        out.fitted(slip.rows.empty() ? QCoreApplication::translate("Slip", "No punches")
                                     : QCoreApplication::translate("Slip", "Punches"));
        punchRows(out, slip.rows);
    }
    if (!slip.extra.empty()) {
        out.fitted(QCoreApplication::translate("Slip", "Extra punches"));
        punchRows(out, slip.extra);
    }
    out.rule();
    if (slip.printedAt.isValid())
        out.labelled(QCoreApplication::translate("Slip", "Printed"),
                     slip.printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return out.take();
}
