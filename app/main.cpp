#include "app/EventCommandLine.h"
#include "app/Startup.h"

int main(int argc, char **argv) {
    if (const auto code = EventCommandLine::RunFromMain(argc, argv))
        return *code;
    return RunProgram(argc, argv);
}
