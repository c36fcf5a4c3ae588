#pragma once

#include "widgets/Overlay.h"
#include "event/FinishJudge.h"
#include "model/EventStation.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultsTableModel.h"
#include "storage/ResultsJournal.h"

#include <QByteArray>

#include <functional>
#include <vector>

class ButtonPanel;
class QFileDialog;
class QLabel;
class NumberCorrectionPanel;
class QTableView;

// The kept results as CSV: a header row, then one row per result, in UTF-8. A field holding a comma,
// a quote or a line break is quoted, its quotes doubled. "Attempts" counts the posts of a result that
// ended: a sent result with more than one may have reached the host more than once.
QByteArray ResultsCsv(const std::vector<KeptResult> &results);
QByteArray ResultsCsvHeader();
QByteArray ResultCsvLine(const KeptResult &result);

// The results list, opened from the reader page and lying over all of it: every kept result, newest
// first (time, number, punches, state, last error), with "Send again" for the chosen result, "Send all
// unsent", "Correct number" and "Print receipt" for the chosen result, "Export" to a CSV file and "Return". Sized for touch;
// it asks the outbox for sends and corrections through its signals. Rows come a page at a time as the
// list scrolls, and a change of one result updates its row alone.
class ResultsListPage : public Overlay {
    Q_OBJECT
public:
    ResultsListPage(const ResultsJournal &journal, QWidget *page);

    // Lays the list over the page and loads it.
    void open();
    // Loads the rows again, keeping the chosen result chosen.
    void refresh();
    // The result `id` was kept or changed: its row shows it as it is now, while the list is open.
    void resultChanged(qint64 id);
    // Writes every kept result to `path` as CSV; false with the reason shown when it fails.
    bool exportTo(const QString &path);
    // Writes every kept result for the results programs: an IOF XML result list for a .xml name, a CSV of
    // readouts for .csv; false with the reason shown when it fails.
    bool exportForResultsPrograms(const QString &path);
    // The event the result list names; none names none.
    std::function<EventInfo()> event;
    // The entries and courses the results are judged by in that export; none judges none.
    std::function<FinishJudge()> judge;

    qint64 chosenId() const;

    ResultsTableModel *rows = nullptr;
    QTableView *table = nullptr;
    ButtonPanel *sendAgainButton = nullptr;
    ButtonPanel *sendAllButton = nullptr;
    ButtonPanel *correctButton = nullptr;
    ButtonPanel *printButton = nullptr; // "Print receipt": the chosen result's slip again
    NumberCorrectionPanel *correction = nullptr;
    ButtonPanel *exportButton = nullptr;
    ButtonPanel *returnButton = nullptr;
    QLabel *message = nullptr;
    QFileDialog *exportDialog = nullptr; // made when "Export" first runs it

signals:
    void sendAgainRequested(qint64 id);
    void sendAllRequested();
    void correctionRequested(qint64 id, const QString &number);
    void printRequested(qint64 id);

public:
    // Shows a message on the list's message line.
    void tell(const QString &text);
    // Tells why the operator's send or correction did not start; after a correction that did, closes it.
    void tellRefusal(ResultOutbox::Refusal refusal);

private:
    void chooseExportFile();
    void openCorrection();

    const ResultsJournal &journal_;
};
