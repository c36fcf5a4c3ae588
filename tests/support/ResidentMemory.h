#pragma once

#include <cstddef>

// The memory the process holds now (resident set on Linux, working set on Windows), in bytes; 0 when it
// cannot be read.
std::size_t residentBytes();
