#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;

// A grid of text cells whose first row is fixed: the header stays in place while the data rows scroll.
// Every cell is painted by the draw handler, which gets a painter whose brush and pen the grid has
// prepared (the fixed-cell background and the font colour) and the cell's rectangle.
class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using DrawCellHandler = std::function<void(int col, int row, const QRect &rect, QPainter &canvas)>;

    explicit StringGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedRows() const { return 1; }
    int DefaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int height);
    int DefaultColWidth() const { return colWidth_; }
    void setDefaultColWidth(int width);

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);

    // The selected data row (whole rows are selected); 1 at start.
    int Row() const { return selectedRow_; }
    void setRow(int row);

    void setOnDrawCell(DrawCellHandler handler) { onDrawCell_ = std::move(handler); }
    // The rectangle of a cell in viewport coordinates, or an empty one when it is scrolled away.
    QRect CellRect(int col, int row) const;
    static QColor FixedColor() { return QColor(240, 240, 240); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateScrollBar();
    int visibleDataRows() const;

    int colCount_;
    int rowCount_;
    int rowHeight_ = 24;
    int colWidth_ = 64;
    int selectedRow_ = 1;
    QVector<QString> cells_;
    DrawCellHandler onDrawCell_;
};
