// How a reply page is judged before it is shown: its shape, and its text when it is not shown as a page.
#include "reader/ReplyPage.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

QString repeated(const QString &part, int count) {
    return part.repeated(count);
}

} // namespace

TEST(ReaderReplyPage, ShapeCountsWhatMakesLayoutSlow) {
    struct Case {
        QString page;
        int tags, depth, tableDepth, images;
        qsizetype longestRun;
    };
    const Case cases[] = {
        {QStringLiteral("<html><body><p>Result stored</p></body></html>"), 3, 2, 0, 0, 6},
        {repeated(QStringLiteral("<table><tr><td>"), 5) + repeated(QStringLiteral("</td></tr></table>"), 5),
         15, 5, 5, 0, 0},
        // End tags a page may leave out add no nesting; a stray end tag takes none away below zero.
        {QStringLiteral("</div><ul><li>a<li>b<p>c<p>d</ul><div><b>x</b></div>"), 7, 2, 0, 0, 1},
        {QStringLiteral("<IMG SRC=a><img/><img src=\"/dev/zero\">"), 3, 0, 0, 3, 0},
        // A run of text goes on across inline tags and ends at white space, a new line or a cell.
        {QStringLiteral("ab<b>cd</b>ef gh<td>ijk<br>l"), 3, 1, 0, 0, 6},
        // Not tags: a lone '<', comments and declarations.
        {QStringLiteral("<!DOCTYPE html><!-- <table> -->a < b"), 0, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        const PageShape shape = MeasurePage(c.page);
        EXPECT_EQ(shape.characters, c.page.size()) << c.page.toStdString();
        EXPECT_EQ(shape.tags, c.tags) << c.page.toStdString();
        EXPECT_EQ(shape.depth, c.depth) << c.page.toStdString();
        EXPECT_EQ(shape.tableDepth, c.tableDepth) << c.page.toStdString();
        EXPECT_EQ(shape.images, c.images) << c.page.toStdString();
        EXPECT_EQ(shape.longestRun, c.longestRun) << c.page.toStdString();
    }
}

TEST(ReaderReplyPage, OnlyPagesWithinEveryLimitShowAsPages) {
    const PageShape within{16 * 1024, 600, 32, 3, 50, 1024};
    EXPECT_TRUE(ShowsQuickly(within));
    const auto beyond = [&](auto change) {
        PageShape shape = within;
        change(shape);
        return ShowsQuickly(shape);
    };
    EXPECT_FALSE(beyond([](PageShape &s) { ++s.characters; }));
    EXPECT_FALSE(beyond([](PageShape &s) { ++s.tags; }));
    EXPECT_FALSE(beyond([](PageShape &s) { ++s.depth; }));
    EXPECT_FALSE(beyond([](PageShape &s) { ++s.tableDepth; }));
    EXPECT_FALSE(beyond([](PageShape &s) { ++s.images; }));
    EXPECT_FALSE(beyond([](PageShape &s) { ++s.longestRun; }));
}

TEST(ReaderReplyPage, TextOfAPageWithoutItsTags) {
    struct Case {
        QString page;
        qsizetype limit;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral(
             "<html><head><title>Done</title><style>p { color: red }</style></head>"
             "<body><script>alert('<p>')</script><p>Result   <b>stored</b>\n\nfor 17</p>"
             "<!-- <p>hidden</p> --><table><tr><td>31</td><td>10:05:12</td></tr></table></body></html>"),
         1000, QStringLiteral("Done\nResult stored for 17\n31\n10:05:12")},
        {QStringLiteral("a < b and c > d"), 1000, QStringLiteral("a < b and c > d")},
        {QStringLiteral("<p>") + repeated(QStringLiteral("x"), 50), 20,
         repeated(QStringLiteral("x"), 20) + QStringLiteral(" [...]")},
        {QStringLiteral("<div>unclosed <b"), 1000, QStringLiteral("unclosed")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageText(c.page, c.limit), c.text) << c.page.toStdString();
}
