#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The program's exit statuses; README.md lists them. A run a stop signal
// ends exits with 128 + the signal's number.
enum ExitStatus : int {
    kExitDone = 0,
    // A command failed: a file could not be written, no renderer for a shot,
    // or the window could not open.
    kExitCommandFailed = 1,
    // The command line or the script is malformed.
    kExitMalformed = 2,
    kExitNoDisplay = 3,
    // The script is missing or cannot be read.
    kExitScriptUnreadable = 4,
    kExitScriptIsDirectory = 5,
    // The event log cannot be opened or a write to it failed.
    kExitLogUnwritable = 6,
};

// The program's command line.
struct ProgramOptions {
    bool headless = false;
    bool fullscreen = false;
    // Starts the game with its sound switch off.
    bool mute = false;
    // Debug lines on stderr too (a debug build prints them unasked).
    bool verbose = false;
    bool help = false;
    int width = 1024;
    int height = 768;
    // As given, which may be empty (a script that cannot be read).
    std::optional<std::string> script;
    std::string log;
    std::optional<uint64_t> seed;
    // Experiment to open straight after the launch, 0 for none.
    int experiment = 0;
    // Prints the frame times of each screen visited when the window closes.
    bool stats = false;
    // Closes the window after this many frames, 0 for never.
    uint64_t frames = 0;
};

inline constexpr const char* kUsage =
    "usage: zorvia [--window WxH] [--fullscreen] [--mute] [--verbose] [--experiment N] [--log FILE] [--stats]\n"
    "              [--frames N]\n"
    "       zorvia --headless --script FILE [--log FILE] [--window WxH] [--seed N] [--experiment N] [--mute]\n"
    "              [--verbose]\n";

// False with `error` set when an option is unknown or malformed. An
// experiment's number is checked against the catalogue, so the experiments
// are registered first.
bool parseProgramOptions(int argc, const char* const* argv, ProgramOptions& out, std::string& error);
