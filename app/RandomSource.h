#pragma once

#include <cstdint>

// The game's source of randomness: the system's non-blocking random device,
// unless a seed has been set (replays), which makes every run repeat.
uint32_t randomWord();
void seedRandomSource(uint64_t seed);
// Back to the system source.
void unseedRandomSource();
