/*
 * Lays out cells of equal size on a viewport, one header row above the data rows. The scroll bar
 * counts whole rows, so its value is the number of data rows hidden above. CellRect() turns that
 * value into a cell's place and gives an empty rectangle for a row out of view, which lets
 * painting and setCells() skip it.
 */
#include "widgets/StringGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

StringGrid::StringGrid(int colCount, int rowCount, QWidget *parent)
    : QAbstractScrollArea(parent), colCount_(colCount), rowCount_(rowCount),
      cells_(static_cast<qsizetype>(colCount) * rowCount) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::StyledPanel);
    verticalScrollBar()->setSingleStep(1);
    // qOverload<>() picks the update() without arguments; the new value that the signal carries is
    // dropped.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    updateScrollBar();
}

// The height must be above zero: visibleDataRows() and mousePressEvent() divide by it.
void StringGrid::setDefaultRowHeight(int height) {
    rowHeight_ = height;
    updateScrollBar();
    viewport()->update();
}

void StringGrid::setDefaultColWidth(int width) {
    colWidth_ = width;
    viewport()->update();
}

QString StringGrid::Cells(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        return {};
    // Cells are stored row by row: with 4 columns, column 2 of row 3 is at 3 * 4 + 2 = 14.
    return cells_[row * colCount_ + col];
}

void StringGrid::setCells(int col, int row, const QString &text) {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        return;
    QString &cell = cells_[row * colCount_ + col];
    if (cell == text)
        return;
    cell = text;
    const QRect r = CellRect(col, row);
    if (!r.isEmpty())
        viewport()->update(r.adjusted(-4, 0, 0, 0));
}

void StringGrid::setRow(int row) {
    // The header cannot be selected, and a row out of range leaves the selection as it was.
    if (row < FixedRows() || row >= rowCount_)
        return;
    selectedRow_ = row;
    viewport()->update();
}

int StringGrid::visibleDataRows() const {
    // The header takes one row height, and a data row only partly in view is not counted: 250
    // pixels with rows of 24 leave 226, which holds 9.
    const int dataHeight = viewport()->height() - rowHeight_;
    return dataHeight > 0 ? dataHeight / rowHeight_ : 0;
}

void StringGrid::updateScrollBar() {
    const int dataRows = rowCount_ - FixedRows();
    QScrollBar *bar = verticalScrollBar();
    // With 100 rows, 99 of them data and 9 in view, the last position is 90, which shows rows 91
    // to 99.
    bar->setRange(0, std::max(0, dataRows - visibleDataRows()));
    bar->setPageStep(std::max(1, visibleDataRows()));
}

QRect StringGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
        return {};
    int top = 0;
    if (row >= FixedRows()) {
        // Scrolled by 5, row 6 gives 0 and lies right under the header, while row 5 gives -1 and
        // is hidden.
        const int shown = row - FixedRows() - verticalScrollBar()->value();
        if (shown < 0)
            return {};
        top = rowHeight_ * (FixedRows() + shown);
        if (top >= viewport()->height())
            return {};
    }
    return QRect(col * colWidth_, top, colWidth_, rowHeight_);
}

void StringGrid::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setFont(font());
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const QRect r = CellRect(col, row);
            if (r.isEmpty())
                continue;
            // Undoes whatever pen, brush or font a draw handler sets before the next cell is
            // painted.
            painter.save();
            const bool fixed = row < FixedRows();
            painter.setBrush(fixed ? FixedColor() : QColor(Qt::white));
            painter.setPen(Qt::black);
            if (onDrawCell_) {
                onDrawCell_(col, row, r, painter);
            } else {
                painter.fillRect(r, painter.brush());
                painter.drawText(r, Qt::AlignCenter, Cells(col, row));
            }
            painter.restore();
        }
    }
}

void StringGrid::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void StringGrid::mousePressEvent(QMouseEvent *event) {
    const int y = event->position().toPoint().y();
    // With rows of 24 and a scroll value of 5, a press at y = 60 selects row 1 + 5 + 36 / 24 = 7.
    // One below the last row is turned away by setRow().
    if (y >= rowHeight_)
        setRow(FixedRows() + verticalScrollBar()->value() + (y - rowHeight_) / rowHeight_);
    QAbstractScrollArea::mousePressEvent(event);
}
