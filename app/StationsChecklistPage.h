#pragma once

#include "event/StationChecklist.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ButtonPanel;
class Database;
class EventCourses;
class EventStations;
class OperationJournal;
class QFileDialog;
class QLabel;
class QLineEdit;
class QTableWidget;

// The stations checklist: every station of the imported course with where it stands, a count line on
// top, the event's name and date for the result export, "Import course", "Add Clearing", "Export" and
// "Return". Tapping a usable station's row chooses it (stationChosen). Importing over a list asks first,
// through the window's question.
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
    ButtonPanel *AddClearing = nullptr;
    ButtonPanel *Export = nullptr;
    ButtonPanel *Return = nullptr;
    QFileDialog *ImportDialog = nullptr; // made on the first import
    QFileDialog *ExportDialog = nullptr; // made on the first export

signals:
    void stationChosen(const EventStation &station);
    void returnClicked();

private:
    void showRows();
    void tell(const QString &text, bool alarm);
    void keepEvent();
    void chooseImportFile();
    void chooseExportFile();
    void rowTapped(int row);

    std::unique_ptr<EventStations> stations_;
    std::unique_ptr<EventCourses> courses_; // the courses of the imported course data, for the verdicts
    OperationJournal *journal_ = nullptr;
    Ask ask_;
    std::vector<ChecklistRow> rows_;
};
