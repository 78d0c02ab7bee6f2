#pragma once

#include <cmath>
#include <cstdint>

namespace zv {

// The engine clock counts in ticks of 1/60000 s: a 60 Hz frame is exactly
// 1000 ticks and the game's durations (0.3 s, 0.23 s, 0.05 s) are whole
// numbers of ticks, so repeated steps add up without drift.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 60000;

inline Ticks ticksFromSeconds(double seconds) {
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}
inline constexpr float secondsFromTicks(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond));
}

}  // namespace zv
