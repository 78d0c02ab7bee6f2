#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/time/Ticks.h"
#include "tools/monkey/Probes.h"

class Simulator;
struct ReplayCommand;

namespace zv {
class Node;
}

// What must hold after every event the monkey sends, whatever it was.
namespace monkey {

// A broken rule: which one, what it broke on (a screen, a node), and what
// was seen.
struct Violation {
    std::string rule;
    std::string subject;
    std::string detail;
    // The same fault: the same rule broken on the same thing.
    [[nodiscard]] bool sameAs(const Violation& other) const { return rule == other.rule && subject == other.subject; }
};

// The names of the rules, as the summary prints them.
std::vector<std::string> ruleDescriptions();

// Play (time in the foreground, by the game's frames) over which taps on
// places that must answer may all go unanswered.
constexpr double kLongestUnanswered = 10;

// Checks the rules after each event of one launch. It remembers what it
// needs between events: the step index of the experiment on screen,
// whether the game is in the background, and the taps it waits to see
// answered.
class Invariants {
public:
    explicit Invariants(Simulator& sim);
    void setInBackground(bool background) { background_ = background; }
    [[nodiscard]] bool inBackground() const { return background_; }
    // Told of each command before it runs: a tap on a place that must
    // answer is watched.
    void sending(const ReplayCommand& command);
    [[nodiscard]] std::optional<Violation> check();
    // Seconds of play so far: the game's frames in the foreground since
    // the rules began to watch.
    [[nodiscard]] double playSeconds() const { return play_; }

    // The highest step index seen in each experiment, by its number.
    [[nodiscard]] const std::map<int, int>& highestSteps() const { return highest_; }

private:
    [[nodiscard]] std::optional<Violation> checkScene() const;
    [[nodiscard]] std::optional<Violation> checkPause() const;
    [[nodiscard]] std::optional<Violation> checkStepIndex();
    [[nodiscard]] std::optional<Violation> checkNodesOnScreen();
    [[nodiscard]] std::optional<Violation> checkMusic() const;
    [[nodiscard]] std::optional<Violation> checkAnswers();
    void readClock();

    Simulator& sim_;
    bool background_ = false;
    // The experiment layer last seen, and the number of scene changes asked
    // for by then: a new scene may take the old one's address.
    const void* stepLayer_ = nullptr;
    size_t sceneEventsSeen_ = 0;
    // Scene changes counted so far, and how far the record has been read.
    size_t sceneEvents_ = 0;
    size_t eventsRead_ = 0;
    int lastStep_ = -1;
    std::map<int, int> highest_;
    // Where each drawable node of the screen is, and since when (game time)
    // it has been busy there without moving.
    struct Rest {
        zv::Vec2 at;
        zv::Ticks since = 0;
    };
    std::map<std::pair<const zv::Node*, std::string>, Rest> rests_;
    const void* restsScene_ = nullptr;
    size_t restsSceneEvents_ = 0;
    // The play clock since the rules began to watch, and the game's clock
    // when it was last read.
    double play_ = 0;
    double clockRead_ = 0;
    // The tap on a place that must answer now under way: when it came, and
    // the screen and place it came on.
    std::optional<AnswerWatch> watched_;
    double watchedAt_ = 0;
    std::string watchedOn_;
    // Since the last answered one: the first tap not answered and when it
    // came, and how many there have been.
    std::string firstUnansweredOn_;
    double firstUnansweredAt_ = -1;
    int unanswered_ = 0;
};

}  // namespace monkey
