#include "widgets/TapSelectsAll.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Selects after the press has placed the cursor: the release leaves the selection as it finds it.
class TapSelectsAll : public QObject {
public:
    explicit TapSelectsAll(QLineEdit *field) : QObject(field), field_(field) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == field_ && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            field_->selectAll();
        return false;
    }

private:
    QLineEdit *field_;
};

} // namespace

void selectAllOnTap(QLineEdit *field) {
    field->installEventFilter(new TapSelectsAll(field));
}
