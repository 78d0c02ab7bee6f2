#pragma once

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
    // Makes a rendering backend for scripts that take screenshots.
    std::function<std::unique_ptr<zv::Platform>(zv::Size window)> makeRenderingPlatform;
};

// Runs a replay script headless. Exit status: 0 done, 1 a command failed
// (a file could not be written, no renderer for a shot), 2 the script or
// its options are malformed.
int runReplay(const ReplayOptions& options);
