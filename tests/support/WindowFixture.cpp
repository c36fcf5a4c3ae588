#include "support/WindowFixture.h"

#include "storage/Database.h"

#include <QTest>
#include <QTimer>

void WindowFixture::SetUp() {
    ASSERT_TRUE(dataDir.isValid());
    // As --data-dir sets it; on every platform, whatever the environment says.
    Database::setDataFolder(dataDir.path());
    restartMainWindow();
    countdown = std::make_unique<TForm2>();
    Form2 = countdown.get();
}

void WindowFixture::TearDown() {
    Form2 = nullptr;
    countdown.reset();
    Form1 = nullptr;
    form.reset();
    services.reset();
}

WindowFixture::~WindowFixture() {
    // Kept from TearDown to here: a test may end its window and make it again on the same folder.
    Database::setDataFolder(QString());
}

void WindowFixture::restartMainWindow() {
    makeMainWindow();
    // Started up: the program opens them once the first frame is on the screen.
    form->openStorage();
}

void WindowFixture::makeMainWindow() {
    Form1 = nullptr;
    form.reset();
    services.reset();
    services = std::make_unique<Services>();
    form = std::make_unique<TForm1>(*services);
    Form1 = form.get();
}

void WindowFixture::showAndLayOut() {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Timer1->isActive(); }, 2000));
}
