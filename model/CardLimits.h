#pragma once

#include <cstdint>

// The largest numbers that a card's cells can carry.
namespace CardLimits {
constexpr int32_t MaxCompetitorNumber = 10239999; // 256 x 40000 - 1
constexpr int MaxControlNumber = 255;
} // namespace CardLimits
