// Every experiment played to its end with the keyboard alone, as switch
// users play it: its replay script's finger taps and drags become Tab to
// the nearest place Tab reaches and Space (held to grab, pressed again to
// drop). The game must make the same sounds and scene changes as with the
// finger; a tap or drag Tab cannot reach is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/FingerCursor.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "tests/game/ExperimentScript.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

namespace {

// A place Tab reaches stands for a finger's touch within this many design
// units of it: about half the smallest item a child is asked to pick.
constexpr float kReach = 90;
// Taps and drops go to Tab's nearest place however far.
constexpr float kAnywhere = 2000;

zv::FingerCursor& cursor() { return zv::Director::getInstance().getFingerCursor(); }

// The sounds and scene changes of a play, in order.
std::vector<std::string> storyOf(const Simulator& sim) {
    std::vector<std::string> story;
    for (const RecordedEvent& e : sim.events())
        if (e.event.type == "effect" || e.event.type == "scene")
            story.push_back(e.event.type + " " + e.event.text("file") + e.event.text("class"));
    return story;
}

// Tabs round to the place nearest `wanted`, if one is within `reach`; false
// when none is.
bool tabTo(Simulator& sim, zv::Vec2 wanted, float reach) {
    const std::vector<zv::Vec2> places = cursor().touchTargets();
    const auto nearest = std::min_element(
        places.begin(), places.end(), [&](zv::Vec2 a, zv::Vec2 b) { return a.distance(wanted) < b.distance(wanted); });
    if (nearest == places.end() || nearest->distance(wanted) > reach) return false;
    for (size_t presses = 0; presses <= places.size(); ++presses) {
        if (cursor().isShown() && cursor().getPosition().distance(*nearest) < 1) return true;
        sim.key(zv::KeyCode::Tab);
    }
    return false;
}

// The command, and the places Tab reaches now.
std::string where(const ReplayCommand& command) {
    std::string text = "line " + std::to_string(command.line) + ": " + formatReplayCommand(command) + " (Tab reaches";
    for (zv::Vec2 place : cursor().touchTargets())
        text += " " + std::to_string(static_cast<int>(place.x)) + "," + std::to_string(static_cast<int>(place.y));
    return text + ")";
}

// One finger command played with keys; what went wrong, empty when nothing.
std::string playWithKeys(Simulator& sim, const ReplayCommand& command) {
    const auto& n = command.numbers;
    if (command.kind == ReplayCommand::Kind::Tap) {
        // Tab's nearest place, however far: a card that takes a tap anywhere
        // has its place in its middle, and a tap that lands wrong shows in
        // the story.
        if (!tabTo(sim, {static_cast<float>(n[0]), static_cast<float>(n[1])}, kAnywhere))
            return where(command) + ": nothing Tab reaches";
        sim.key(zv::KeyCode::Space);
        sim.frames(1);
        return "";
    }
    // Like a player, it waits a little for what to pick next to show.
    bool reached = false;
    for (int tenths = 0; tenths <= 30 && !reached; ++tenths)
        if (!(reached = tabTo(sim, {static_cast<float>(n[0]), static_cast<float>(n[1])}, kReach))) sim.advance(0.1);
    if (!reached) return where(command) + ": nothing Tab reaches where the drag begins";
    sim.keyDown(zv::KeyCode::Space);
    sim.advance(zv::FingerCursor::kGrabSeconds + 0.1);
    sim.keyUp(zv::KeyCode::Space);
    if (!cursor().isHolding()) return where(command) + ": Space held did not grab";
    // A finger drops anywhere over the target; Tab offers the one place
    // the game marks, which the story shows right or wrong.
    if (!tabTo(sim, {static_cast<float>(n[2]), static_cast<float>(n[3])}, kAnywhere))
        return where(command) + ": nothing Tab reaches where the drag ends";
    sim.key(zv::KeyCode::Space);
    sim.frames(1);
    return "";
}

}  // namespace

void PrintTo(const ExperimentEntry& experiment, std::ostream* out) { *out << experiment.name; }

namespace {

class KeyboardExperimentTest : public ::testing::TestWithParam<ExperimentEntry> {};

TEST_P(KeyboardExperimentTest, PlaysToTheEndWithTabAndSpaceAsWithAFinger) {
    const ExperimentEntry& experiment = GetParam();
    const std::vector<ReplayCommand> commands = game::scriptPlay(experiment);
    SimulatorOptions options;
    options.experiment = experiment.number;
    std::vector<std::string> withFinger;
    {
        Simulator sim(options);
        for (const ReplayCommand& command : commands) ASSERT_EQ(runReplayCommand(sim, command), "");
        withFinger = storyOf(sim);
    }
    Simulator sim(options);
    for (const ReplayCommand& command : commands) {
        const bool finger = command.kind == ReplayCommand::Kind::Tap || command.kind == ReplayCommand::Kind::Drag;
        ASSERT_EQ(finger ? playWithKeys(sim, command) : runReplayCommand(sim, command), "") << experiment.name;
    }
    EXPECT_EQ(storyOf(sim), withFinger) << experiment.name;
}

INSTANTIATE_TEST_SUITE_P(Experiments, KeyboardExperimentTest,
                         ::testing::ValuesIn(experiments().begin(), experiments().end()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
