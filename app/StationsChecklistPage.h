#pragma once

#include "event/StationChecklist.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ButtonPanel;
class Database;
class EventCourses;
class EventEntries;
class EventStations;
class OperationJournal;
class QFileDialog;
class QLabel;
class QLineEdit;
class QTableWidget;

// The stations checklist: every station of the imported course with where it stands, a count line on
// top, the event's name and date for the result export, "Import course", "Import entries", "Add Clearing",
// "Export" and "Return", and the cards given to two entries when there are any. Tapping a usable station's
// row chooses it (stationChosen). Importing over a list or over entries asks first, through the window's
// question.
class StationsChecklistPage : public QWidget {
    Q_OBJECT
public:
    // Asks `text` with a yes and a no button; the answer comes to the callback.
    using Ask = std::function<void(const QString &text, const QString &yes, const QString &no,
                                   std::function<void(bool)> answer)>;

    StationsChecklistPage(Database &database, Ask ask, QWidget *parent = nullptr);
    ~StationsChecklistPage() override;

    // The journal the stations' states come from; none leaves every station not yet programmed.
    void setJournal(OperationJournal *journal);
    // Reads the list and the journal again.
    void refresh();
    // Imports the course data file, asking first when a list is there; the outcome shows on the page.
    void importCourse(const QString &path);
    // Imports the entries of a start or entry list, asking first when there are entries.
    void importEntries(const QString &path);
    // Writes the checklist as CSV; an error text, or empty when written.
    QString exportTo(const QString &path) const;
    // The PC clock's line, as Hardware Setup shows it; empty hides it.
    void setClockNotice(const QString &text);

    const std::vector<ChecklistRow> &rows() const { return rows_; }
    EventStations &stations() { return *stations_; }

    QLabel *Count = nullptr;
    QLineEdit *EventName = nullptr;
    QLineEdit *EventDate = nullptr;
    QTableWidget *Table = nullptr;
    QLabel *Message = nullptr;
    QLabel *ClockNotice = nullptr; // the PC clock: not known to be synchronized, or moved
    ButtonPanel *Import = nullptr;
    ButtonPanel *ImportEntries = nullptr;
    QLabel *SharedCards = nullptr; // the cards given to two entries; hidden when none is
    ButtonPanel *AddClearing = nullptr;
    ButtonPanel *Export = nullptr;
    ButtonPanel *Return = nullptr;
    QFileDialog *ImportDialog = nullptr; // made on the first import
    QFileDialog *EntriesDialog = nullptr; // made on the first import of entries
    QFileDialog *ExportDialog = nullptr; // made on the first export

signals:
    void stationChosen(const EventStation &station);
    void returnClicked();
    // Courses or entries were imported: verdicts judged from now on use them.
    void eventDataImported();

private:
    void showRows();
    void tell(const QString &text, bool alarm);
    void keepEvent();
    void chooseImportFile();
    void chooseEntriesFile();
    // Opens `dialog` to choose a file to open, made on first use; the chosen file goes to `import`.
    void openImportDialog(QFileDialog *&dialog, const char *name, const QString &title, const QString &filter,
                          void (StationsChecklistPage::*import)(const QString &));
    void showSharedCards();
    void chooseExportFile();
    void rowTapped(int row);

    std::unique_ptr<EventStations> stations_;
    std::unique_ptr<EventCourses> courses_; // the courses of the imported course data, for the verdicts
    std::unique_ptr<EventEntries> entries_;
    OperationJournal *journal_ = nullptr;
    Ask ask_;
    std::vector<ChecklistRow> rows_;
};
