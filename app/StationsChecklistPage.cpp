/*
 * Shows the stations of the imported course in a table and keeps the event's name, date, courses
 * and entries in storage. `refresh` is the centre: it reads stations and journal, builds `rows_`,
 * and fills the table and the labels from them. Taps, the exported file and the check for an
 * existing list work on `rows_`, so it must be rebuilt after a change to the stations. Imports
 * read the file first, ask if something would be replaced, then store, show and emit
 * `eventDataImported`. Failures from storage and files end as text in `Message`.
 */
#include "app/StationsChecklistPage.h"
#include "model/TimeSource.h"

#include "app/CardExport.h"
#include "widgets/FormStyle.h"
#include "widgets/Panel.h"
#include "widgets/UiText.h"
#include "event/CourseDataReader.h"
#include "event/EntryListReader.h"
#include "event/StationCode.h"
#include "storage/EventCourses.h"
#include "storage/EventEntries.h"
#include "storage/EventStations.h"
#include "storage/OperationJournal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 44; // a row is tapped to choose its station
constexpr int ControlHeight = 50;
const QColor DoneColor(0, 112, 0);
const QColor UnusableColor(128, 128, 128);

// The panel is built with an empty caption because `UiTexts` supplies the text and changes it with
// the language. The parent owns the panel.
ButtonPanel *pagePanel(QWidget *parent, const char *name, const UiText &caption) {
    auto *panel = new ButtonPanel(QString(), parent);
    UiTexts::setText(panel, caption);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    panel->setFixedHeight(ControlHeight);
    panel->setMinimumWidth(150);
    return panel;
}

QLineEdit *eventField(QWidget *parent, const char *name, const UiText &placeholder) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    UiTexts::setText(field, placeholder);
    field->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    field->setFixedHeight(40);
    return field;
}

// An unusable station is grey whatever its state. A programmed one is green only if it was set
// after the last clock move; set before it, the row has the same alarm colour as a failure.
// `NotProgrammed` leaves the switch and gets black.
QColor rowColor(const ChecklistRow &row) {
    if (!row.station.usable())
        return UnusableColor;
    switch (row.state) {
    case StationState::Programmed:
        return row.setBeforeClockMove ? FormStyle::AlarmTextColor : DoneColor;
    case StationState::Failed:
        return FormStyle::AlarmTextColor;
    case StationState::NotProgrammed:
        break;
    }
    return QColor(Qt::black);
}

QFileDialog *fileDialog(QWidget *parent, const char *name, const QString &title, QFileDialog::AcceptMode mode,
                        const QString &filter) {
    auto *dialog = new QFileDialog(parent, title);
    HideCompletionOnChoice(*dialog);
    dialog->setObjectName(QString::fromLatin1(name));
    // Set before the modes and the filter, since Qt wants this option in place before other
    // properties of the dialog change.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also take a name that does not exist
    // yet.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    return dialog;
}

// The title and filter in the language shown now: a dialog made before a change of language gets them
// when opened again.
void showDialogTexts(QFileDialog *dialog, const QString &title, const QString &filter) {
    dialog->setWindowTitle(title);
    // `nameFilters` gives a list, so the single filter is compared as a list of one. A filter
    // holding several parts joined by ";;" would be split by Qt and never compare equal here.
    if (dialog->nameFilters() != QStringList{filter})
        dialog->setNameFilter(filter);
}

// Each column's header, kept in the language shown.
void bindHeaders(QTableWidget *table, const std::vector<UiText> &headers) {
    for (int column = 0; column < static_cast<int>(headers.size()); ++column) {
        // The item must be in place before the binding, because the callback dereferences what
        // `horizontalHeaderItem` returns. The table must also already have this many columns, or
        // Qt drops the item.
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        UiTexts::bind(table, headers[static_cast<std::size_t>(column)], [table, column](const QString &shown) {
            table->horizontalHeaderItem(column)->setText(shown);
        });
    }
}

} // namespace

// Builds the page and fills it once from the database. No journal is set at this point, so the
// first `refresh` works without records until `setJournal` is called.
StationsChecklistPage::StationsChecklistPage(Database &database, Ask ask, QWidget *parent)
    : QWidget(parent), stations_(std::make_unique<EventStations>(database)),
      courses_(std::make_unique<EventCourses>(database)), entries_(std::make_unique<EventEntries>(database)),
      ask_(std::move(ask)) {
    setObjectName(QStringLiteral("StationsChecklistPage"));
    FormStyle::fillWithWindowColor(this);

    Count = new QLabel(this);
    Count->setObjectName(QStringLiteral("EVcount"));
    Count->setFont(FormStyle::font(QStringLiteral("Arial"), 24, true));
    // Gives up width to the buttons beside it, and wraps.
    Count->setWordWrap(true);
    Import = pagePanel(this, "EVimport", UI_TEXT("Import course"));
    ImportEntries = pagePanel(this, "EVimportEntries", UI_TEXT("Import entries"));
    AddClearing = pagePanel(this, "EVaddClearing", UI_TEXT("Add Clearing"));
    Export = pagePanel(this, "EVexport", UI_TEXT("Export"));
    Return = pagePanel(this, "EVreturn", UI_TEXT("Return"));
    Return->setRaised(true);
    EventName = eventField(this, "EVname", UI_TEXT("Event name"));
    EventDate = eventField(this, "EVdate", UI_TEXT("yyyy-mm-dd"));
    // A "0" in the mask permits a digit without requiring one, so a half-filled date still counts
    // as acceptable input and `editingFinished` is still emitted. `keepEvent` therefore has to
    // cope with an incomplete date.
    EventDate->setInputMask(QStringLiteral("0000-00-00;_"));
    EventDate->setFixedWidth(160);

    Table = new QTableWidget(0, 2, this);
    Table->setObjectName(QStringLiteral("EVtable"));
    bindHeaders(Table, {UI_TEXT("Station"), UI_TEXT("State")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows react through `cellClicked` alone; with no selection and no focus, a tap leaves no
    // highlight over the state colours.
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setFocusPolicy(Qt::NoFocus);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(RowHeight);
    // The station column is as wide as its texts and the state column takes what is left.
    Table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Table->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    Table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("EVmessage"));
    Message->setFont(FormStyle::font(QStringLiteral("Arial"), 17, true));
    Message->setWordWrap(true);
    // A hidden label takes no room in the layout, so the table grows into its place until there is
    // something to tell.
    Message->hide();
    ClockNotice = new QLabel(this);
    ClockNotice->setObjectName(QStringLiteral("EVclock"));
    ClockNotice->setFont(FormStyle::font(QStringLiteral("Arial"), 17, true));
    ClockNotice->setWordWrap(true);
    FormStyle::setTextColor(ClockNotice, FormStyle::AlarmTextColor);
    ClockNotice->hide();
    SharedCards = new QLabel(this);
    SharedCards->setObjectName(QStringLiteral("EVsharedCards"));
    SharedCards->setFont(FormStyle::font(QStringLiteral("Arial"), 17, true));
    SharedCards->setWordWrap(true);
    FormStyle::setTextColor(SharedCards, FormStyle::AlarmTextColor);
    SharedCards->hide();

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(Count, 1);
    for (ButtonPanel *b : {Import, ImportEntries, AddClearing, Export, Return})
        top->addWidget(b);
    auto *event = new QHBoxLayout;
    event->setSpacing(10);
    auto *eventLabel = new QLabel(this);
    UiTexts::setText(eventLabel, UI_TEXT("Event"));
    eventLabel->setFont(FormStyle::font(QStringLiteral("Arial"), 19));
    event->addWidget(eventLabel);
    event->addWidget(EventName, 1);
    event->addWidget(EventDate);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    page->addLayout(top);
    page->addLayout(event);
    page->addWidget(Message);
    page->addWidget(ClockNotice);
    page->addWidget(SharedCards);
    page->addWidget(Table, 1);

    connect(Import, &ButtonPanel::clicked, this, &StationsChecklistPage::chooseImportFile);
    connect(ImportEntries, &ButtonPanel::clicked, this, &StationsChecklistPage::chooseEntriesFile);
    connect(Export, &ButtonPanel::clicked, this, &StationsChecklistPage::chooseExportFile);
    connect(Return, &ButtonPanel::clicked, this, &StationsChecklistPage::returnClicked);
    connect(AddClearing, &ButtonPanel::clicked, this, [this] {
        if (!stations_->addClearing())
            tell(stations_->error(), true);
        // Runs after a failure too, and the message stays, because `refresh` writes to `Message`
        // only when storage is not ready.
        refresh();
    });
    // Qt emits this on Enter and again when the focus leaves, so one edit can call `keepEvent`
    // twice.
    connect(EventName, &QLineEdit::editingFinished, this, &StationsChecklistPage::keepEvent);
    connect(EventDate, &QLineEdit::editingFinished, this, &StationsChecklistPage::keepEvent);
    connect(Table, &QTableWidget::cellClicked, this, [this](int row, int) { rowTapped(row); });
    refresh();
}

// Defined here, where the storage classes are complete: the header only declares them, and
// `unique_ptr` needs the full type to delete its object.
StationsChecklistPage::~StationsChecklistPage() = default;

// The pointer is kept but not owned. Each later `refresh` reads through it, so it must stay valid
// until another call replaces it; null is allowed.
void StationsChecklistPage::setJournal(OperationJournal *journal) {
    journal_ = journal;
    refresh();
}

// Replaces the previous message, whatever its kind. An empty text hides the label.
void StationsChecklistPage::tell(const QString &text, bool alarm) {
    FormStyle::setTextColor(Message, alarm ? FormStyle::AlarmTextColor : QColor(Qt::black));
    Message->setText(text);
    Message->setVisible(!text.isEmpty());
}

// Rebuilds `rows_` before anything is drawn. Text typed in the event fields but not yet kept is
// overwritten by the stored event; `setText` does not emit `editingFinished`, so this does not
// lead back into `keepEvent`.
void StationsChecklistPage::refresh() {
    const std::vector<EventStation> stations = stations_->stations();
    const QDateTime since = stations_->importedAt();
    // Without a journal or without stations the journal is not read, and the checklist is built
    // from no records and no clock move.
    const std::vector<OperationRecord> records =
        journal_ && !stations.empty() ? ProgrammingSince(*journal_, since) : std::vector<OperationRecord>{};
    rows_ = StationChecklist(stations, records, since,
                             journal_ && !stations.empty() ? LatestClockMoveId(*journal_) : std::nullopt);
    const EventInfo event = stations_->event();
    EventName->setText(event.name);
    // An invalid date gives an empty string, which leaves just the blanks of the mask.
    EventDate->setText(event.date.toString(Qt::ISODate));
    // Only a failure is told here. An older message is not cleared, so callers that report an
    // outcome do so after `refresh`.
    if (!stations_->isReady())
        tell(tr("Nothing is being kept: %1").arg(stations_->error()), true);
    showRows();
    showSharedCards();
}

// Depends on the entries alone, so `importEntries` calls it without a full `refresh`.
void StationsChecklistPage::showSharedCards() {
    const QStringList shared = EntryListReader::SharedNumbers(entries_->entries());
    SharedCards->setText(shared.isEmpty() ? QString()
                                          : tr("Cards given to two entries: %1").arg(shared.join(QStringLiteral(", "))));
    SharedCards->setVisible(!shared.isEmpty());
}

// Table row n shows `rows_[n]`, and `rowTapped` relies on that; sorting the table by itself would
// make a tap choose the wrong station.
void StationsChecklistPage::showRows() {
    Count->setText(rows_.empty() ? tr("No course imported") : ChecklistCountLine(rows_));
    Table->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const ChecklistRow &r = rows_[static_cast<std::size_t>(row)];
        const QStringList texts = {StationTitle(r.station), StationStateText(r)};
        for (int col = 0; col < texts.size(); ++col) {
            auto *item = new QTableWidgetItem(texts[col]);
            item->setForeground(rowColor(r));
            // The table takes ownership of the new item and deletes the one it replaces.
            Table->setItem(row, col, item);
        }
    }
}

void StationsChecklistPage::setClockNotice(const QString &text) {
    ClockNotice->setText(text);
    ClockNotice->setVisible(!text.isEmpty());
}

void StationsChecklistPage::keepEvent() {
    // With a digit missing the text is shorter than the ten characters of an ISO date, so it
    // parses to an invalid date, and the event is then kept without a usable one.
    const EventInfo event{EventName->text().trimmed(), QDate::fromString(EventDate->text(), Qt::ISODate)};
    // Compared with the stored event, so leaving a field unchanged writes nothing.
    if (event == stations_->event())
        return;
    if (!stations_->setEvent(event))
        tell(stations_->error(), true);
}

void StationsChecklistPage::rowTapped(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const EventStation &station = rows_[static_cast<std::size_t>(row)].station;
    // The tap is answered with the reason instead of being ignored, and `stationChosen` is not
    // emitted.
    if (!station.usable()) {
        // Both texts go in through one `arg` call, so a "%2" inside the title is not taken for a
        // placeholder.
        tell(tr("%1 cannot be programmed: %2").arg(StationTitle(station), StationProblemText(station, Wording::shown())), true);
        return;
    }
    emit stationChosen(station);
}

// The file is read in full before any question, so a file that cannot be read leaves the stored
// course untouched and asks nothing.
void StationsChecklistPage::importCourse(const QString &path) {
    const CourseDataReader::Course course = CourseDataReader::ReadFile(path);
    const QString name = QFileInfo(path).fileName();
    if (!course.ok) {
        tell(tr("%1 cannot be imported: %2").arg(name, course.error), true);
        return;
    }
    // Captures the course by value because the answer may come after this method has returned. The
    // same callback serves the import that needs no question.
    const auto replace = [this, course, name](bool yes) {
        if (!yes)
            return;
        // The time is taken when the answer comes, not when the file was read.
        if (!stations_->replace(course.event, course.stations, TimeSource::Now())) {
            tell(stations_->error(), true);
            return;
        }
        if (!courses_->replace(course.courses, course.assignments)) {
            tell(courses_->error(), true);
            return;
        }
        // Before the summary, so that the summary is the message left showing.
        refresh();
        tell(CourseDataReader::Summary(course), false);
        emit eventDataImported();
    };
    if (rows_.empty()) {
        replace(true);
        return;
    }
    const EventInfo kept = stations_->event();
    // The count fills %1 first, then both names go in together, so a "%3" inside the event's name
    // stays as it is. With 12 stations kept and no event name, the question reads "Replace the 12
    // stations of the imported course with those of" and the file's name.
    ask_(tr("Replace the %1 stations of %2 with those of %3?")
             .arg(rows_.size())
             .arg(kept.name.isEmpty() ? tr("the imported course") : kept.name, name),
         tr("Replace"), tr("Keep"), replace);
}

// Works like `importCourse`, but whether to ask depends on the count in storage, as the page holds
// no copy of the entries.
void StationsChecklistPage::importEntries(const QString &path) {
    const EntryListReader::EntryList list = EntryListReader::ReadFile(path);
    const QString name = QFileInfo(path).fileName();
    if (!list.ok) {
        tell(tr("%1 cannot be imported: %2").arg(name, list.error), true);
        return;
    }
    const auto replace = [this, list](bool yes) {
        if (!yes)
            return;
        if (!entries_->replace(list.eventName, list.entries, TimeSource::Now())) {
            tell(entries_->error(), true);
            return;
        }
        showSharedCards();
        tell(EntryListReader::Summary(list), false);
        emit eventDataImported();
    };
    const int kept = entries_->count();
    if (kept == 0) {
        replace(true);
        return;
    }
    const QString keptEvent = entries_->eventName();
    ask_(tr("Replace the %1 entries of %2 with those of %3?")
             .arg(kept)
             .arg(keptEvent.isEmpty() ? tr("the imported list") : keptEvent, name),
         tr("Replace"), tr("Keep"), replace);
}

// Writes the rows as the last `refresh` left them; nothing is read again.
QString StationsChecklistPage::exportTo(const QString &path) const {
    return WriteFileAtomically(path, ChecklistCsv(rows_));
}

void StationsChecklistPage::chooseImportFile() {
    openImportDialog(ImportDialog, "EVimportDialog", tr("Import course data"), tr("IOF XML course data (*.xml)"),
                     &StationsChecklistPage::importCourse);
}

void StationsChecklistPage::chooseEntriesFile() {
    openImportDialog(EntriesDialog, "EVentriesDialog", tr("Import entries"),
                     tr("IOF XML start or entry list (*.xml)"), &StationsChecklistPage::importEntries);
}

// `dialog` is a reference to the page's member, so the dialog made here is found again at the next
// call.
void StationsChecklistPage::openImportDialog(QFileDialog *&dialog, const char *name, const QString &title,
                                             const QString &filter, void (StationsChecklistPage::*import)(const QString &)) {
    if (!dialog) {
        dialog = fileDialog(this, name, title, QFileDialog::AcceptOpen, filter);
        // Connected only when the dialog is made; connecting at every opening would run the import
        // several times for one file.
        connect(dialog, &QFileDialog::fileSelected, this, import);
    }
    showDialogTexts(dialog, title, filter);
    // Returns at once; the chosen file arrives later through `fileSelected`.
    dialog->open();
}

void StationsChecklistPage::chooseExportFile() {
    const QString title = tr("Export the stations");
    const QString filter = tr("CSV files (*.csv)");
    if (!ExportDialog) {
        ExportDialog = fileDialog(this, "EVexportDialog", title, QFileDialog::AcceptSave, filter);
        // A name typed without an extension gets one: "list" is saved as "list.csv".
        ExportDialog->setDefaultSuffix(QStringLiteral("csv"));
        connect(ExportDialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
            // The error text decides both the message and its colour: empty means written.
            const QString error = exportTo(path);
            tell(error.isEmpty() ? tr("Stations exported to %1").arg(QDir::toNativeSeparators(path))
                                 : error,
                 !error.isEmpty());
        });
    }
    showDialogTexts(ExportDialog, title, filter);
    // Proposed at every opening, in place of the name chosen last time.
    ExportDialog->selectFile(QStringLiteral("stations.csv"));
    ExportDialog->open();
}
