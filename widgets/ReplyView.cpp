#include "widgets/ReplyView.h"

#include <QPointer>

ReplyView::ReplyView(QWidget *parent) : QTextBrowser(parent) {
    setOpenLinks(false);
}

QVariant ReplyView::loadResource(int, const QUrl &) {
    // Not a null variant: the document would then read a local file itself.
    return QByteArray();
}

void ShowPage(QTextBrowser &view, const ShownPage &page) {
    if (page.isHtml)
        view.setHtml(page.text);
    else
        view.setPlainText(page.text);
}

std::function<void(const ShownPage &)> PageDisplayOf(QTextBrowser &view) {
    return [view = QPointer<QTextBrowser>(&view)](const ShownPage &page) {
        if (view)
            ShowPage(*view, page);
    };
}
