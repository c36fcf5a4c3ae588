// The question "Write" and "Format Card" ask before they overwrite punches this installation never read
// out, and its setting "Ask before overwriting punches": a check box in the question, which turns it off,
// and one on the operation log page, which turns it on again. The setting is kept in the database.
#include "app/Unit1.h"
#include "widgets/UiText.h"
#include "operations/Services.h"

#include "widgets/FormStyle.h"
#include "app/OperationLogPage.h"
#include "widgets/TouchQuestion.h"
#include "storage/KeptSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString AskSetting = QStringLiteral("cards/askBeforeOverwritingPunches");
const QString On = QStringLiteral("1");
const QString Off = QStringLiteral("0");

QCheckBox *askBox(QWidget *parent, const char *name, const UiText &caption, int pixelSize) {
    auto *box = new QCheckBox(parent);
    UiTexts::setText(box, caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(FormStyle::font(QStringLiteral("Arial"), pixelSize, true));
    return box;
}

} // namespace

void TForm1::buildOverwriteQuestion() {
    OPquestion = new TouchQuestion(this);
    OPquestionAsk = askBox(OPquestion, "OPquestionAsk", UI_TEXT("Ask before overwriting punches"), 22);
    OPquestion->extraArea()->addWidget(OPquestionAsk, 0, Qt::AlignHCenter);
}

void TForm1::buildOverwriteSettingBox() {
    OPaskOverwrite = askBox(OperationLog, "OPaskOverwrite", UI_TEXT("Ask before overwriting punches"), 17);
    OperationLog->addFooter(OPaskOverwrite);
    OPaskOverwrite->setChecked(askBeforeOverwriting_);
    connect(OPaskOverwrite, &QCheckBox::toggled, this, &TForm1::setAskBeforeOverwriting);
}

// The setting takes its kept value; the log page's box, made later, shows it and keeps each change.
void TForm1::keepOverwriteSetting() {
    askBeforeOverwriting_ = services_.keptSettings().value(AskSetting, On) == On;
}

void TForm1::setAskBeforeOverwriting(bool ask) {
    openStorage();
    if (ask != askBeforeOverwriting_) {
        askBeforeOverwriting_ = ask;
        services_.keptSettings().setValue(AskSetting, ask ? On : Off);
    }
    if (OPaskOverwrite)
        OPaskOverwrite->setChecked(ask);
}

bool TForm1::askBeforeOverwriting() {
    openStorage(); // the kept setting, not the box's default
    return askBeforeOverwriting_;
}

void TForm1::AskOverwrite(const QString &text, std::function<void(bool)> answer) {
    OPquestionAsk->setChecked(true);
    OPquestion->ask(text, tr("Overwrite"), tr("Cancel"),
                    [this, answer = std::move(answer)](bool overwrite) {
                        // Unticked in the question, the setting stays off whatever the answer.
                        if (!OPquestionAsk->isChecked())
                            setAskBeforeOverwriting(false);
                        answer(overwrite);
                    });
}
