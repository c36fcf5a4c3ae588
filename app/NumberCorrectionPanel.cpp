/*
 * Builds an overlay with a number field, a keypad and two buttons, and reuses it for one result
 * after another. open() stores the result's id and fills the label and the field; Save then emits
 * that id with whatever the field holds. The panel changes no result itself: whoever receives
 * saved() does.
 */
#include "app/NumberCorrectionPanel.h"

#include "widgets/FormStyle.h"
#include "widgets/NumPad.h"
#include "widgets/Panel.h"
#include "widgets/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int ButtonHeight = 70;
constexpr int KeypadWidth = 260;

// The caption goes through UiTexts instead of the constructor, which gets an empty string. The
// object name is separate from the caption and stays the same in every language.
ButtonPanel *bigButton(QWidget *parent, const char *name, const UiText &caption) {
    auto *button = new ButtonPanel(QString(), parent);
    UiTexts::setText(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setRaised(true);
    button->setFont(FormStyle::font(QStringLiteral("Arial"), 26));
    button->setFixedHeight(ButtonHeight);
    return button;
}

} // namespace

NumberCorrectionPanel::NumberCorrectionPanel(QWidget *list) : Overlay(list) {
    setObjectName(QStringLiteral("ERresultsCorrection"));
    FormStyle::fillWithWindowColor(this);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(20, 20, 20, 20);
    columns->setSpacing(20);
    auto *left = new QVBoxLayout;
    left->setSpacing(15);
    about = new QLabel(this);
    about->setObjectName(QStringLiteral("ERresultsCorrectionAbout"));
    about->setWordWrap(true);
    about->setFont(FormStyle::font(QStringLiteral("Tahoma"), 20));
    left->addWidget(about);
    number = new QLineEdit(this);
    number->setObjectName(QStringLiteral("ERresultsCorrectionNumber"));
    // Up to ten digits are accepted, and so is an empty field, so a receiver of saved() must
    // expect an empty string. The field owns the validator.
    number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), number));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setFont(FormStyle::font(QStringLiteral("Arial Narrow"), 72, true));
    left->addWidget(number);
    left->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    saveButton = bigButton(this, "ERresultsCorrectionSave", UI_TEXT("Save"));
    cancelButton = bigButton(this, "ERresultsCorrectionCancel", UI_TEXT("Cancel"));
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    left->addLayout(buttons);
    columns->addLayout(left, 1);
    keypad = new NumPad(this);
    keypad->setObjectName(QStringLiteral("ERresultsCorrectionKeypad"));
    keypad->setBackground(FormStyle::WindowColor);
    keypad->setFixedWidth(KeypadWidth);
    keypad->setPage(this);
    keypad->setDefaultField(number);
    columns->addWidget(keypad);

    // Save reads id_ and the field at the click, not when the panel was opened. This handler does
    // not hide the panel, while Cancel hides it and emits nothing.
    connect(saveButton, &ButtonPanel::clicked, this, [this] { emit saved(id_, number->text()); });
    connect(cancelButton, &ButtonPanel::clicked, this, &QWidget::hide);
}

void NumberCorrectionPanel::open(qint64 id, const QString &readAt, const QString &numberAsRead,
                                 const QString &current) {
    id_ = id;
    // An empty numberAsRead means the card was read without a number and picks the wording that
    // says so. The text is translated here, at each opening.
    about->setText(numberAsRead.isEmpty()
                       ? tr("Number for the card read at %1 (read without a number)").arg(readAt)
                       : tr("Number for the card read at %1 (read as %2)").arg(readAt, numberAsRead));
    number->setText(current);
    // With the whole number selected, the first digit typed replaces it instead of being added to
    // it.
    number->selectAll();
    cover();
    number->setFocus();
}
