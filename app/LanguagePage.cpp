/*
 * Shows a button for each language and switches the program over when one is tapped. The
 * constructor builds the buttons without captions; showChosen fills in names, mark and colour, and
 * open calls it before the page is laid over the other. A tap goes through choose, which changes
 * the language, stores it and marks the buttons anew. Buttons and Language::choices() share one
 * index, so their order must stay the same.
 */
#include "app/LanguagePage.h"

#include "app/FormParts.h"
#include "app/Language.h"
#include "storage/KeptSettings.h"
#include "widgets/ElidedLine.h"
#include "widgets/FormStyle.h"
#include "widgets/Panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor ChosenColor(0, 110, 60);
constexpr int Columns = 2;

} // namespace

LanguagePage::LanguagePage(KeptSettings &settings, QWidget *page) : Overlay(page), settings_(settings) {
    setObjectName(QStringLiteral("LGpage"));
    FormStyle::fillWithWindowColor(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto *title = FormParts::label(this, "LGtitle", UI_TEXT("Language"));
    title->setFont(FormStyle::font(FormParts::Arial, 24, true));
    column->addWidget(title);

    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    const auto &choices = Language::choices();
    for (int i = 0; i < int(choices.size()); ++i) {
        // Gives object names such as "LGde". The array is a named variable because constData()
        // points into it during the next call.
        const QByteArray name = "LG" + choices[size_t(i)].code.toLatin1();
        auto *button = FormParts::pageButton(this, name.constData(), UiText{});
        // Fills row by row: with two columns, index 3 lands in row 1, column 1.
        grid->addWidget(button, i / Columns, i % Columns);
        connect(button, &ButtonPanel::clicked, this, [this, i] { choose(i); });
        languageButtons.push_back(button);
    }
    column->addLayout(grid);
    column->addStretch(1);

    message = new ElidedLine(this);
    message->setObjectName(QStringLiteral("LGmessage"));
    message->setFont(FormStyle::font(FormParts::Tahoma, 16));
    FormStyle::setTextColor(message, FormStyle::AlarmTextColor);
    column->addWidget(message);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    returnButton = FormParts::pageButton(this, "LGreturn", UI_TEXT("Return"));
    returnButton->setRaised(true);
    returnButton->setMinimumWidth(240);
    buttons->addWidget(returnButton);
    column->addLayout(buttons);
    connect(returnButton, &ButtonPanel::clicked, this, &QWidget::hide);
}

void LanguagePage::open() {
    // Clears a message left from an earlier visit.
    message->setWholeText(QString());
    showChosen();
    cover();
}

void LanguagePage::choose(int index) {
    const QString code = Language::choices()[size_t(index)].code;
    // The switch comes before the saving, so the language is spoken even if it cannot be stored,
    // and the message below is already translated into it.
    Language::use(code);
    const bool kept = settings_.setValue(Language::KeptSettingName, code);
    message->setWholeText(kept ? QString() : tr("Used in this run, not kept for the next"));
    showChosen();
}

void LanguagePage::showChosen() {
    const auto &choices = Language::choices();
    for (size_t i = 0; i < choices.size(); ++i) {
        const bool chosen = choices[i].code == Language::current();
        languageButtons[i]->setColor(chosen ? ChosenColor : QColor(ButtonPanel::DefaultColor));
        // The caption is built anew from the plain name each time, so the tick disappears from the
        // former choice and never doubles.
        languageButtons[i]->setCaption((chosen ? QStringLiteral("\u2713 ") : QString()) + choices[i].name);
    }
}
