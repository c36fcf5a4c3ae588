#include "reader/ResultsTableModel.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The number as posted, with the number as read beside it when it was corrected.
QString numberText(const KeptResult &result) {
    if (result.number == result.numberAsRead)
        return result.number;
    return QCoreApplication::translate("Results", "%1 (read %2)")
        .arg(result.number, result.numberAsRead.isEmpty() ? QCoreApplication::translate("Results", "none")
                                                           : result.numberAsRead);
}

QString cellText(const KeptResult &result, const ResultVerdictCells &verdict, int column) {
    switch (column) {
    case ResultsTableModel::Name:
        return verdict.name;
    case ResultsTableModel::Class:
        return verdict.className;
    case ResultsTableModel::Verdict:
        return verdict.verdict;
    case ResultsTableModel::RunningTime:
        return verdict.time;
    case ResultsTableModel::Time:
        return ResultTimeText(result.readAt);
    case ResultsTableModel::Number:
        return numberText(result);
    case ResultsTableModel::Punches:
        return ResultPunchesText(result.punches);
    case ResultsTableModel::State:
        return ResultStateText(result.state, Wording::shown());
    case ResultsTableModel::LastError:
        return result.lastError;
    default:
        return QString();
    }
}

} // namespace

QString ResultTimeText(const QDateTime &readAt) {
    return readAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ResultPunchesText(const std::vector<ResultPunch> &punches) {
    QStringList pairs;
    for (const ResultPunch &punch : punches)
        pairs << punch.station + QLatin1Char(' ') + punch.time;
    return pairs.join(QStringLiteral(", "));
}

QString ResultStateText(ResultState state, Wording wording) {
    switch (state) {
    case ResultState::Pending:
        return wording.translate("Results", "Waiting to resend");
    case ResultState::Sent:
        return wording.translate("Results", "Sent");
    case ResultState::Rejected:
        return wording.translate("Results", "Rejected");
    case ResultState::Skipped:
        return wording.translate("Results", "Skipped");
    }
    return QString();
}

ResultsTableModel::ResultsTableModel(const ResultsJournal &journal, QObject *parent)
    : QAbstractTableModel(parent), journal_(journal) {}

void ResultsTableModel::reload() {
    beginResetModel();
    rows_ = journal_.newest(PageSize);
    verdicts_.clear();
    for (const KeptResult &result : rows_)
        verdicts_.push_back(verdictCells(result));
    allLoaded_ = static_cast<int>(rows_.size()) < PageSize;
    endResetModel();
}

void ResultsTableModel::resultChanged(qint64 id) {
    if (rows_.empty() || id > rows_.front().id) {
        std::vector<KeptResult> newer = journal_.newerThan(rows_.empty() ? 0 : rows_.front().id);
        if (newer.empty())
            return;
        beginInsertRows(QModelIndex(), 0, static_cast<int>(newer.size()) - 1);
        std::vector<ResultVerdictCells> cells;
        for (const KeptResult &result : newer)
            cells.push_back(verdictCells(result));
        verdicts_.insert(verdicts_.begin(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
        rows_.insert(rows_.begin(), std::make_move_iterator(newer.begin()),
                     std::make_move_iterator(newer.end()));
        endInsertRows();
        return;
    }
    const int row = rowOf(id);
    if (row < 0)
        return; // not loaded: it is read as it is when its page comes
    if (auto kept = journal_.result(id)) {
        verdicts_[static_cast<std::size_t>(row)] = verdictCells(*kept);
        rows_[static_cast<std::size_t>(row)] = std::move(*kept);
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

qint64 ResultsTableModel::idAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].id : 0;
}

int ResultsTableModel::rowOf(qint64 id) const {
    const auto at =
        std::lower_bound(rows_.begin(), rows_.end(), id,
                         [](const KeptResult &result, qint64 wanted) { return result.id > wanted; });
    return at != rows_.end() && at->id == id ? static_cast<int>(at - rows_.begin()) : -1;
}

int ResultsTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const KeptResult &result = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole && index.column() == State && result.state == ResultState::Pending &&
        nextTryOf) {
        if (const QDateTime next = nextTryOf(result.id); next.isValid())
            return QCoreApplication::translate("Results", "%1, next try %2")
                .arg(ResultStateText(result.state, Wording::shown()),
                     next.toString(QStringLiteral("HH:mm:ss")));
    }
    const ResultVerdictCells &verdict = verdicts_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return cellText(result, verdict, index.column());
    if (role == Qt::ToolTipRole && index.column() == Verdict && !verdict.verdict.isEmpty())
        return verdict.verdict;
    if (role == Qt::ForegroundRole && index.column() == Verdict && !verdict.verdict.isEmpty())
        return verdict.passed ? QColor(0, 128, 0) : QColor(192, 0, 0);
    if (role == Qt::ForegroundRole &&
        (result.state == ResultState::Rejected || result.state == ResultState::Skipped))
        return QColor(192, 0, 0);
    return QVariant();
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const captions[ColumnCount] = {
        QT_TRANSLATE_NOOP("Results", "Time"),    QT_TRANSLATE_NOOP("Results", "Number"),
        QT_TRANSLATE_NOOP("Results", "Name"),    QT_TRANSLATE_NOOP("Results", "Class"),
        QT_TRANSLATE_NOOP("Results", "Verdict"), QT_TRANSLATE_NOOP("Results", "Run time"),
        QT_TRANSLATE_NOOP("Results", "Punches"), QT_TRANSLATE_NOOP("Results", "State"),
        QT_TRANSLATE_NOOP("Results", "Last error")};
    return section >= 0 && section < ColumnCount ? QCoreApplication::translate("Results", captions[section])
                                                 : QVariant();
}

ResultVerdictCells ResultsTableModel::verdictCells(const KeptResult &result) const {
    return verdictOf ? verdictOf(result) : ResultVerdictCells{};
}

bool ResultsTableModel::canFetchMore(const QModelIndex &parent) const {
    return !parent.isValid() && !allLoaded_;
}

void ResultsTableModel::fetchMore(const QModelIndex &parent) {
    if (!canFetchMore(parent))
        return;
    std::vector<KeptResult> older =
        rows_.empty() ? journal_.newest(PageSize) : journal_.olderThan(rows_.back().id, PageSize);
    allLoaded_ = static_cast<int>(older.size()) < PageSize;
    if (older.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(older.size()) - 1);
    for (const KeptResult &result : older)
        verdicts_.push_back(verdictCells(result));
    rows_.insert(rows_.end(), std::make_move_iterator(older.begin()), std::make_move_iterator(older.end()));
    endInsertRows();
}
