#pragma once

// An experiment's own replay script (tests/replay/NAME.replay), read for
// tests that play it, or play its beginning and then touch for themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/replay/ExperimentScripts.h"
#include "tools/replay/ReplayScript.h"

namespace game {

// What the script plays, in order: its commands without its shots and dumps.
inline std::vector<ReplayCommand> scriptPlay(const ExperimentScript& experiment) {
    std::ifstream in(std::string(ZORVIA_REPLAYS) + "/" + experiment.name + ".replay");
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parseReplayScript(text.str());
    EXPECT_TRUE(script.ok() && !script.commands.empty()) << experiment.name << ": " << script.error;
    std::vector<ReplayCommand> play;
    for (const ReplayCommand& command : script.commands)
        if (command.kind != ReplayCommand::Kind::Shot && command.kind != ReplayCommand::Kind::Dump)
            play.push_back(command);
    return play;
}

inline const ExperimentScript& scriptOfExperiment(int number) {
    const auto* row = std::find_if(std::begin(kExperimentScripts), std::end(kExperimentScripts),
                                   [number](const ExperimentScript& s) { return s.number == number; });
    EXPECT_NE(row, std::end(kExperimentScripts)) << "no replay script for experiment " << number;
    return row == std::end(kExperimentScripts) ? kExperimentScripts[0] : *row;
}

// Whether a command puts a finger down, and where it does (design).
inline bool touches(const ReplayCommand& command) {
    using K = ReplayCommand::Kind;
    return command.kind == K::Tap || command.kind == K::Drag || command.kind == K::Down;
}
inline zv::Vec2 touchStart(const ReplayCommand& command) {
    return {static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1])};
}

}  // namespace game
