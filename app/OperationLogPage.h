#pragma once

#include "storage/OperationJournal.h"

#include <QWidget>

class ButtonPanel;
class QComboBox;
class QFileDialog;
class QLabel;
class QTableWidget;

// The page of the operation journal: its records newest first, filtered by day, outcome and operation,
// and exported as a CSV table of what the filters show.
class OperationLogPage : public QWidget {
    Q_OBJECT
public:
    explicit OperationLogPage(QWidget *parent = nullptr);

    // The journal shown; none (or one that is not ready) shows why nothing is kept.
    void setJournal(OperationJournal *journal);
    // Reads the journal again, keeping the filters where the days allow.
    void refresh();
    // Rows are read a page at a time, the next as the table is scrolled to its end.
    static constexpr int PageSize = 200;

    // Writes what the filters let through to `path`; an error text, or empty when written.
    QString exportTo(const QString &path);
    OperationFilter filter() const;
    // Puts a control of the window's own below the table.
    void addFooter(QWidget *widget);

    QComboBox *Day = nullptr;
    QComboBox *Outcome = nullptr;
    QComboBox *OperationKind = nullptr;
    QTableWidget *Table = nullptr;
    QLabel *State = nullptr;
    ButtonPanel *Export = nullptr;
    ButtonPanel *Return = nullptr;

signals:
    void returnClicked();

private:
    void showRecords();
    void showMore();
    void exportClicked();

    OperationJournal *journal_ = nullptr;
    qint64 oldestShown_ = 0; // the id of the last row; 0 when all rows are shown
    QFileDialog *saveDialog_ = nullptr; // made on the first export
};
