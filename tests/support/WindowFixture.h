#pragma once

#include "app/Unit1.h"
#include "app/StatSet.h"
#include "operations/Services.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The two windows of the program, created as start-up creates them, for one test, with a data folder
// (the local database) of the test's own.
class WindowFixture : public ::testing::Test {
protected:
    ~WindowFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Shows the main window and waits until the start-up layout has run.
    void showAndLayOut();

    // Makes the main window again, as a new run of the program on the same data folder would, and lets
    // it open its local database as it does after its first frame.
    void restartMainWindow();
    // The main window as its constructor leaves it, before its first frame.
    void makeMainWindow();

    QTemporaryDir dataDir;
    std::unique_ptr<Services> services; // as the start-up builds them, for the window's run
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> countdown;
};
