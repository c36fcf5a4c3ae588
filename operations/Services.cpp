/*
 * Owns the shared objects and makes the costly ones on demand. The storage objects are built
 * together by open(), which their accessors call first; the poster and the outbox are each made at
 * their own first use. The journal in use is a separate pointer, so it can be swapped without
 * touching the owned one.
 */
#include "operations/Services.h"

#include "operations/StationBeep.h"
#include "storage/Database.h"
#include "storage/KeptSettings.h"
#include "storage/OperationJournal.h"
#include "storage/ReadOutCards.h"
#include "storage/ResultsJournal.h"

Services::Services(QObject *parent) : QObject(parent), beep_(std::make_unique<StationBeep>(station_)) {
    operations_.journal = [this] {
        open();
        return journalInUse_;
    };
}

Services::~Services() = default;

void Services::open() {
    if (open_)
        return;
    // Set before the work, so that a slot of opened() calling an accessor returns here at once
    // instead of opening again.
    open_ = true;
    database_ = std::make_unique<Database>();
    resultsJournal_ = std::make_unique<ResultsJournal>(*database_);
    keptSettings_ = std::make_unique<KeptSettings>(*database_);
    operationJournal_ = std::make_unique<OperationJournal>(*database_);
    readOutCards_ = std::make_unique<ReadOutCards>(*database_);
    journalInUse_ = operationJournal_.get();
    emit opened();
}

Database &Services::database() {
    open();
    return *database_;
}

ResultsJournal &Services::resultsJournal() {
    open();
    return *resultsJournal_;
}

KeptSettings &Services::keptSettings() {
    open();
    return *keptSettings_;
}

OperationJournal &Services::operationJournal() {
    open();
    return *operationJournal_;
}

ReadOutCards &Services::readOutCards() {
    open();
    return *readOutCards_;
}

void Services::useOperationJournal(OperationJournal *journal) {
    open(); // else its opening would put the database's own journal back
    journalInUse_ = journal;
}

void Services::useOwnOperationJournal() {
    useOperationJournal(&operationJournal());
}

ResultPoster &Services::poster() {
    if (!poster_)
        poster_ = std::make_unique<ResultPoster>([this](const ShownPage &page) {
            // Looked up for each page, so a display set after the poster was made is still used.
            if (replyDisplay)
                replyDisplay(page);
        });
    return *poster_;
}

ResultOutbox &Services::outbox() {
    if (!outbox_) {
        outbox_ = std::make_unique<ResultOutbox>(resultsJournal(), poster(), [this] {
            // ReaderCycle clears this provider when it is destroyed; the outbox then gets an empty
            // address.
            return readerAddress ? readerAddress() : ReaderAddress{};
        });
        // Told after the pointer is set: a slot that calls outbox() gets this one, not a second.
        emit outboxMade(*outbox_);
    }
    return *outbox_;
}
