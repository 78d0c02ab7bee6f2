#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "game/Excerpt.h"

// One command of a replay script. Coordinates are design coordinates; a
// key held for a while (key NAME SECONDS) keeps the seconds in `numbers`.
struct ReplayCommand {
    enum class Kind {
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Key,
        KeyDown,
        KeyUp,
        Background,
        Foreground,
        Dump,
        Shot
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<double> numbers;
    zv::KeyCode key = zv::KeyCode::None;
    std::string file;
};

struct ParsedScript {
    std::vector<ReplayCommand> commands;
    // "line N: what is wrong", empty when the whole script is good.
    std::string error;
    [[nodiscard]] bool ok() const { return error.empty(); }
    [[nodiscard]] bool needsRendering() const;
};

// Parses the whole script before anything runs, so a bad line stops the run
// before it starts. A UTF-8 byte order mark at the start is skipped.
ParsedScript parseReplayScript(const std::string& text);

// Key names a script may use: back, escape, backspace, enter, space, tab,
// shift, left, right, up, down, a..z, 0..9.
bool keyFromName(const std::string& name, zv::KeyCode& out);

struct ExperimentEntry;

// An experiment's own replay script (in its folder of the source tree) as
// it plays the experiment: its commands without its shots and dumps. Empty,
// with `error` saying why, when the file is missing, empty or malformed.
std::vector<ReplayCommand> experimentPlay(const ExperimentEntry& entry, std::string& error);

// One command as a line of a script, which parseReplayScript reads back as
// the same command (numbers in their shortest exact form).
std::string formatReplayCommand(const ReplayCommand& command);
