#pragma once

#include "device/Station.h"
#include "operations/OperationContext.h"
#include "reader/ResultOutbox.h"
#include "reader/ResultPoster.h"

#include <QObject>

#include <functional>
#include <memory>

class Database;
class KeptSettings;
class OperationJournal;
class ReadOutCards;
class ResultsJournal;
class StationBeep;

// What the manager's operations work with, built once by the start-up and given to the window: the master
// station with the operations' context and the beep, the local database with its journals, the read-out
// cards and the kept settings, and the reader's poster and outbox.
//
// The database and what lives in it are opened at the first use (open(), or any accessor of them), never
// at construction: the window's first frame never waits for the disk.
class Services : public QObject {
    Q_OBJECT
public:
    explicit Services(QObject *parent = nullptr);
    ~Services() override;

    Station &station() { return station_; }
    OperationContext &operations() { return operations_; }
    StationBeep &beep() { return *beep_; }

    // Opens the database, its journals and the kept settings, once; opened() follows the first time.
    void open();
    bool isOpen() const { return open_; }
    Database &database();
    ResultsJournal &resultsJournal();
    KeptSettings &keptSettings();
    OperationJournal &operationJournal();
    ReadOutCards &readOutCards();
    // The journal that keeps the operations' outcomes from now on (not owned); null keeps none, and
    // useOwnOperationJournal() puts the database's own back.
    void useOperationJournal(OperationJournal *journal);
    OperationJournal *journalInUse() {
        open();
        return journalInUse_;
    }
    void useOwnOperationJournal();

    // Where the host's reply pages go: the reader page's reply view. Set before the first post.
    ResultPoster::PageDisplay replyDisplay;
    // The reader's host, login and password at the moment a result is posted.
    std::function<ReaderAddress()> readerAddress;
    ResultPoster &poster();
    // Keeps each confirmed result and sends it until the host takes it; made at its first use.
    ResultOutbox &outbox();
    // The outbox once made; null before.
    ResultOutbox *outboxIfMade() { return outbox_.get(); }

signals:
    void opened();
    // The outbox was made, at its first use.
    void outboxMade(ResultOutbox &outbox);

private:
    Station station_;
    OperationContext operations_{station_};
    std::unique_ptr<StationBeep> beep_;
    bool open_ = false;
    std::unique_ptr<Database> database_;
    std::unique_ptr<ResultsJournal> resultsJournal_;
    std::unique_ptr<KeptSettings> keptSettings_;
    std::unique_ptr<OperationJournal> operationJournal_;
    std::unique_ptr<ReadOutCards> readOutCards_;
    OperationJournal *journalInUse_ = nullptr;
    std::unique_ptr<ResultPoster> poster_;
    std::unique_ptr<ResultOutbox> outbox_; // declared last: gone before the journal it writes to
};
