#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct Known {
    const char *code;
    const char *name;
};

// Every language the program may hold a translation of, named in itself.
const Known KnownLanguages[] = {
    {"de", "Deutsch"}, {"sv", "Svenska"}, {"nb", "Norsk bokmål"}, {"cs", "Čeština"}, {"fr", "Français"}, {"ru", "Русский"},
};

QString ProgramTranslation(const QString &code) {
    return QStringLiteral(":/i18n/tovra-k7-manager_%1.qm").arg(code);
}

// Qt's own translations: beside the program (the Windows package), else where Qt keeps them.
QStringList QtTranslationFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

struct Loaded {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Loaded &loaded() {
    static Loaded instance;
    return instance;
}

void unload(std::unique_ptr<QTranslator> &translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

std::unique_ptr<QTranslator> qtTranslation(const QString &code) {
    // qtbase_XX holds the texts of the widgets; a language without it may have the older qt_XX.
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : QtTranslationFolders())
        for (const QString &catalogue : {QStringLiteral("qtbase_"), QStringLiteral("qt_")})
            if (translator->load(catalogue + code, folder))
                return translator;
    return nullptr;
}

} // namespace

namespace Language {

const std::vector<Choice> &choices() {
    static const std::vector<Choice> held = [] {
        std::vector<Choice> list{{QStringLiteral("en"), QStringLiteral("English")}};
        for (const Known &known : KnownLanguages)
            if (QFileInfo::exists(ProgramTranslation(QString::fromLatin1(known.code))))
                list.push_back({QString::fromLatin1(known.code), QString::fromUtf8(known.name)});
        return list;
    }();
    return held;
}

bool isKnown(const QString &code) {
    for (const Choice &choice : choices())
        if (choice.code == code)
            return true;
    return false;
}

QString nameOf(const QString &code) {
    for (const Choice &choice : choices())
        if (choice.code == code)
            return choice.name;
    return code;
}

QString forRun(const QString &commandLine, const QString &kept, const QStringList &systemLanguages) {
    if (!commandLine.isEmpty())
        return commandLine;
    if (isKnown(kept))
        return kept;
    for (const QString &language : systemLanguages) {
        // "de-AT" and "de_AT" speak "de"; Norwegian "no" and "nn" readers take Bokmål.
        QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("no") || code == QLatin1String("nn"))
            code = QStringLiteral("nb");
        if (isKnown(code))
            return code;
    }
    return QStringLiteral("en");
}

bool use(const QString &code) {
    if (!isKnown(code))
        return false;
    Loaded &now = loaded();
    if (now.code == code)
        return true;
    unload(now.program);
    unload(now.qt);
    now.code = code;
    if (code != QLatin1String("en")) {
        now.program = std::make_unique<QTranslator>();
        if (now.program->load(ProgramTranslation(code)))
            QCoreApplication::installTranslator(now.program.get());
        now.qt = qtTranslation(code);
        if (now.qt)
            QCoreApplication::installTranslator(now.qt.get());
    } else {
        // Nothing to load: the windows are told all the same, to show their English texts again.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return true;
}

QString current() {
    return loaded().code;
}

} // namespace Language
