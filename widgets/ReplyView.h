#pragma once

#include "model/ShownPage.h"

#include <QTextBrowser>

#include <functional>

// The reader page's view of the host's reply: read-only rich text that loads no resource. Images, style
// sheets and the like named by a page, local files, network addresses and data: URLs alike, come out
// empty, so a page can neither read the machine's files nor reach another host.
class ReplyView : public QTextBrowser {
    Q_OBJECT
public:
    explicit ReplyView(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
};

// Shows `page` in `view`, as rich text or as plain text.
void ShowPage(QTextBrowser &view, const ShownPage &page);
// A display that shows pages in `view` while it exists.
std::function<void(const ShownPage &)> PageDisplayOf(QTextBrowser &view);
