#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalSocket;

// One running copy per data folder. The first start holds a lock in the folder and listens on a local
// server named after it; a later start finds that server, asks it to raise its window ("raise") and is
// told not to run. A lock or a server left behind by a copy that died is taken over. Two data folders
// are two installations and run side by side.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Decides at once: claims `dataFolder`, or asks the copy that holds it to raise its window.
    explicit SingleInstance(const QString &dataFolder);

    // False when another copy runs for the folder (it was asked to raise its window): this one must end.
    bool isFirst() const { return first_; }

    // The local server's name for a data folder: one folder, one name, whatever path leads to it.
    static QString serverName(const QString &dataFolder);

signals:
    // A later start asked for the window.
    void raiseAsked();

private:
    bool askRunningCopy(const QString &name);
    void listen(const QString &name);
    void serve(QLocalSocket *socket);

    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    bool first_ = true;
};
