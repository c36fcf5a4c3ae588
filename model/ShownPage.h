#pragma once

#include <QString>

// A page for the reply view: rich text, or plain text when the page itself would take too long to show.
struct ShownPage {
    QString text;
    bool isHtml = true;
};
