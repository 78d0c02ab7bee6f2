#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"

struct ReplayOptions {
    std::string scriptPath;
    std::string logPath;  // empty: no log; "-": standard output
    zv::Size window{1024, 768};
    std::optional<uint64_t> seed;
    // Experiment to open straight after the launch, 0 for none.
    int experiment = 0;
    // Starts the game with its sound switch off.
    bool mute = false;
    // Makes a rendering backend for scripts that take screenshots.
    std::function<std::unique_ptr<zv::Platform>(zv::Size window)> makeRenderingPlatform;
};

class Simulator;
struct ReplayCommand;

// A script larger than this is refused before it is read whole: the longest
// play-through is a few kilobytes, and an endless stream would otherwise be
// read until memory runs out.
constexpr size_t kLargestScript = 16 * 1024 * 1024;

// Runs a replay script headless and returns the program's exit status
// (ExitStatus in game/Options.h; a stop signal gives 128 + its
// number).
int runReplay(const ReplayOptions& options);

// Runs one command of a script on the simulator; an empty string means it
// went well, otherwise it says what failed.
std::string runReplayCommand(Simulator& sim, const ReplayCommand& command);
