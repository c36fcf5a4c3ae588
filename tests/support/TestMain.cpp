// Runs the tests inside one offscreen application object, with a private runtime folder.
#include "app/Application.h"
#include "support/HeadlessEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    HeadlessEnvironment headless;
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
