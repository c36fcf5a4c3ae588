#pragma once

#include "app/Unit1.h"
#include "clock/StatSet.h"

#include <gtest/gtest.h>

#include <memory>

// The two windows of the program, created as start-up creates them, for one test.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window and waits until the start-up layout has run.
    void showAndLayOut();

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> countdown;
};
