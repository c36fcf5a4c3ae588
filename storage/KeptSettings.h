#pragma once

#include <QString>

class Database;

// The few settings worth keeping between runs, as named text values in the database. Never a password.
// Without an open database nothing is kept and every value reads as its default.
class KeptSettings {
public:
    explicit KeptSettings(Database &database);

    bool isReady() const { return ready_; }
    QString value(const QString &name, const QString &defaultValue = QString()) const;
    bool setValue(const QString &name, const QString &value);

private:
    Database &database_;
    bool ready_ = false;
};
