#include "app/RandomSource.h"

#include <cstdio>
#include <optional>
#include <random>

namespace {
std::optional<std::mt19937_64> gSeeded;

uint32_t systemWord() {
    uint32_t word = 0;
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        const size_t got = std::fread(&word, sizeof word, 1, f);
        std::fclose(f);
        if (got == 1) return word;
    }
    // No random device: fall back to the library's source.
    static std::random_device device;
    return device();
}
}  // namespace

uint32_t randomWord() { return gSeeded ? static_cast<uint32_t>((*gSeeded)() >> 32) : systemWord(); }
void seedRandomSource(uint64_t seed) { gSeeded.emplace(seed); }
void unseedRandomSource() { gSeeded.reset(); }
