// The yardstick of the start-up benchmark: a bare Qt window of the main window's size, built with the
// same compiler, flags and Qt as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(994, 572);
    window.show();
    return app.exec();
}
