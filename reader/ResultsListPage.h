#pragma once

#include "storage/ResultsJournal.h"

#include <QByteArray>
#include <QWidget>

#include <vector>

class ButtonPanel;
class QFileDialog;
class QLabel;
class QTableWidget;

// The kept results as CSV: a header row, then one row per result, in UTF-8. A field holding a comma,
// a quote or a line break is quoted, its quotes doubled.
QByteArray ResultsCsv(const std::vector<KeptResult> &results);
// "Sent", "Waiting to resend" or "Rejected".
QString ResultStateText(ResultState state);

// The results list, opened from the reader page and lying over all of it: every kept result, newest
// first (time, number, punches, state, last error), with "Send again" for the chosen result, "Send all
// unsent", "Export" to a CSV file and "Return". Sized for touch; it asks the outbox for sends through
// its signals.
class ResultsListPage : public QWidget {
    Q_OBJECT
public:
    ResultsListPage(const ResultsJournal &journal, QWidget *page);

    // Lays the list over the page and loads it.
    void open();
    // Loads the rows again, keeping the chosen result chosen.
    void refresh();
    // Writes every kept result to `path` as CSV; false with the reason shown when it fails.
    bool exportTo(const QString &path);

    // The kept result in each row, top to bottom.
    const std::vector<qint64> &rowIds() const { return rowIds_; }
    qint64 chosenId() const;

    QTableWidget *table = nullptr;
    ButtonPanel *sendAgainButton = nullptr;
    ButtonPanel *sendAllButton = nullptr;
    ButtonPanel *exportButton = nullptr;
    ButtonPanel *returnButton = nullptr;
    QLabel *message = nullptr;
    QFileDialog *exportDialog = nullptr; // made when "Export" first runs it

signals:
    void sendAgainRequested(qint64 id);
    void sendAllRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseExportFile();

    const ResultsJournal &journal_;
    std::vector<qint64> rowIds_;
};
