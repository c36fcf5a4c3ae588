#pragma once

#include "storage/Database.h"
#include "storage/OperationJournal.h"

#include <QTemporaryDir>

#include <memory>

// An operation journal on a real SQLite file in a temporary folder, for as long as the object lives.
struct TemporaryJournal {
    QTemporaryDir dir;
    std::unique_ptr<Database> database = std::make_unique<Database>(dir.filePath(QStringLiteral("k7.sqlite")));
    std::unique_ptr<OperationJournal> journal = std::make_unique<OperationJournal>(*database);

    std::vector<OperationRecord> records(const OperationFilter &filter = {}) const {
        return journal->records(filter);
    }
};
