#include "reader/ReplyPage.h"

#include <QTextBrowser>

#include <algorithm>

namespace {

constexpr qsizetype MaxCharacters = 32 * 1024;
constexpr int MaxTags = 600;
constexpr int MaxDepth = 32;
constexpr int MaxTableDepth = 3;
constexpr int MaxImages = 50;
constexpr qsizetype MaxRun = 1024;
constexpr qsizetype PlainTextLimit = 8 * 1024;

bool isOneOf(QStringView name, std::initializer_list<QStringView> names) {
    return std::any_of(names.begin(), names.end(),
                       [name](QStringView n) { return name.compare(n, Qt::CaseInsensitive) == 0; });
}

// Elements without an end tag, or whose end tag a page may leave out: they add no nesting.
bool addsNoNesting(QStringView name) {
    return isOneOf(name, {u"area",   u"base",  u"br",    u"col",    u"colgroup", u"dd",   u"dt",
                          u"embed",  u"hr",    u"img",   u"input",  u"li",       u"link", u"meta",
                          u"option", u"p",     u"param", u"source", u"tbody",    u"td",   u"tfoot",
                          u"th",     u"thead", u"tr",    u"track",  u"wbr"});
}

// Elements that start a new line or cell: a run of text without white space ends there.
bool startsBlock(QStringView name) {
    return isOneOf(name, {u"blockquote", u"br", u"dd", u"div",   u"dt", u"h1", u"h2", u"h3",
                          u"h4",         u"h5", u"h6", u"hr",    u"li", u"ol", u"p",  u"pre",
                          u"table",      u"td", u"th", u"title", u"tr", u"ul"});
}

// A tag at `at` ('<' then a letter, or "</" then a letter): its name and whether it closes.
struct Tag {
    QStringView name;
    bool closing = false;
};

bool tagAt(QStringView html, qsizetype at, Tag &tag) {
    tag.closing = at + 1 < html.size() && html[at + 1] == u'/';
    const qsizetype start = at + (tag.closing ? 2 : 1);
    if (start >= html.size() || !html[start].isLetter())
        return false;
    qsizetype end = start;
    while (end < html.size() && html[end].isLetterOrNumber())
        ++end;
    tag.name = html.sliced(start, end - start);
    return true;
}

// Where the tag or comment starting at `at` ends: past its '>', or the end of the page.
qsizetype pastTag(QStringView html, qsizetype at) {
    const qsizetype close = html.indexOf(u'>', at);
    return close < 0 ? html.size() : close + 1;
}

// Past a comment or declaration ("<!-- -->", "<!DOCTYPE html>") that starts at `at`; `at` when none does.
qsizetype pastDeclaration(QStringView html, qsizetype at) {
    const QStringView rest = html.sliced(at);
    if (!rest.startsWith(u"<!"))
        return at;
    if (!rest.startsWith(u"<!--"))
        return pastTag(html, at);
    const qsizetype end = html.indexOf(u"-->", at + 4);
    return end < 0 ? html.size() : end + 3;
}

} // namespace

PageShape MeasurePage(QStringView html) {
    PageShape shape;
    shape.characters = html.size();
    int depth = 0;
    int tables = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < html.size();) {
        if (const qsizetype past = pastDeclaration(html, i); past != i) {
            i = past;
            continue;
        }
        Tag tag;
        if (html[i] != u'<' || !tagAt(html, i, tag)) {
            run = html[i].isSpace() ? 0 : run + 1;
            shape.longestRun = std::max(shape.longestRun, run);
            ++i;
            continue;
        }
        if (startsBlock(tag.name))
            run = 0;
        const bool table = tag.name.compare(u"table", Qt::CaseInsensitive) == 0;
        if (tag.closing) {
            depth -= addsNoNesting(tag.name) || depth == 0 ? 0 : 1;
            tables -= table && tables > 0 ? 1 : 0;
        } else {
            ++shape.tags;
            shape.images += tag.name.compare(u"img", Qt::CaseInsensitive) == 0 ? 1 : 0;
            if (table)
                shape.tableDepth = std::max(shape.tableDepth, ++tables);
            if (!addsNoNesting(tag.name))
                shape.depth = std::max(shape.depth, ++depth);
        }
        i = pastTag(html, i);
    }
    return shape;
}

bool ShowsQuickly(const PageShape &shape) {
    return shape.characters <= MaxCharacters && shape.tags <= MaxTags && shape.depth <= MaxDepth &&
           shape.tableDepth <= MaxTableDepth && shape.images <= MaxImages && shape.longestRun <= MaxRun;
}

QString PageText(QStringView html, qsizetype limit) {
    QString text;
    bool space = false; // white space seen since the last character kept
    const auto keep = [&](QChar c) {
        if (space && !text.isEmpty() && !text.back().isSpace())
            text += u' ';
        space = false;
        text += c;
    };
    for (qsizetype i = 0; i < html.size() && text.size() < limit;) {
        Tag tag;
        if (const qsizetype past = pastDeclaration(html, i); past != i) {
            i = past;
        } else if (html[i] == u'<' && tagAt(html, i, tag)) {
            i = pastTag(html, i);
            if (!tag.closing && isOneOf(tag.name, {u"script", u"style"})) {
                const qsizetype end =
                    html.indexOf(QStringLiteral("</%1").arg(tag.name), i, Qt::CaseInsensitive);
                i = end < 0 ? html.size() : end;
            }
            if (startsBlock(tag.name) && !text.isEmpty() && text.back() != u'\n') {
                text += u'\n';
                space = false;
            }
        } else if (html[i].isSpace()) {
            space = true;
            ++i;
        } else {
            keep(html[i++]);
        }
    }
    const bool cut = text.size() >= limit;
    text.truncate(std::min(text.size(), limit));
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (cut)
        text += QStringLiteral(" [...]");
    return text;
}

void ShowReplyPage(QTextBrowser &view, const QString &html) {
    if (ShowsQuickly(MeasurePage(html))) {
        view.setHtml(html);
        return;
    }
    view.setPlainText(QStringLiteral("The host's reply page is too large or too complex to show as a page. "
                                     "Its text:\n\n") +
                      PageText(html, PlainTextLimit));
}
