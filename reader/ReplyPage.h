#pragma once

#include <QString>
#include <QStringView>

#include "model/ShownPage.h"


// What makes a page slow to lay out as rich text, counted in one pass over its source. Layout time grows
// with the number of elements and images, doubles with each level of nested tables, grows steeply with
// deep nesting, and more than linearly with the length of a run of text that offers no line break.
struct PageShape {
    qsizetype characters = 0;
    int tags = 0;       // start tags
    int depth = 0;      // deepest nesting of elements that need an end tag
    int tableDepth = 0; // deepest nesting of tables
    int images = 0;
    qsizetype longestRun = 0; // text characters without a white space or a new line or cell
};

PageShape MeasurePage(QStringView html);

// Within these a page is laid out in a few tens of milliseconds (bench_reply_view measures the worst
// that passes); anything larger or more deeply built is shown as plain text.
bool ShowsQuickly(const PageShape &shape);

// The text of a page without its tags, white space runs made one, cut after `limit` characters.
QString PageText(QStringView html, qsizetype limit);

// How a host's reply page is shown: as the page when it shows quickly, else as the beginning of its text.
ShownPage ReplyPageToShow(const QString &html);
