/*
 * Gives the program its identity and routes event delivery through a guard: what a handler throws
 * is turned into text and shown in a modal box, after which the event loop carries on.
 */
#include "app/Application.h"

#include "widgets/FormStyle.h"

#include <QMessageBox>

const QString Application::Version = QStringLiteral(K7_VERSION);

Application::Application(int &argc, char **argv, const QString &dataName) : QApplication(argc, argv) {
    setApplicationName(dataName);
    setApplicationVersion(Version);
    setApplicationDisplayName(ManagerName);
    setOrganizationName(OrganizationName);
    FormStyle::installFontSubstitutes();
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowException(error);
    } catch (...) {
        ShowException(QString());
    }
    // Reached only after an exception: false reports the event to its sender as not handled.
    return false;
}

void Application::ShowException(const std::exception &error) {
    ShowException(QString::fromLocal8Bit(error.what()));
}

void Application::ShowException(const QString &message) {
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ExceptionDisplay"));
    box.exec();
}
