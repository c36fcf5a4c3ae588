#pragma once

#include <optional>
#include <string>
#include <string_view>

// A test program started again as a child runs the program's start-up, which refuses options it does not
// know: the arguments meant for the test come out of argv first.
// Takes every argument that starts with `prefix` out of argv; gives what follows the prefix in the last
// one, or nothing when there is none.
inline std::optional<std::string> TakeArgument(int &argc, char **argv, std::string_view prefix) {
    std::optional<std::string> value;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with(prefix))
            value = std::string(argument.substr(prefix.size()));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return value;
}
