/*
 * Shows journal records in a table that grows a page at a time, narrowed by three combo boxes.
 * Changing a filter goes through showRecords(), which empties the table and has showMore() read
 * the first page; scrolling to the end calls showMore() again for older rows. filter() turns the
 * combo boxes into the one filter that both the table and the export use. oldestShown_ marks where
 * the next read goes on and has to be reset whenever the table is emptied. After setJournal(),
 * refresh() must run before any rows or days appear.
 */
#include "app/OperationLogPage.h"
#include "model/TimeSource.h"

#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "widgets/UiText.h"
#include "app/CardExport.h"
#include "app/ExportProgress.h"
#include "model/OperationOutcome.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 36;     // a row can be tapped
constexpr int ControlHeight = 50; // as the button panels

// Feeds both the operation filter and the translation of kept names. An operation left out of this
// list cannot be picked in the filter, and its rows show the name as the journal keeps it.
const Operation NamedOperations[] = {
    Operation::SetUnit,      Operation::CardCheck,     Operation::NumberWrite,       Operation::CardFormat,
    Operation::ActiveModeOn, Operation::ActiveModeOff, Operation::ResetBatteryCheck, Operation::SimpleRead,
    Operation::SimpleWrite,  Operation::Beep,          Operation::ReaderCycle,
};

QComboBox *touchCombo(QWidget *parent, const char *name) {
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setFixedHeight(ControlHeight);
    combo->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    return combo;
}

ButtonPanel *pagePanel(QWidget *parent, const char *name, const UiText &caption) {
    auto *panel = new ButtonPanel(QString(), parent);
    UiTexts::setText(panel, caption);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setMinimumWidth(160);
    return panel;
}

// Each column's header, kept in the language shown.
void bindHeaders(QTableWidget *table, const std::vector<UiText> &headers) {
    table->setColumnCount(static_cast<int>(headers.size()));
    for (int column = 0; column < static_cast<int>(headers.size()); ++column) {
        // The item must exist before the text is bound, because the callback writes through
        // horizontalHeaderItem() without checking for null.
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        UiTexts::bind(table, headers[static_cast<std::size_t>(column)], [table, column](const QString &shown) {
            table->horizontalHeaderItem(column)->setText(shown);
        });
    }
}

// An item of a combo box, kept in the language shown.
void bindItem(QComboBox *combo, int index, const UiText &text) {
    // The callback holds on to the index, so items must not be inserted, removed or reordered once
    // bound.
    UiTexts::bind(combo, text, [combo, index](const QString &shown) { combo->setItemText(index, shown); });
}

// The journal keeps an operation's name in English; the table shows it in the language chosen.
QString shownOperation(const QString &kept) {
    for (const Operation operation : NamedOperations)
        if (OperationName(operation) == kept)
            return OperationName(operation, Wording::shown());
    // A name that matches none of the listed operations is shown as it was kept.
    return kept;
}

// A missing number gives an empty cell, so it cannot be mistaken for a real 0.
QString numberText(const std::optional<qint64> &n) {
    return n ? QString::number(*n) : QString();
}

// A move of the PC clock is no operation: the row tells the move, rounded to seconds.
QString outcomeText(const OperationRecord &r) {
    if (r.clockMoveMs) {
        const qint64 ms = *r.clockMoveMs;
        // Integer division cuts toward zero, so half a second is added away from zero first: 1499
        // ms gives 1, 1500 gives 2 and -1500 gives -2. A move of -400 ms gives 0 and is shown with
        // a plus.
        const qint64 seconds = (ms >= 0 ? ms + 500 : ms - 500) / 1000;
        //: The PC clock moved: %1 is "+" for forward or nothing, %2 the seconds (negative for back)
        return QCoreApplication::translate("OperationLogPage", "moved %1%2 s")
            .arg(seconds >= 0 ? QStringLiteral("+") : QString())
            .arg(seconds);
    }
    return r.succeeded ? QCoreApplication::translate("OperationLogPage", "Succeeded")
                       : QCoreApplication::translate("OperationLogPage", "Failed");
}

// The order must match the headers given to bindHeaders() in the constructor, since showMore()
// places the texts by their position in this list.
QStringList rowTexts(const OperationRecord &r) {
    return {r.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            shownOperation(r.operation),
            r.role,
            numberText(r.controlNumber),
            r.targetTime,
            numberText(r.competitorNumber),
            outcomeText(r),
            r.reason,
            QString::number(r.durationMs)};
}

} // namespace

OperationLogPage::OperationLogPage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OperationLogPage"));
    FormStyle::fillWithWindowColor(this);

    Day = touchCombo(this, "OPday");
    Outcome = touchCombo(this, "OPresult");
    const std::vector<UiText> outcomes = {UI_TEXT("All outcomes"), UI_TEXT("Succeeded"), UI_TEXT("Failed")};
    for (int i = 0; i < static_cast<int>(outcomes.size()); ++i) {
        // The item is added empty because bindItem() sets the text of an item that already exists.
        // The order matters too: filter() reads index 1 as succeeded and index 2 as failed.
        Outcome->addItem(QString());
        bindItem(Outcome, i, outcomes[static_cast<std::size_t>(i)]);
    }
    OperationKind = touchCombo(this, "OPoperation");
    OperationKind->addItem(QString());
    // The kept name goes into the item's data and the visible text stays empty until the binding
    // below fills it. filter() uses the data, so a change of language does not alter what is
    // matched.
    for (const Operation operation : NamedOperations)
        OperationKind->addItem(QString(), OperationName(operation));
    // The operations' names follow the language with the first item's.
    UiTexts::bind(OperationKind, UI_TEXT("All operations"), [this](const QString &shown) {
        OperationKind->setItemText(0, shown);
        for (int i = 1; i < OperationKind->count(); ++i)
            OperationKind->setItemText(i, shownOperation(OperationKind->itemData(i).toString()));
    });
    Export = pagePanel(this, "OPexport", UI_TEXT("Export"));
    Return = pagePanel(this, "OPreturn", UI_TEXT("Return"));
    Return->setRaised(true);

    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("OPtable"));
    bindHeaders(Table, {UI_TEXT("Started"), UI_TEXT("Operation"), UI_TEXT("Role"), UI_TEXT("Control"),
                        UI_TEXT("Target time"), UI_TEXT("Competitor"), UI_TEXT("Outcome"), UI_TEXT("Reason"),
                        UI_TEXT("ms")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(RowHeight);
    Table->horizontalHeader()->setStretchLastSection(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 7 is the reason, the free text of the row; it takes the width the other columns
    // leave. The index has to follow if columns are added before it.
    Table->horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
    Table->setFont(FormStyle::font(QStringLiteral("Arial"), 17));
    Table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    State = new QLabel(this);
    State->setObjectName(QStringLiteral("OPjournalState"));
    State->setFont(FormStyle::font(QStringLiteral("Arial"), 17, true));
    FormStyle::setTextColor(State, FormStyle::AlarmTextColor);
    State->setWordWrap(true);
    State->hide();

    auto *controls = new QHBoxLayout;
    controls->setSpacing(10);
    controls->addWidget(Day, 2);
    controls->addWidget(Outcome, 2);
    controls->addWidget(OperationKind, 2);
    controls->addWidget(Export, 1);
    controls->addWidget(Return, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    page->addLayout(controls);
    page->addWidget(State);
    page->addWidget(Table, 1);

    // Reaching the bottom of the scroll range reads the next page. Once the last page is in,
    // showMore() returns without reading.
    connect(Table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= Table->verticalScrollBar()->maximum())
            showMore();
    });
    // Connected after the combo boxes are filled, because adding the first item already changes
    // the current index and would start a read.
    for (QComboBox *combo : {Day, Outcome, OperationKind})
        connect(combo, &QComboBox::currentIndexChanged, this, &OperationLogPage::showRecords);
    connect(Export, &ButtonPanel::clicked, this, &OperationLogPage::exportClicked);
    connect(Return, &ButtonPanel::clicked, this, &OperationLogPage::returnClicked);
}

void OperationLogPage::addFooter(QWidget *widget) {
    // The page's outer layout is vertical and the table was added last, so the widget lands below
    // it.
    widget->setParent(this);
    layout()->addWidget(widget);
}

void OperationLogPage::setJournal(OperationJournal *journal) {
    // Read when the page is opened (refresh()), not before.
    journal_ = journal;
    // The rows and the mark belong to the previous journal; an id from it would be meaningless as
    // a starting point in the new one.
    Table->setRowCount(0);
    oldestShown_ = 0;
}

void OperationLogPage::refresh() {
    // Taken before clear(), which drops the items and their data.
    const QVariant day = Day->currentData();
    {
        // Clearing and refilling would change the current index and reread the table on the way.
        // The blocker ends with this block, and showRecords() then runs once.
        const QSignalBlocker quiet(Day);
        Day->clear();
        Day->addItem(tr("All days"));
        if (journal_)
            for (const QDate &d : journal_->days())
                Day->addItem(d.toString(QStringLiteral("ddd yyyy-MM-dd")), d);
        // findData() gives -1 when the chosen day is no longer in the list; the page then falls
        // back to "All days" at index 0.
        const int kept = Day->findData(day);
        Day->setCurrentIndex(kept >= 0 ? kept : 0);
    }
    showRecords();
}

OperationFilter OperationLogPage::filter() const {
    OperationFilter f;
    // "All days" was added without data, so its invalid variant leaves the day unset and the
    // filter open.
    if (Day->currentData().isValid())
        f.day = Day->currentData().toDate();
    // Index 0 leaves the outcome unset. Index 1 asks for successes, and index 2 makes the
    // comparison false, which asks for failures.
    if (Outcome->currentIndex() > 0)
        f.succeeded = Outcome->currentIndex() == 1;
    if (OperationKind->currentIndex() > 0)
        f.operation = OperationKind->currentData().toString();
    return f;
}

void OperationLogPage::showRecords() {
    Table->setRowCount(0);
    oldestShown_ = 0;
    // An empty table with the mark at 0 is the one state in which showMore() reads from the start.
    showMore();
    const QString error = journal_ ? journal_->error() : tr("no local database");
    State->setText(tr("Nothing is being kept: %1").arg(error));
    // The text is set in any case, but the label appears just when there is no journal, it is not
    // ready, or it reports an error.
    State->setVisible(!journal_ || !journal_->isReady() || !error.isEmpty());
}

void OperationLogPage::showMore() {
    // A mark of 0 means two things, told apart by the row count: with no rows nothing has been
    // read yet, with rows there is nothing older to read.
    if (!journal_ || (Table->rowCount() > 0 && oldestShown_ == 0))
        return;
    const std::vector<OperationRecord> page = journal_->records(filter(), PageSize, oldestShown_);
    // A full page may have more behind it, so the id of its last record becomes the next starting
    // point; a shorter page ends the list. With exactly 200 matching records the second read
    // brings none and sets the mark to 0.
    oldestShown_ = static_cast<int>(page.size()) == PageSize ? page.back().id : 0;
    int row = Table->rowCount();
    // The rows are made in one step before they are filled, since setItem() needs an existing row.
    // Rows from earlier pages stay in place above them.
    Table->setRowCount(row + static_cast<int>(page.size()));
    for (const OperationRecord &record : page) {
        const QStringList texts = rowTexts(record);
        for (int col = 0; col < texts.size(); ++col) {
            auto *item = new QTableWidgetItem(texts[col]);
            if (!record.succeeded)
                item->setForeground(QColor(192, 0, 0));
            Table->setItem(row, col, item);
        }
        ++row;
    }
}

QString OperationLogPage::exportTo(const QString &path) {
    if (!journal_ || !journal_->isReady())
        return tr("Nothing is kept to export");
    // The export gets its own source from the journal with the current filter, not the table's
    // rows, so records not yet scrolled into view are written as well.
    return ExportWithProgress(this, journal_->exportSource(filter()), path);
}

void OperationLogPage::exportClicked() {
    const QString csvFiles = tr("CSV files (*.csv)");
    // The dialog is made once and reused. Its filter text is translated, so a difference from the
    // current translation means it has to be set again.
    if (!saveDialog_)
        saveDialog_ = NewSaveDialog(this, QStringLiteral("OPexportDialog"), csvFiles, QStringLiteral("csv"));
    else if (saveDialog_->nameFilters() != QStringList{csvFiles})
        saveDialog_->setNameFilter(csvFiles); // the language changed since it was made
    // The suggested name carries the day chosen in the filter, or today when all days are shown.
    saveDialog_->selectFile(QStringLiteral("operations-%1.csv")
                                .arg(filter().day.value_or(TimeSource::Now().date()).toString(Qt::ISODate)));
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty())
        return;
    const QString error = exportTo(QFileInfo(saveDialog_->selectedFiles().constFirst()).absoluteFilePath());
    // The label is shared with showRecords(): an export error replaces its text, and a successful
    // export hides it. Cancelling the dialog returns earlier and leaves it as it was.
    State->setText(error.isEmpty() ? QString() : error);
    State->setVisible(!error.isEmpty());
}
