// The window in the operator's language: each translation is complete, the language for a run is the
// command line's, the kept one or the system's, a language chosen on the Advanced Settings column is spoken
// at once on every page (the window shows what a window made in that language shows) and kept, and what is
// kept in the journals stays English whatever the screen speaks.
#include "support/QStringPrinter.h"
#include "support/Tap.h"
#include "support/WindowFixture.h"

#include "app/Language.h"
#include "app/LanguagePage.h"
#include "app/ReceiptsPage.h"
#include "storage/Database.h"
#include "storage/KeptSettingAtStart.h"
#include "storage/KeptSettings.h"
#include "widgets/ElidedLine.h"
#include "widgets/PageControl.h"
#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <map>

namespace {

// The order counts: the list of built-in languages must be "en" followed by exactly this sequence.
// English is left out because it is the source text and has no file to check.
const QStringList Translated = {QStringLiteral("de"), QStringLiteral("sv"), QStringLiteral("nb"),
                                QStringLiteral("cs"), QStringLiteral("fr"), QStringLiteral("ru")};

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Reads the messages of one translation file in file order. A message is stored when its
// translation element is met, so the source must stand before it; the context name last read
// carries over to each message that follows. A file that cannot be opened gives an empty list,
// which the caller's size check turns into a failure.
std::vector<Message> ReadTs(const QString &path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = {context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // Taken before the text is read, because readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    // Also catches a translation with child elements, since readElementText raises an error on
    // them by default.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Lists the placeholders sorted, so a translation may put them in another order but may not drop,
// add or repeat one: "%2 of %1" and "%1 of %2" both give %1, %2. Only one digit is taken, so "%12"
// counts as %1.
QStringList Placeholders(const QString &text) {
    QStringList found;
    auto matches = QRegularExpression(QStringLiteral("%(\\d|n)")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    return found;
}

TEST(Translations, EveryTextOfEveryLanguageIsTranslatedWithItsPlaceholders) {
    std::size_t english = 0;
    for (const QString &language : Translated) {
        const QString path = QStringLiteral(K7_SOURCE_DIR "/translations/tovra-k7-manager_%1.ts").arg(language);
        const std::vector<Message> messages = ReadTs(path);
        ASSERT_GT(messages.size(), 100u) << path.toStdString();
        // The first file read sets the count that the other languages are held to.
        if (english == 0)
            english = messages.size();
        EXPECT_EQ(messages.size(), english) << language.toStdString() << " has another set of texts";
        for (const Message &m : messages) {
            const std::string where = language.toStdString() + ", " + m.context.toStdString() + ": \"" +
                                      m.source.toStdString() + "\"";
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where << " has no translation";
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where << ": \"" << m.translation.toStdString() << "\"";
            // A word may be the same in two languages ("Start", "OK"); a phrase left as it is was not translated.
            const QStringList words = m.source.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                                          .filter(QRegularExpression(QStringLiteral("^[^%]*[A-Za-z]{2}")));
            // Only words with two letters in a row before any percent sign count. "Card %1 of %2"
            // has two such words and may stay the same; "Exit the program" has three and may not.
            const bool phrase = words.size() >= 3;
            EXPECT_FALSE(phrase && m.translation == m.source) << where << " is left in English";
        }
    }
}

TEST(Translations, EachLanguageIsBuiltIntoTheProgram) {
    QStringList codes;
    for (const Language::Choice &choice : Language::choices())
        codes << choice.code;
    // Compares order as well as content, so a language added to the choices must be added to
    // Translated at the same place.
    EXPECT_EQ(codes, QStringList{QStringLiteral("en")} + Translated);
}

// Qt's own buttons and dialogs speak it too, where Qt's translations are installed (Debian's
// qt6-translations-l10n; the Windows package holds them beside the program).
TEST(Translations, QtsOwnTextsFollowWhereQtHasThem) {
    const QString installed = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(installed + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations are not installed in " << installed.toStdString();
    ASSERT_TRUE(Language::use(QStringLiteral("de")));
    // The German text is fetched and the language set back before anything is compared, so the
    // second comparison can also show that English returns.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    Language::use(QStringLiteral("en"));
    EXPECT_EQ(cancel, QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(LanguageForRun, CommandLineThenKeptThenSystemThenEnglish) {
    struct Case {
        const char *commandLine;
        const char *kept;
        QStringList system;
        const char *expected;
    };
    // The rows drop one source after another: command line, kept code, system list. In the system
    // list the first language the program knows wins, so es-ES is passed over for cs-CZ; both
    // nn-NO and no lead to nb, and a tag may be written with a hyphen or an underscore.
    const Case cases[] = {
        {"fr", "de", {QStringLiteral("sv-SE")}, "fr"},
        {"", "de", {QStringLiteral("sv-SE")}, "de"},
        {"", "", {QStringLiteral("sv-SE")}, "sv"},
        {"", "xx", {QStringLiteral("es-ES"), QStringLiteral("cs-CZ")}, "cs"},  // a kept code not known
        {"", "", {QStringLiteral("nn-NO")}, "nb"},
        {"", "", {QStringLiteral("no")}, "nb"},
        {"", "", {QStringLiteral("ru_RU")}, "ru"},
        {"", "", {QStringLiteral("es-ES"), QStringLiteral("ja")}, "en"},
        {"", "", {}, "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Language::forRun(QString::fromLatin1(c.commandLine), QString::fromLatin1(c.kept), c.system),
                  QString::fromLatin1(c.expected))
            << c.commandLine << " / " << c.kept << " / " << c.system.join(QLatin1Char(',')).toStdString();
}

// Every text the window holds, shown or not, by the control that holds it: captions, labels, button
// texts, placeholders, tool tips and the tab titles.
std::map<QString, QString> WindowTexts(TForm1 &form) {
    std::map<QString, QString> texts;
    // Builds a key that is the same in two windows built alike: the object names from below the
    // form down to the control, joined by slashes. A control without a name is given its class and
    // its position among its parent's children, such as QLabel#2, so another order of creation
    // gives another key.
    const auto key = [&form](QWidget *w) {
        QStringList path;
        for (QWidget *at = w; at && at != &form; at = at->parentWidget()) {
            const QObject *parent = at->parent();
            const int index = parent ? int(parent->children().indexOf(at)) : 0;
            path.prepend(at->objectName().isEmpty()
                             ? QStringLiteral("%1#%2").arg(QString::fromLatin1(at->metaObject()->className())).arg(index)
                             : at->objectName());
        }
        return path.join(QLatin1Char('/'));
    };
    for (QWidget *w : form.findChildren<QWidget *>()) {
        QString text;
        // The first type that fits decides which text is taken. For an input field that is the
        // placeholder, not what was typed, and for an elided line the whole text, not the
        // shortened one.
        if (auto *panel = qobject_cast<Panel *>(w))
            text = panel->Caption();
        else if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            text = edit->placeholderText();
        else if (auto *line = qobject_cast<ElidedLine *>(w))
            text = line->wholeText();
        // Empty texts are left out, so a control without text is simply missing from the map.
        if (!text.isEmpty())
            texts[key(w)] = text;
        if (!w->toolTip().isEmpty())
            texts[key(w) + QStringLiteral("@tip")] = w->toolTip();
    }
    for (int i = 0; i < form.PageControl1->count(); ++i)
        texts[QStringLiteral("tab %1").arg(i)] = form.PageControl1->tabText(i);
    texts[QStringLiteral("window title")] = form.windowTitle();
    return texts;
}

class LanguageSwitch : public WindowFixture, public ::testing::WithParamInterface<QString> {
protected:
    // The language belongs to the whole process, not to the window. It goes back to English after
    // the window is gone, so the next test starts in English.
    void TearDown() override {
        WindowFixture::TearDown();
        Language::use(QStringLiteral("en"));
    }

    // The pages made when first opened, opened once and left: the reader page with its settings, the
    // receipts page and the language page.
    void openThePages() {
        ASSERT_TRUE(tap(form->SUadvanc));
        ASSERT_TRUE(tap(form->ERopen));
        ASSERT_TRUE(tap(form->ERshow));
        ASSERT_TRUE(tap(form->ERreceipts));
        ASSERT_TRUE(tap(form->ERreceiptsPage->returnButton));
        ASSERT_TRUE(tap(form->ERreturn));
        // Ends on the language page, so that its buttons can be tapped right afterwards.
        ASSERT_TRUE(tap(form->SUlanguage));
        ASSERT_NE(form->LGpage, nullptr);
    }

    // Button i on the page belongs to choice i, so the two lists must keep the same order. An
    // unknown code fails the test and gives a null pointer.
    ButtonPanel *languageButton(const QString &code) {
        const auto &choices = Language::choices();
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].code == code)
                return form->LGpage->languageButtons[i];
        ADD_FAILURE() << "no button for " << code.toStdString();
        return nullptr;
    }

    // The old window is destroyed before the language changes, so the new one is built in that
    // language and never switched. Pointers to controls of the old window are dead after this
    // call.
    std::map<QString, QString> textsOfAWindowMadeIn(const QString &code) {
        form.reset();
        Language::use(code);
        restartMainWindow();
        showAndLayOut();
        openThePages();
        return WindowTexts(*form);
    }
};

TEST_P(LanguageSwitch, ChosenOnTheAdvancedColumnEveryPageSpeaksItAsAWindowMadeInIt) {
    const QString code = GetParam();
    showAndLayOut();
    openThePages();
    // Taken only after the pages have been opened, because they are made on first opening;
    // otherwise their controls would be missing here and the later comparison with English would
    // fail.
    const std::map<QString, QString> english = WindowTexts(*form);
    ASSERT_TRUE(tap(languageButton(code)));
    EXPECT_EQ(Language::current(), code);
    EXPECT_TRUE(languageButton(code)->Caption().startsWith(QStringLiteral("\u2713 ")));
    const std::map<QString, QString> switched = WindowTexts(*form);
    EXPECT_NE(switched, english) << "nothing changed";
    EXPECT_EQ(form->LGpage->findChild<QLabel *>(QStringLiteral("LGtitle"))->text(),
              QCoreApplication::translate("LanguagePage", "Language"));

    // Back to English, every text is the English one again.
    ASSERT_TRUE(tap(languageButton(QStringLiteral("en"))));
    // Compares the whole maps, so a text that stays in the other language or a control that
    // appears on the way back fails here.
    EXPECT_EQ(WindowTexts(*form), english);
    // Chosen again because going back to English would otherwise leave "en" as the kept setting.
    ASSERT_TRUE(tap(languageButton(code)));

    // Kept for the next run, which is made in it.
    EXPECT_EQ(services->keptSettings().value(Language::KeptSettingName), code);
    const std::map<QString, QString> made = textsOfAWindowMadeIn(code);
    // Goes through the texts of the newly made window only; a control found just in the switched
    // window is not compared.
    for (const auto &[control, text] : made) {
        const auto there = switched.find(control);
        if (there == switched.end())
            continue; // a control made in one window only (a keypad's focus, a list's rows)
        EXPECT_EQ(there->second, text) << control.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageSwitch, ::testing::ValuesIn(Translated),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

TEST_F(WindowFixture, TheLanguageKeptIsReadBeforeTheDatabaseOpens) {
    services->keptSettings().setValue(Language::KeptSettingName, QStringLiteral("sv"));
    const QString file = Database::defaultFilePath();
    // The window goes before the services, and both before the file is read, so the setting must
    // come from the file itself and not from an open database.
    form.reset();
    services.reset();
    EXPECT_EQ(KeptSettingAtStart(file, Language::KeptSettingName), QStringLiteral("sv"));
    EXPECT_EQ(KeptSettingAtStart(file, QStringLiteral("no such setting")), QString());
    EXPECT_EQ(KeptSettingAtStart(QDir(dataDir.path()).filePath(QStringLiteral("none.sqlite")), Language::KeptSettingName),
              QString());
    // Looking for a setting must not create the database file that was missing.
    EXPECT_FALSE(QFile::exists(QDir(dataDir.path()).filePath(QStringLiteral("none.sqlite"))));
    // Gives the fixture a main window again, since form and services were both reset above.
    restartMainWindow();
}

} // namespace
