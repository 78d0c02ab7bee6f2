#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The program's command line.
struct ProgramOptions {
    bool headless = false;
    bool fullscreen = false;
    bool mute = false;
    bool help = false;
    int width = 1024;
    int height = 768;
    std::string script;
    std::string log;
    std::optional<uint64_t> seed;
    // Experiment to open straight after the launch, 0 for none.
    int experiment = 0;
};

inline constexpr const char* kUsage =
    "usage: zorvia [--window WxH] [--fullscreen] [--mute] [--experiment N] [--log FILE]\n"
    "       zorvia --headless --script FILE [--log FILE] [--window WxH] [--seed N] [--experiment N]\n";

// False with `error` set when an option is unknown or malformed.
bool parseProgramOptions(int argc, const char* const* argv, ProgramOptions& out, std::string& error);
