#pragma once

#include <QString>
#include <QStringList>

class Database;

// What the database's kept lists share: their tables' opening, whether they can be used and why not.
// A list opens on a Database: not open, it cannot be used and error() gives the database's reason; opened
// read-only (the command-line exports), it reads the tables as they are, a missing one reading as empty;
// else its tables are made when missing and their layout's version kept.
class KeptTables {
public:
    bool isReady() const { return ready_; }
    QString error() const { return error_; }

protected:
    struct Layout {
        QString family;         // the name its version is kept under
        int version = 1;        // the tables' layout
        QStringList statements; // what makes the tables (and their indexes) when missing
        QString notKept;        // what error() says when they cannot be made: "the entries cannot be kept"
        bool readOnlyReadsAsItIs = true; // false: even a read-only database gets the tables made
    };

    KeptTables(Database &database, const Layout &layout);
    // Says why `what` failed: "<what> (<why>)"; false, for `return fail(...)`.
    bool fail(const QString &what, const QString &why) const;

    Database &database_;
    bool ready_ = false;
    mutable QString error_;
};
