#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

// One command of a replay script. Coordinates are design coordinates.
struct ReplayCommand {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Key, Background, Foreground, Dump, Shot };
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
// before it starts.
ParsedScript parseReplayScript(const std::string& text);

// Key names a script may use: back, escape, backspace, enter, space, tab,
// left, right, up, down, a..z, 0..9.
bool keyFromName(const std::string& name, zv::KeyCode& out);
