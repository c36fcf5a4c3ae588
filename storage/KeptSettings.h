#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class Database;

// The few settings worth keeping between runs, as named text values in the database. Never a password.
// Without an open database nothing is kept and every value reads as its default. A value equal to the
// one kept is not written again.
class KeptSettings {
public:
    explicit KeptSettings(Database &database);

    bool isReady() const { return ready_; }
    // Every value set was kept: the database is ready and no write failed since that value was last set.
    bool allKept() const { return ready_ && notKept_.isEmpty(); }
    // Why the latest value could not be kept.
    QString error() const { return error_; }
    QString value(const QString &name, const QString &defaultValue = QString()) const;
    bool setValue(const QString &name, const QString &value);

private:
    Database &database_;
    bool ready_ = false;
    QString error_;
    mutable QHash<QString, QString> kept_; // the values known to be in the database
    QSet<QString> notKept_;                // names whose latest value could not be written
};
