/*
 * Decides whether a host's HTML reply can be laid out as a page or is shown as plain text. One
 * scan counts what makes layout slow, the counts are compared with fixed limits, and a page beyond
 * any of them is reduced to the beginning of its text. Both the measuring and the text extraction
 * walk the source with the same small tag scanner and the same table of tag flags, so they agree
 * on what is a tag, a comment or plain text. No document tree is built and no state is kept
 * between calls.
 */
#include "reader/ReplyPage.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// The limits are inclusive: a page of exactly 600 start tags still passes. MaxCharacters counts
// the whole source with its tags, while PlainTextLimit counts only the extracted text.
constexpr qsizetype MaxCharacters = 16 * 1024;
constexpr int MaxTags = 600;
constexpr int MaxDepth = 32;
constexpr int MaxTableDepth = 3;
constexpr int MaxImages = 50;
constexpr qsizetype MaxRun = 1024;
constexpr qsizetype PlainTextLimit = 8 * 1024;

// What a tag's element means for the layout and for the page's text.
enum TagFlag {
    AddsNoNesting = 1, // no end tag, or one the page may leave out
    StartsBlock = 2,   // a new line or cell: a run of text without white space ends there
    IsTable = 4,
    IsImage = 8,
    HidesContent = 16, // script and style: their content is no text of the page
};

// A name that is not in the table gets 0, which means an ordinary element that nests, such as span
// or b. Only elements that differ from that need an entry.
int tagFlags(QStringView name) {
    static const std::unordered_map<std::string_view, int> flags = {
        {"area", AddsNoNesting},
        {"base", AddsNoNesting},
        {"blockquote", StartsBlock},
        {"br", AddsNoNesting | StartsBlock},
        {"col", AddsNoNesting},
        {"colgroup", AddsNoNesting},
        {"dd", AddsNoNesting | StartsBlock},
        {"div", StartsBlock},
        {"dt", AddsNoNesting | StartsBlock},
        {"embed", AddsNoNesting},
        {"h1", StartsBlock},
        {"h2", StartsBlock},
        {"h3", StartsBlock},
        {"h4", StartsBlock},
        {"h5", StartsBlock},
        {"h6", StartsBlock},
        {"hr", AddsNoNesting | StartsBlock},
        {"img", AddsNoNesting | IsImage},
        {"input", AddsNoNesting},
        {"li", AddsNoNesting | StartsBlock},
        {"link", AddsNoNesting},
        {"meta", AddsNoNesting},
        {"ol", StartsBlock},
        {"option", AddsNoNesting},
        {"p", AddsNoNesting | StartsBlock},
        {"param", AddsNoNesting},
        {"pre", StartsBlock},
        {"script", HidesContent},
        {"source", AddsNoNesting},
        {"style", HidesContent},
        {"table", StartsBlock | IsTable},
        {"tbody", AddsNoNesting},
        {"td", AddsNoNesting | StartsBlock},
        {"tfoot", AddsNoNesting},
        {"th", AddsNoNesting | StartsBlock},
        {"thead", AddsNoNesting},
        {"title", StartsBlock},
        {"tr", AddsNoNesting | StartsBlock},
        {"track", AddsNoNesting},
        {"ul", StartsBlock},
        {"wbr", AddsNoNesting},
    };
    // The length of "blockquote", the longest key. A longer key added to the table would never be
    // found unless this grows with it.
    constexpr qsizetype LongestName = 10;
    if (name.size() > LongestName)
        return 0;
    // Lowercased into a fixed buffer, so "TABLE" and "table" find the same entry without
    // allocating for each tag.
    std::array<char, LongestName> lower{};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c > 0x7F)
            return 0;
        lower[i] = static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    }
    // The view is cut to the name's length, as the rest of the buffer is only zero filling.
    const auto found = flags.find(std::string_view(lower.data(), static_cast<std::size_t>(name.size())));
    return found == flags.end() ? 0 : found->second;
}

// A tag at `at` ('<' then a letter, or "</" then a letter): its name and whether it closes.
struct Tag {
    // A view into the page's source, valid only as long as that source.
    QStringView name;
    bool closing = false;
    int flags = 0;
};

// The caller has already found '<' at `at`. When this returns false, `tag` may be partly written
// and must not be used.
bool tagAt(QStringView html, qsizetype at, Tag &tag) {
    tag.closing = at + 1 < html.size() && html[at + 1] == u'/';
    const qsizetype start = at + (tag.closing ? 2 : 1);
    // A '<' before anything but a letter is text, as in "a < 5".
    if (start >= html.size() || !html[start].isLetter())
        return false;
    qsizetype end = start;
    while (end < html.size() && html[end].isLetterOrNumber())
        ++end;
    tag.name = html.sliced(start, end - start);
    tag.flags = tagFlags(tag.name);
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
    // The search starts after the opening "<!--", so its own dashes are not taken for the end. An
    // unclosed comment swallows the rest of the page.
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
    // Every branch moves `i` forward, so the scan ends on unfinished markup too.
    for (qsizetype i = 0; i < html.size();) {
        if (const qsizetype past = pastDeclaration(html, i); past != i) {
            i = past;
            continue;
        }
        Tag tag;
        if (html[i] != u'<' || !tagAt(html, i, tag)) {
            // The run goes on across inline tags and comments: "ab<b>cd</b>" is one run of 4,
            // since no line break is offered between the parts.
            run = html[i].isSpace() ? 0 : run + 1;
            shape.longestRun = std::max(shape.longestRun, run);
            ++i;
            continue;
        }
        if (tag.flags & StartsBlock)
            run = 0;
        const bool table = tag.flags & IsTable;
        const bool nests = !(tag.flags & AddsNoNesting);
        if (tag.closing) {
            // Stray end tags stop at zero. Below it, the nesting that follows would be measured
            // too shallow.
            depth -= nests && depth > 0 ? 1 : 0;
            tables -= table && tables > 0 ? 1 : 0;
        } else {
            // Example: "<table><tr><td><table>" gives 4 tags, a table depth of 2 and a depth of 2,
            // because tr and td add no nesting.
            ++shape.tags;
            shape.images += tag.flags & IsImage ? 1 : 0;
            if (table)
                shape.tableDepth = std::max(shape.tableDepth, ++tables);
            if (nests)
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
    // White space is only remembered and written as one space before the next character kept, so
    // "a  <b> b</b>" becomes "a b" and no space follows a line end.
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
            if (!tag.closing && (tag.flags & HidesContent)) {
                // Jumps to the element's end tag, which the next turn then reads like any other
                // tag. Without an end tag the rest of the page is dropped.
                const qsizetype end =
                    html.indexOf(QStringLiteral("</%1").arg(tag.name), i, Qt::CaseInsensitive);
                i = end < 0 ? html.size() : end;
            }
            // Start and end tags both break the line, but never at the beginning of the text and
            // never twice in a row, so "</div><div>" gives one new line.
            if ((tag.flags & StartsBlock) && !text.isEmpty() && text.back() != u'\n') {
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
    // Judged before trailing white space is removed, which could bring the text below the limit
    // and hide the cut.
    const bool cut = text.size() >= limit;
    // One call of keep() can add a space and a character, so the text may stand one past the limit
    // here.
    text.truncate(std::min(text.size(), limit));
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (cut)
        text += QStringLiteral(" [...]");
    return text;
}

// The second member tells how to show the first: true for the HTML itself, false for plain text.
ShownPage ReplyPageToShow(const QString &html) {
    if (ShowsQuickly(MeasurePage(html)))
        return {html, true};
    const QString note = QCoreApplication::translate(
        "Reader", "The host's reply page is too large or too complex to show as a page. Its text:\n\n");
    return {note + PageText(html, PlainTextLimit), false};
}
