/*
 * Lists the kept results and offers to send, correct, print and export them. The page changes no
 * result itself: sending, printing and corrections leave as signals carrying a result's id, and
 * the answer comes back through tell() or tellRefusal(). The table's selection is the shared
 * state; chosenId() turns it into an id, with 0 for no choice. Exports read from the journal, not
 * from the table, and report on the message line. While the page is hidden it ignores changes, so
 * open() has to reload the rows.
 */
#include "app/ResultsListPage.h"

#include "app/CardExport.h"
#include "app/FormParts.h"
#include "app/ExportProgress.h"
#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "app/NumberCorrectionPanel.h"
#include "event/ResultExport.h"
#include "model/CsvField.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 44;

} // namespace

namespace {

// None gives an empty text, which clears the message line when tellRefusal() shows it. The cases
// have no default, so a compiler can warn of a new refusal without a text; the return after the
// switch serves a value outside the enum.
QString refusalText(ResultOutbox::Refusal refusal) {
    switch (refusal) {
    case ResultOutbox::Refusal::None:
        return QString();
    case ResultOutbox::Refusal::NotFound:
        return QCoreApplication::translate("ResultsListPage", "That result is no longer kept");
    case ResultOutbox::Refusal::AlreadySent:
        return QCoreApplication::translate("ResultsListPage", "That result was sent already");
    case ResultOutbox::Refusal::InFlight:
        return QCoreApplication::translate("ResultsListPage", "That result is being sent: wait for the answer");
    case ResultOutbox::Refusal::NoNumber:
        return QCoreApplication::translate("ResultsListPage", "A competitor number is needed first: \"Correct number\"");
    }
    return QString();
}

} // namespace

// Ten columns, in the order in which ResultCsvLine() writes its fields; the two have to change
// together. The names are not translated, so the header is the same in each language.
QByteArray ResultsCsvHeader() {
    return QByteArrayLiteral(
        "Time,Number,Punches,State,Attempts,Last error,HTTP status,Host,Login,Number as read\r\n");
}

// An HTTP status of 0 becomes an empty field, while 503 is written as "503". The field order
// follows ResultsCsvHeader().
QByteArray ResultCsvLine(const KeptResult &result) {
    return CsvLine({ResultTimeText(result.readAt), result.number, ResultPunchesText(result.punches),
                    ResultStateText(result.state), QString::number(result.attempts), result.lastError,
                    result.httpStatus != 0 ? QString::number(result.httpStatus) : QString(), result.host,
                    result.login, result.numberAsRead})
        .toUtf8();
}

// Builds the whole text in memory; with no results it is the header alone. exportTo() uses the
// same header and line functions, which keeps the two outputs alike.
QByteArray ResultsCsv(const std::vector<KeptResult> &results) {
    QByteArray csv = ResultsCsvHeader();
    for (const KeptResult &result : results)
        csv += ResultCsvLine(result);
    return csv;
}

// Sets up the table, the message row and the buttons, then the connections. The rows are loaded by
// open(), through refresh().
ResultsListPage::ResultsListPage(const ResultsJournal &journal, QWidget *page)
    : Overlay(page), journal_(journal) {
    setObjectName(QStringLiteral("ERresultsList"));
    FormStyle::fillWithWindowColor(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    rows = new ResultsTableModel(journal_, this);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("ERresultsTable"));
    table->setModel(rows);
    table->setFont(FormStyle::font(QStringLiteral("Tahoma"), 16));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at most can be selected, which is what lets chosenId() take the first selected
    // row as the choice.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->verticalHeader()->setVisible(false);
    // The vertical header is hidden, yet its section size still sets the height of the rows.
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    // The widths come after setModel(), since a header without columns has no sections to resize.
    // The last column also takes up whatever width is left over.
    table->setColumnWidth(ResultsTableModel::Time, 190);
    table->setColumnWidth(ResultsTableModel::Number, 80);
    table->setColumnWidth(ResultsTableModel::Name, 150);
    table->setColumnWidth(ResultsTableModel::Class, 70);
    table->setColumnWidth(ResultsTableModel::Verdict, 130);
    table->setColumnWidth(ResultsTableModel::RunningTime, 80);
    table->setColumnWidth(ResultsTableModel::Punches, 200);
    table->setColumnWidth(ResultsTableModel::State, 150);
    column->addWidget(table, 1);

    // The message line shares its row with "Print receipt", which prints the chosen result's slip again.
    auto *messageRow = new QHBoxLayout;
    messageRow->setSpacing(10);
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("ERresultsMessage"));
    message->setFont(FormStyle::font(QStringLiteral("Tahoma"), 16));
    message->setWordWrap(true);
    messageRow->addWidget(message, 1);
    printButton = FormParts::pageButton(this, "ERresultsPrint", UI_TEXT("Print receipt"));
    printButton->setFixedWidth(220);
    messageRow->addWidget(printButton);
    column->addLayout(messageRow);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    sendAgainButton = FormParts::pageButton(this, "ERresultsSendAgain", UI_TEXT("Send again"));
    sendAllButton = FormParts::pageButton(this, "ERresultsSendAll", UI_TEXT("Send all unsent"));
    correctButton = FormParts::pageButton(this, "ERresultsCorrect", UI_TEXT("Correct number"));
    exportButton = FormParts::pageButton(this, "ERresultsExport", UI_TEXT("Export"));
    returnButton = FormParts::pageButton(this, "ERresultsReturn", UI_TEXT("Return"));
    returnButton->setRaised(true);
    for (ButtonPanel *b : {sendAgainButton, sendAllButton, correctButton, exportButton, returnButton})
        buttons->addWidget(b);
    column->addLayout(buttons);

    // An id of 0 means that no row is chosen, and then no request goes out.
    connect(sendAgainButton, &ButtonPanel::clicked, this, [this] {
        if (const qint64 id = chosenId())
            emit sendAgainRequested(id);
    });
    connect(sendAllButton, &ButtonPanel::clicked, this, &ResultsListPage::sendAllRequested);
    // Unlike "Send again", a click without a choice is answered on the message line.
    connect(printButton, &ButtonPanel::clicked, this, [this] {
        if (const qint64 id = chosenId())
            emit printRequested(id);
        else
            tell(tr("Choose a result first"));
    });
    connect(exportButton, &ButtonPanel::clicked, this, &ResultsListPage::chooseExportFile);
    connect(returnButton, &ButtonPanel::clicked, this, &QWidget::hide);
    // The panel's entry is passed on as a request. The panel is not closed here but in
    // tellRefusal(), once the answer is that nothing was refused.
    correction = new NumberCorrectionPanel(this);
    connect(correctButton, &ButtonPanel::clicked, this, &ResultsListPage::openCorrection);
    connect(correction, &NumberCorrectionPanel::saved, this, &ResultsListPage::correctionRequested);
}

// Clears what the last visit left behind, the message and an open correction, and reloads before
// the page is shown, because changes were skipped while it was hidden.
void ResultsListPage::open() {
    message->clear();
    correction->hide();
    refresh();
    cover();
}

void ResultsListPage::openCorrection() {
    // Asks the journal rather than the table, so the state checked below is the current one. An
    // empty answer is treated as no choice.
    const auto result = journal_.result(chosenId());
    if (!result) {
        tell(tr("Choose a result first"));
        return;
    }
    // A sent result is turned away before the panel opens, in the same words the outbox's refusal
    // would get.
    if (result->state == ResultState::Sent) {
        tellRefusal(ResultOutbox::Refusal::AlreadySent);
        return;
    }
    correction->open(result->id, ResultTimeText(result->readAt), result->numberAsRead, result->number);
}

void ResultsListPage::tell(const QString &text) {
    message->setText(text);
}

// Takes the answer to a request. None clears the message and closes the correction panel; a
// refusal leaves the panel as it is, with the reason on the message line.
void ResultsListPage::tellRefusal(ResultOutbox::Refusal refusal) {
    tell(refusalText(refusal));
    if (refusal == ResultOutbox::Refusal::None)
        correction->hide();
}

// Returns 0 when no row is selected, and the callers treat 0 as no choice, so it must not be the
// id of a real result.
qint64 ResultsListPage::chosenId() const {
    const QModelIndexList chosen = table->selectionModel()->selectedRows();
    return chosen.isEmpty() ? 0 : rows->idAt(chosen.front().row());
}

// The choice is remembered by id, because a row number may mean another result after the reload.
// If id 7 moves from row 2 to row 3, row 3 is selected; if it is gone, no row is selected again.
void ResultsListPage::refresh() {
    const qint64 chosen = chosenId();
    rows->reload();
    if (const int row = rows->rowOf(chosen); chosen != 0 && row >= 0)
        table->selectRow(row);
}

// A hidden page skips the update, as open() reloads the rows anyway.
void ResultsListPage::resultChanged(qint64 id) {
    if (isVisible())
        rows->resultChanged(id);
}

namespace {

// "Export" offers the kept results with their delivery state, and the two files for results programs, in
// this order.
enum ExportKind { Delivery, ResultList, Readouts };

// Gives the position of a filter in the dialog's list, which equals its ExportKind as long as the
// filters are set in the enum's order; -1 when the text is not in the list.
int kindOf(const QFileDialog &dialog, const QString &filter) {
    return static_cast<int>(dialog.nameFilters().indexOf(filter));
}

} // namespace

void ResultsListPage::chooseExportFile() {
    // Made anew on each call, in the language of the moment and in the order of ExportKind.
    // Comparing it with the dialog's own list shows whether the language has changed.
    const QStringList filters = {tr("CSV files (*.csv)"), tr("IOF XML result list (*.xml)"),
                                 tr("Readouts for results programs (*.csv)")};
    // The dialog is made once and used again, so its connections are made here a single time.
    if (!exportDialog) {
        exportDialog = NewSaveDialog(this, QStringLiteral("ERresultsExportDialog"), filters[Delivery],
                                     QStringLiteral("csv"));
        exportDialog->setNameFilters(filters);
        // Keeps the suffix for a name typed without one in step with the chosen kind: xml for the
        // result list, csv for the other two.
        connect(exportDialog, &QFileDialog::filterSelected, this, [this](const QString &filter) {
            exportDialog->setDefaultSuffix(kindOf(*exportDialog, filter) == ResultList ? QStringLiteral("xml")
                                                                                       : QStringLiteral("csv"));
        });
        // Only the path is handed on for the two results-program files, not which of them was
        // chosen.
        connect(exportDialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
            if (kindOf(*exportDialog, exportDialog->selectedNameFilter()) == Delivery)
                exportTo(path);
            else
                exportForResultsPrograms(path);
        });
    } else if (exportDialog->nameFilters() != filters) {
        // The language changed since the dialog was made: the same kinds, the same one chosen.
        const int chosen = kindOf(*exportDialog, exportDialog->selectedNameFilter());
        // The chosen kind has to be read before this line, which replaces the list that its text
        // is looked up in. A position of -1 falls back to Delivery.
        exportDialog->setNameFilters(filters);
        exportDialog->selectNameFilter(filters[chosen >= 0 ? chosen : Delivery]);
    }
    exportDialog->setWindowTitle(tr("Export results"));
    exportDialog->selectFile(QStringLiteral("results.csv"));
    // Returns at once without waiting for the operator; the export starts when fileSelected brings
    // a path.
    exportDialog->open();
}

// `judge` and `event` may be unset, in which case a default FinishJudge and an empty EventInfo
// stand in. An empty error text means success, and the outcome is shown as well as returned.
bool ResultsListPage::exportForResultsPrograms(const QString &path) {
    const QString error = ExportResults(path, journal_, judge ? judge() : FinishJudge(), event ? event() : EventInfo{});
    message->setText(error.isEmpty() ? tr("Results exported to %1").arg(QDir::toNativeSeparators(path))
                                     : tr("The results could not be exported: %1").arg(error));
    return error.isEmpty();
}

bool ResultsListPage::exportTo(const QString &path) {
    // This local count hides the table model of the same name within the method. It is filled
    // through the pointer handed to ExportWithProgress().
    qint64 rows = 0;
    const QString error =
        ExportWithProgress(this, journal_.exportSource(ResultsCsvHeader(), ResultCsvLine), path, &rows);
    // On failure the reason replaces the count on the message line, and false tells the caller
    // that the export did not succeed.
    if (!error.isEmpty()) {
        message->setText(tr("The results could not be exported: %1").arg(error));
        return false;
    }
    message->setText(tr("%1 results exported to %2").arg(rows).arg(QDir::toNativeSeparators(path)));
    return true;
}
