/*
 * Grabs two grids of the main window as images and checks their colours pixel by pixel. The grid
 * is found by the object name given as the parameter, resized and filled with three rows, so the
 * same rules are tested on both. Background colours are checked on narrow strips that must match
 * in every pixel, text colours by finding at least one matching pixel in the cell.
 */
#include "support/WindowFixture.h"

#include "widgets/StringGrid.h"

#include <QImage>

namespace {
const QColor White(255, 255, 255);
const QColor MoneyGreen(192, 220, 192);
const QColor Gray(128, 128, 128);

// Counts the pixels of one colour inside a rectangle of the image.
int countColour(const QImage &image, const QRect &area, const QColor &colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}
} // namespace

class AppGridPaint : public WindowFixture, public ::testing::WithParamInterface<const char *> {};

TEST_P(AppGridPaint, RowsAlternateWhiteAndMoneyGreenUnderAGrayHeader) {
    showAndLayOut();
    StringGrid *grid = form->findChild<StringGrid *>(QString::fromLatin1(GetParam()));
    ASSERT_NE(grid, nullptr);
    grid->resize(240, 200);
    for (int row = 1; row <= 3; ++row) {
        grid->setCells(0, row, QString::number(30 + row));
        grid->setCells(1, row, QStringLiteral("10:00:0%1").arg(row));
    }
    const QImage image = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int h = grid->DefaultRowHeight();
    // Indexed by grid row; entry 0 is a filler, since row 0 is the header and the loop starts at
    // 1.
    const QColor expected[] = {QColor(), White, MoneyGreen, White};
    for (int row = 1; row <= 3; ++row) {
        // A strip at the left edge of column 0, clear of the centred text.
        const QRect strip(1, row * h + 2, 3, h - 4);
        // With a row height of 20, row 2 gives a strip from y 42 to 57, 3 by 16, so 48 pixels must
        // match.
        EXPECT_EQ(countColour(image, strip, expected[row]), strip.width() * strip.height()) << "row " << row;
        const QRect cell = grid->CellRect(0, row);
        EXPECT_GT(countColour(image, cell, Qt::black), 0) << "row " << row << " text";
    }
    const QRect header = grid->CellRect(1, 0);
    EXPECT_GT(countColour(image, header, Gray), 0);
    EXPECT_EQ(countColour(image, header, Qt::black), 0);
    EXPECT_EQ(countColour(image, QRect(1, 2, 3, h - 4), StringGrid::FixedColor()), 3 * (h - 4));
}

INSTANTIATE_TEST_SUITE_P(BothGrids, AppGridPaint, ::testing::Values("CUgrid", "ERsg"));
