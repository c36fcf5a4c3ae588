#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The languages the program speaks: English as written in the code, and the translations built into it.
namespace Language {

struct Choice {
    QString code; // "en", "de", ...
    QString name; // in the language itself: "Deutsch"
};

// English first, then each language whose translation the program holds.
const std::vector<Choice> &choices();
bool isKnown(const QString &code);
// The name of a known language in itself; the code when it is not known.
QString nameOf(const QString &code);

// The language for this run: the command line's when given, else the one kept from an earlier run, else
// the first of the system's languages that the program speaks, else English.
QString forRun(const QString &commandLine, const QString &kept, const QStringList &systemLanguages);

// Speaks `code` from now on: the program's translation and Qt's own (its dialogs and buttons) are loaded,
// and each window shows its texts again. English unloads them. False when the language is not known.
bool use(const QString &code);
// The language spoken now.
QString current();

// The name the language's choice is kept under in the database's settings.
inline const QString KeptSettingName = QStringLiteral("language");

} // namespace Language
