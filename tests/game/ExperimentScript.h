#pragma once

// An experiment's own replay script (experiments/NN_NAME/NAME.replay), read
// for tests that play it, or play its beginning and then touch for
// themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/Catalogue.h"
#include "tools/replay/ReplayScript.h"

namespace game {

// What the script plays, in order: its commands without its shots and dumps.
inline std::vector<ReplayCommand> scriptPlay(const ExperimentEntry& experiment) {
    std::string error;
    std::vector<ReplayCommand> play = experimentPlay(experiment, error);
    EXPECT_EQ(error, "") << experiment.name;
    return play;
}

inline const ExperimentEntry& scriptOfExperiment(int number) {
    const ExperimentEntry* entry = experimentEntry(number);
    EXPECT_NE(entry, nullptr) << "no experiment " << number;
    return entry ? *entry : experiments().front();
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
