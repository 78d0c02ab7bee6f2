// The whole game, headless, played from fuzzed events: the input's first
// byte picks the screen it starts on (an experiment maybe played by its
// script to one of its steps first), the rest chooses the monkey's events.
// A broken rule of the monkey's stops the run with the script that broke it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "engine/core/Log.h"
#include "game/GameScenes.h"
#include "tools/monkey/Monkey.h"

namespace {
// Enough for a few steps of an experiment, few enough for many inputs a
// second.
constexpr size_t kMostEvents = 120;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    registerGameScenes();
    std::vector<monkey::Start> starts = monkey::startingScreens();
    const std::vector<monkey::Start> guided = monkey::guidedStarts();
    starts.insert(starts.end(), guided.begin(), guided.end());
    const monkey::Start& start = starts[data[0] % starts.size()];
    monkey::ByteChoices choices(std::span(data + 1, size - 1));
    const monkey::RunResult run = monkey::runOnce(1, start, choices, kMostEvents);
    zv::setLogToStderr(true);
    if (!run.finding) return 0;
    std::fprintf(stderr, "%s", monkey::replayText(*run.finding).c_str());
    __builtin_trap();
}
