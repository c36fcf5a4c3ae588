#include "reader/ReplyView.h"

ReplyView::ReplyView(QWidget *parent) : QTextBrowser(parent) {
    setOpenLinks(false);
}

QVariant ReplyView::loadResource(int, const QUrl &) {
    // Not a null variant: the document would then read a local file itself.
    return QByteArray();
}
