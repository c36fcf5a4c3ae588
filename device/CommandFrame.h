#pragma once

#include <cstdint>

// The command record of one exchange with the master station.
struct TUniCommand {
    uint8_t Start = 0xFD;
    const uint8_t *Data = nullptr; // the caller's data bytes, command code first; not owned
    uint8_t Checksum = 0;
    uint8_t End = 0xFE;
    uint8_t Trailer = 0;
    int32_t Length = 0; // data bytes + 4
};
