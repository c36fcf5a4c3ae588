#pragma once

#include "model/Wording.h"
#include "storage/ResultsJournal.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

// "yyyy-MM-dd HH:mm:ss" in local time.
QString ResultTimeText(const QDateTime &readAt);
// "Start 10:00:00, 31 10:05:12, ..."
QString ResultPunchesText(const std::vector<ResultPunch> &punches);
// "Sent", "Waiting to resend", "Rejected" or "Skipped": in English for the results export, or as shown.
QString ResultStateText(ResultState state, Wording wording = Wording::kept());

// What the finish says of a kept result, in the list's columns.
struct ResultVerdictCells {
    QString name;
    QString className;
    QString verdict;
    QString time;
    bool passed = false;
};

// The kept results as rows, newest first: time, number, name, class, verdict, running time, punches, state,
// last error; rejected and skipped
// ones in red. Rows are loaded a page at a time as the view scrolls down (canFetchMore / fetchMore), so a
// journal of any size opens at once. A change of one result updates its row alone; a newer result is
// inserted at the top.
class ResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;
    enum Column { Time, Number, Name, Class, Verdict, RunningTime, Punches, State, LastError, ColumnCount };

    explicit ResultsTableModel(const ResultsJournal &journal, QObject *parent = nullptr);

    // Loads the newest page again.
    void reload();
    // Takes the result as the journal keeps it now: its row when loaded, or new rows above the newest.
    void resultChanged(qint64 id);
    // The result in `row`; 0 when there is none.
    qint64 idAt(int row) const;
    // The row of result `id`; -1 when it is not loaded.
    int rowOf(qint64 id) const;

    // When a pending result goes again, shown beside its state; null when it goes in its turn.
    std::function<QDateTime(qint64)> nextTryOf;
    // The verdict of a result by its number, punches and read time, taken as its row is loaded (again);
    // null leaves the verdict columns empty.
    std::function<ResultVerdictCells(const KeptResult &)> verdictOf;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    const ResultsJournal &journal_;
    ResultVerdictCells verdictCells(const KeptResult &result) const;

    std::vector<KeptResult> rows_; // newest first: ids fall from row to row
    std::vector<ResultVerdictCells> verdicts_; // row by row
    bool allLoaded_ = false;       // the oldest result is loaded
};
