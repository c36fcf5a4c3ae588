// Runs the tests inside one offscreen application object, with a private runtime folder.
#include "app/Application.h"
#include "support/HeadlessEnvironment.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer settings built into every test program, so that a test behaves alike whether CTest or a
// person starts it. Leak reports come from the project's code and libraries alike, except fontconfig's
// configuration and pattern caches, which it keeps for the life of the process.
extern "C" const char *__asan_default_options() {
    return "detect_leaks=1:abort_on_error=0:halt_on_error=1";
}
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char *__ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
#endif

int main(int argc, char **argv) {
    HeadlessEnvironment headless;
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
