/*
 * Builds the line shown after a number was written, from the kept entries and the journal. The
 * write must be in the journal before the call, because the warning rests on counting it.
 */
#include "event/WrittenNumber.h"

#include "event/FinishJudge.h"
#include "storage/EventEntries.h"
#include "storage/OperationJournal.h"

#include <QCoreApplication>

WrittenNumber WrittenNumberOf(qint64 number, Database &database, const OperationJournal &journal) {
    const EventEntries entries(database);
    // Without entries there is nobody to name, so the text stays empty and no warning is given.
    if (entries.count() == 0)
        return {};
    const FinishJudge judge = FinishJudge::Load(database);
    WrittenNumber written;
    if (const EventEntry *entry = judge.entryOf(QString::number(number)))
        written.text = QCoreApplication::translate("Entries", "Written: %1, %2, %3")
                           .arg(QString::number(number), entry->name(), entry->classLabel());
    else
        written.text = QCoreApplication::translate("Entries", "Written: %1, not in the entries").arg(number);
    // This write is in the journal already: one more is another card with the same number.
    written.warning = journal.writesOf(number, entries.importedAt()) > 1;
    // Extends the line rather than replacing it, so the operator still sees whose number it is.
    if (written.warning)
        written.text = QCoreApplication::translate("Entries", "%1. %2 is on another card too: one of them must be "
                                                              "written again")
                           .arg(written.text, QString::number(number));
    return written;
}
