#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/monkey/Invariants.h"
#include "tools/replay/ReplayScript.h"

class Simulator;

// The monkey: the real game, launched headless through the Simulator, sent
// random taps, drags, long presses, touches in odd orders, keyboard play,
// back keys, trips to the background and waits, and now and then a tap on a
// place that must answer, with its rules checked after every event. Every
// event is a replay-script command, so whatever breaks a rule can be
// replayed with `zorvia --headless`.
namespace monkey {

// Where the monkey's choices come from: a seeded generator, or a fuzzer's
// input.
class Choices {
public:
    virtual ~Choices() = default;
    // A number from 0 to bound - 1; bound is above 0.
    virtual uint32_t below(uint32_t bound) = 0;
    // False once a fuzzer's input is used up.
    [[nodiscard]] virtual bool more() const { return true; }
};

class SeededChoices : public Choices {
public:
    explicit SeededChoices(uint64_t seed) : generator_(seed) {}
    uint32_t below(uint32_t bound) override { return static_cast<uint32_t>(generator_() % bound); }

private:
    std::mt19937_64 generator_;
};

// Two bytes of the input a choice; zeros once it is used up.
class ByteChoices : public Choices {
public:
    explicit ByteChoices(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    uint32_t below(uint32_t bound) override;
    [[nodiscard]] bool more() const override { return at_ < bytes_.size(); }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

// Where a launch starts: the title screen, level select (reached by the
// script's first commands), or an experiment opened with --experiment,
// maybe played by its own replay script until its step index reaches a
// step (and maybe through the script's next wait or two): the monkey's
// guided starts, from which its random events are sent at every step.
struct Start {
    int experiment = 0;
    bool levelSelect = false;
    std::optional<int> scriptToStep;
    // A test's way to break the game on purpose: run after the launch and
    // after every command. The command line never sets it, so a finding
    // with it replays only in its test.
    std::function<void(Simulator&)> tamper;
    [[nodiscard]] std::string describe() const;
};
// The title screen, level select and every experiment the registry can
// start (filled by a launch; before any, only the menus).
std::vector<Start> startingScreens();
// Every experiment the registry can start that has a replay script, played
// by it to each of its steps from -1 to its last.
std::vector<Start> guidedStarts();

struct Finding {
    Violation violation;
    uint64_t seed = 0;  // the game's seed
    Start start;
    // The screen's class when the rule broke.
    std::string screen;
    // The script up to and including the event after which the rule broke.
    std::vector<ReplayCommand> script;
};

struct RunResult {
    size_t events = 0;
    std::optional<Finding> finding;
    std::map<int, int> highestSteps;
    // The step indexes of each experiment at which the monkey's own events
    // were sent (not a guided start's script).
    std::map<int, std::set<int>> hammeredSteps;
    std::string screenAtEnd;
};

// One launch with the game's random choices seeded, and up to `events`
// events chosen by `choices`, the rules checked after each.
RunResult runOnce(uint64_t seed, const Start& start, Choices& choices, size_t events);

// Replays a script from the launch: the index of the command after which
// the same fault as `like` shows, and how it shows then.
std::optional<std::pair<size_t, Violation>> replayBreaks(uint64_t seed, const Start& start,
                                                         const std::vector<ReplayCommand>& script,
                                                         const Violation& like);

// The finding with a shorter script that still shows the same fault,
// trying at most `attempts` replays.
Finding shorten(const Finding& finding, int attempts);

// The finding's script as the text of a replay file, headed by what broke
// and the command line that replays it.
std::string replayText(const Finding& finding);

}  // namespace monkey
