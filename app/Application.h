#pragma once

#include <QApplication>

#include <exception>

// The application object. An exception thrown by a handler is caught before it crosses the event loop
// and shown with the standard exception display; the window goes on running.
class Application : public QApplication {
    Q_OBJECT
public:
    static inline const QString ManagerName = QStringLiteral("Tovra K7 manager");
    // The trainer's data folder: practice results stay out of the manager's journal.
    static inline const QString TrainerName = QStringLiteral("Tovra K7 trainer");
    static inline const QString OrganizationName = QStringLiteral("Tovra");
    // The project's version, from the build.
    static const QString Version;

    // `dataName` names the program's data folder (its local database): the trainer keeps its own.
    Application(int &argc, char **argv, const QString &dataName = ManagerName);

    bool notify(QObject *receiver, QEvent *event) override;

    // The standard exception display: a critical message box with the error's text.
    static void ShowException(const std::exception &error);
    static void ShowException(const QString &message);
};
