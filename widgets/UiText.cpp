/*
 * Shows fixed texts in the current language and sets them again when it changes. setText picks the
 * setter that fits the widget's type and passes it to bind, which keeps it with its owner in one
 * list. The application object must exist before the first text is bound, since the follower
 * filters its events and becomes its child.
 */
#include "widgets/UiText.h"

#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace {

struct BoundText {
    QPointer<QObject> owner;
    UiText text;
    std::function<void(const QString &)> show;
};

// Sets the bound texts again when the application's language changes.
class LanguageFollower : public QObject {
public:
    LanguageFollower() { qApp->installEventFilter(this); }

    // Binding a widget twice keeps both entries; they run in order, so the later text stays.
    void add(BoundText bound) {
        bound.show(bound.text.shown());
        texts_.push_back(std::move(bound));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Other objects' events pass through here too, so a LanguageChange sent to a widget must
        // not set everything again.
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            showAgain();
        return false;
    }

private:
    void showAgain() {
        // Must come before the loop: a show may hold a bare pointer to its owner, as those from
        // setText do.
        std::erase_if(texts_, [](const BoundText &bound) { return bound.owner.isNull(); });
        for (const BoundText &bound : texts_)
            bound.show(bound.text.shown());
    }

    std::vector<BoundText> texts_;
};

LanguageFollower &follower() {
    // Made with the first bound text and gone with the application object.
    static QPointer<LanguageFollower> instance;
    // Null at first, and again once the application object has deleted its child.
    if (!instance) {
        instance = new LanguageFollower;
        instance->setParent(qApp);
    }
    return *instance;
}

} // namespace

namespace UiTexts {

void bind(QObject *owner, const UiText &text, std::function<void(const QString &)> show) {
    follower().add({owner, text, std::move(show)});
}

void setText(QWidget *widget, const UiText &text) {
    // Leaves the widget's present text and earlier bindings as they are.
    if (!text.source)
        return;
    if (auto *panel = qobject_cast<Panel *>(widget))
        bind(widget, text, [panel](const QString &shown) { panel->setCaption(shown); });
    else if (auto *label = qobject_cast<QLabel *>(widget))
        bind(widget, text, [label](const QString &shown) { label->setText(shown); });
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        bind(widget, text, [button](const QString &shown) { button->setText(shown); });
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        bind(widget, text, [edit](const QString &shown) { edit->setPlaceholderText(shown); });
    else
        qWarning("UiTexts::setText: %s takes no text", widget->metaObject()->className());
}

} // namespace UiTexts
