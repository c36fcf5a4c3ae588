#pragma once

#include <QCoreApplication>
#include <QString>

// How a text is worded: in English, as it is kept in journals and files, posted to the web host and
// exported, or in the language the operator chose for the screen. A text that goes both ways is made
// with a Wording, so that what is kept never depends on the language shown:
//     wording.translate("Verdict", "Missing: %1").arg(code)
class Wording {
public:
    // English, as written in the code.
    static constexpr Wording kept() { return Wording(false); }
    // Translated into the operator's language, where a translation is loaded.
    static constexpr Wording shown() { return Wording(true); }

    QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                      int n = -1) const {
        if (shown_)
            return QCoreApplication::translate(context, source, disambiguation, n);
        QString text = QString::fromUtf8(source);
        return n >= 0 ? text.replace(QStringLiteral("%n"), QString::number(n)) : text;
    }

    bool isShown() const { return shown_; }

private:
    explicit constexpr Wording(bool shown) : shown_(shown) {}
    bool shown_;
};
