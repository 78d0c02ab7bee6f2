#include "tools/monkey/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/input/FingerCursor.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/ExperimentScene.h"
#include "tools/monkey/Probes.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/Simulator.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZORVIA_MONKEY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZORVIA_MONKEY_SANITIZED 1
#endif
#ifdef ZORVIA_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

using Kind = ReplayCommand::Kind;

// The level select start plays its way there: the play button, the safety
// notice's 3 s and the 1 s fade.
const std::vector<std::pair<Kind, std::vector<double>>> kToLevelSelect = {{Kind::Tap, {512, 230}}, {Kind::Wait, {4.5}}};

ReplayCommand command(Kind kind, std::vector<double> numbers = {}) {
    ReplayCommand c;
    c.kind = kind;
    c.numbers = std::move(numbers);
    return c;
}

ReplayCommand keyCommand(zv::KeyCode key, Kind kind = Kind::Key) {
    ReplayCommand c = command(kind);
    c.key = key;
    return c;
}

// `key NAME S`: pressed, S seconds, released.
ReplayCommand heldKey(zv::KeyCode key, double seconds) {
    ReplayCommand c = keyCommand(key);
    c.numbers = {seconds};
    return c;
}

// Play between the monkey's taps on a place that must answer: at most half
// the longest a game may leave them unanswered, so that two of them, 10 s
// apart, come before it fails.
constexpr double kProbeEvery = kLongestUnanswered / 2;

zv::Rect worldBox(const zv::Node* node) {
    const zv::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

// To a tenth of a design unit, so that the script's text holds it exactly.
double tenth(double v) { return std::round(v * 10) / 10; }

// Chooses the events of one launch.
class EventMaker {
public:
    // Two launches in three wander anywhere; the third plays: it mostly
    // carries what moves or pulses to where the experiment wants it, and
    // waits, so that the later steps of the experiments are reached too.
    EventMaker(Simulator& sim, Choices& choices) : sim_(sim), choices_(choices), plays_(choices.below(3) == 0) {}

    // The next command; actions of several commands (a long press, odd
    // touches, Shift-Tab) come out one command at a time.
    ReplayCommand next(const Invariants& rules) {
        if (!queued_.empty()) {
            // Made only now: where it goes may depend on what the commands
            // before it did (a pick moves the hint marker onto its target).
            const std::function<ReplayCommand()> make = queued_.front();
            queued_.erase(queued_.begin());
            return make();
        }
        // In the background nothing can be touched: time passes until the
        // game comes back.
        if (rules.inBackground()) return pick(3) == 0 ? waitCommand() : command(Kind::Foreground);
        if (auto tap = probe(rules.playSeconds())) return *tap;
        return plays_ ? playing() : wandering();
    }

private:
    ReplayCommand wandering() {
        const uint32_t roll = pick(100);
        if (roll < 27) return command(Kind::Tap, point());
        if (roll < 40) return drag();
        if (roll < 51) return carry();
        if (roll < 55) return command(Kind::Tap, anywhere());
        if (roll < 60) return longPress();
        if (roll < 65) return oddTouches();
        if (roll < 71) return keyCommand(zv::KeyCode::Back);
        if (roll < 81) return keys();
        if (roll < 84) return command(Kind::Background);
        if (roll < 98) return waitCommand();
        return command(Kind::Frames, {static_cast<double>(1 + pick(10))});
    }

    ReplayCommand playing() {
        const uint32_t roll = pick(100);
        if (roll < 45) return carry();
        if (roll < 58) return command(Kind::Tap, busyPoint());
        if (roll < 65) return command(Kind::Tap, point());
        if (roll < 72) return keyboardCarry();
        if (roll < 75) return keys();
        if (roll < 96) return waitCommand();
        if (roll < 99) return keyCommand(zv::KeyCode::Back);
        return command(Kind::Background);
    }

    // Now and then, once no action of several commands is under way and the
    // keyboard's finger is up (a real touch would lift it: a keyboard drag
    // would drop where it is), a tap on a place that must answer; where
    // another tap undoes its answer, that one too, so the screen stays as
    // the monkey's other events left it. A finger held down too long is
    // tapped over all the same.
    std::optional<ReplayCommand> probe(double play) {
        if (!queued_.empty() || play - lastProbe_ < kProbeEvery) return std::nullopt;
        if (zv::Director::getInstance().getFingerCursor().isFingerDown() && play - lastProbe_ < 2 * kProbeEvery)
            return std::nullopt;
        const std::vector<AnsweringPlace> places = answeringPlaces(sim_);
        if (places.empty()) return std::nullopt;
        lastProbe_ = play;
        const AnsweringPlace& place = places.front();
        if (!place.undoneBy.empty()) {
            if (place.settles > 0)
                queued_.emplace_back([seconds = place.settles] { return command(Kind::Wait, {seconds}); });
            queued_.emplace_back([this, undoing = place.undoneBy] {
                const std::optional<AnsweringPlace> undo = answeringPlace(sim_, undoing);
                return undo ? tapAt(undo->middle()) : command(Kind::Frames, {1});
            });
        }
        return tapAt(place.middle());
    }

    static ReplayCommand tapAt(zv::Vec2 at) { return command(Kind::Tap, {tenth(at.x), tenth(at.y)}); }

    zv::KeyCode arrow() {
        constexpr zv::KeyCode kArrows[] = {zv::KeyCode::Left, zv::KeyCode::Right, zv::KeyCode::Up, zv::KeyCode::Down};
        return kArrows[pick(4)];
    }

    // The keys keyboard play uses, as the replay scripts send them: Tab and
    // Shift-Tab, the arrows tapped and held, Space and Enter tapped and held
    // (half a second grabs), a keyboard drag (Space held while an arrow
    // moves the finger), a cursor key's press or release alone, and keys the
    // finger does not use.
    ReplayCommand keys() {
        switch (pick(12)) {
            case 0:
            case 1:
            case 2:
                return keyCommand(zv::KeyCode::Tab);
            case 3:
                queued_.emplace_back([] { return keyCommand(zv::KeyCode::Tab); });
                queued_.emplace_back([] { return keyCommand(zv::KeyCode::Shift, Kind::KeyUp); });
                return keyCommand(zv::KeyCode::Shift, Kind::KeyDown);
            case 4:
                return keyCommand(arrow());
            case 5:
                return heldKey(arrow(), tenth(0.1 + pick(15) * 0.1));
            case 6:
                return keyCommand(pick(2) == 0 ? zv::KeyCode::Space : zv::KeyCode::Enter);
            case 7:
                return heldKey(pick(2) == 0 ? zv::KeyCode::Space : zv::KeyCode::Enter, tenth(0.2 + pick(11) * 0.1));
            case 8: {
                const zv::KeyCode moving = arrow();
                queued_.emplace_back([this, moving] { return heldKey(moving, tenth(0.1 + pick(10) * 0.1)); });
                queued_.emplace_back([] { return keyCommand(zv::KeyCode::Space, Kind::KeyUp); });
                return keyCommand(zv::KeyCode::Space, Kind::KeyDown);
            }
            case 9: {
                constexpr zv::KeyCode kCursorKeys[] = {zv::KeyCode::Space, zv::KeyCode::Enter, zv::KeyCode::Shift,
                                                       zv::KeyCode::Left, zv::KeyCode::Up};
                return keyCommand(kCursorKeys[pick(5)], pick(2) == 0 ? Kind::KeyDown : Kind::KeyUp);
            }
            case 10:
                return keyCommand(
                    static_cast<zv::KeyCode>(static_cast<int>(zv::KeyCode::A) + static_cast<int>(pick(26))));
            default:
                return keyCommand(
                    static_cast<zv::KeyCode>(static_cast<int>(zv::KeyCode::Num0) + static_cast<int>(pick(10))));
        }
    }

    // A carry as keyboard play makes it: Tab to what invites a touch, Space
    // held to grab it, Tab to where it is wanted (the drop marker comes
    // first while the finger is down), Space to drop.
    ReplayCommand keyboardCarry() {
        queued_.emplace_back([] { return heldKey(zv::KeyCode::Space, tenth(zv::FingerCursor::kGrabSeconds + 0.1)); });
        queued_.emplace_back([] { return keyCommand(zv::KeyCode::Tab); });
        queued_.emplace_back([] { return keyCommand(zv::KeyCode::Space); });
        return keyCommand(zv::KeyCode::Tab);
    }

    uint32_t pick(uint32_t bound) { return choices_.below(bound); }

    // Mostly short waits; now and then long enough for a finale or a
    // popup's timer.
    ReplayCommand waitCommand() {
        const uint32_t roll = pick(10);
        const double seconds = roll < 7 ? 0.1 * (1 + pick(20)) : roll < 9 ? 2.0 + pick(40) * 0.1 : 6.0 + pick(10);
        return command(Kind::Wait, {tenth(seconds)});
    }

    std::vector<double> anywhere() { return {tenth(pick(10240) / 10.0), tenth(pick(7680) / 10.0)}; }

    // What the screen shows: nodes drawn on it, most of them things to touch.
    std::vector<const zv::Node*> shownNodes() const {
        std::vector<const zv::Node*> out;
        std::vector<const zv::Node*> stack;
        if (const zv::Layer* layer = sim_.runningLayer()) stack.push_back(layer);
        while (!stack.empty()) {
            const zv::Node* node = stack.back();
            stack.pop_back();
            if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) continue;
            const zv::Rect box = worldBox(node);
            if (box.size.width > 0 && box.size.height > 0 && box.intersectsRect({0, 0, 1024, 768})) out.push_back(node);
            // Children in order, so the same tree gives the same choices.
            for (auto it = node->getChildren().rbegin(); it != node->getChildren().rend(); ++it) stack.push_back(*it);
        }
        return out;
    }

    // A point inside a shown node, or anywhere.
    std::vector<double> point() {
        const std::vector<const zv::Node*> nodes = shownNodes();
        if (nodes.empty()) return anywhere();
        return inside(nodes[pick(static_cast<uint32_t>(nodes.size()))]);
    }

    // A point of the node's box, cut to the window.
    std::vector<double> inside(const zv::Node* node) {
        const zv::Rect box = worldBox(node);
        const double x0 = std::max(0.0f, box.minX()), x1 = std::min(1024.0f, box.maxX());
        const double y0 = std::max(0.0f, box.minY()), y1 = std::min(768.0f, box.maxY());
        return {tenth(x0 + (x1 - x0) * pick(1001) / 1000.0), tenth(y0 + (y1 - y0) * pick(1001) / 1000.0)};
    }

    // Where an experiment wants the carried item: its hint marker, if shown.
    std::optional<std::vector<double>> dropTarget() const {
        const auto* level = dynamic_cast<const ExperimentScene*>(sim_.runningLayer());
        if (!level || !level->getHintMarker()) return std::nullopt;
        const zv::Node* marker = level->getHintMarker();
        const zv::Vec2 at = marker->getParent()->convertToWorldSpace(marker->getPosition());
        if (!zv::Rect(0, 0, 1024, 768).containsPoint(at)) return std::nullopt;
        return std::vector<double>{tenth(at.x), tenth(at.y)};
    }

    ReplayCommand drag() {
        std::vector<double> numbers = point();
        const std::optional<std::vector<double>> target = pick(2) == 0 ? dropTarget() : std::nullopt;
        const std::vector<double> to = target ? *target : point();
        numbers.insert(numbers.end(), to.begin(), to.end());
        numbers.push_back(static_cast<double>(1 + pick(25)));
        return command(Kind::Drag, numbers);
    }

    // A point in something that moves or pulses (an item to pick, most
    // likely), or anywhere shown.
    std::vector<double> busyPoint() {
        const std::vector<const zv::Node*> nodes = shownNodes();
        std::vector<const zv::Node*> busy;
        std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(busy),
                     [](const zv::Node* n) { return n->getNumberOfRunningActions() > 0; });
        if (busy.empty()) return point();
        return inside(busy[pick(static_cast<uint32_t>(busy.size()))]);
    }

    // A finger down on something (what moves or pulses, more often when
    // playing), then straight to where the experiment now wants it, and up.
    ReplayCommand carry() {
        const std::vector<double> at = pick(plays_ ? 5 : 2) != 0 ? busyPoint() : point();
        auto target = std::make_shared<std::vector<double>>();
        queued_.emplace_back([] { return command(Kind::Frames, {1}); });
        queued_.emplace_back([this, target] {
            const std::optional<std::vector<double>> drop = dropTarget();
            *target = drop ? *drop : point();
            return command(Kind::Move, *target);
        });
        queued_.emplace_back([target] { return command(Kind::Up, *target); });
        return command(Kind::Down, at);
    }

    ReplayCommand longPress() {
        const std::vector<double> at = point();
        const double held = tenth(0.5 + pick(26) * 0.1);
        queued_.emplace_back([held] { return command(Kind::Wait, {held}); });
        queued_.emplace_back([at] { return command(Kind::Up, at); });
        return command(Kind::Down, at);
    }

    // A lift without a touch, a move without one, a second touch-down, a
    // back key in the middle of a touch.
    ReplayCommand oddTouches() {
        switch (pick(5)) {
            case 0:
                return command(Kind::Up, point());
            case 1:
                return command(Kind::Move, point());
            case 2:
                queued_.emplace_back([this] { return command(Kind::Down, point()); });
                return command(Kind::Down, point());
            case 3:
                queued_.emplace_back([] { return keyCommand(zv::KeyCode::Back); });
                queued_.emplace_back([this] { return command(Kind::Up, point()); });
                return command(Kind::Down, point());
            default:
                queued_.emplace_back([] { return command(Kind::Frames, {1}); });
                queued_.emplace_back([this] { return command(Kind::Move, point()); });
                return command(Kind::Down, point());
        }
    }

    Simulator& sim_;
    Choices& choices_;
    bool plays_ = false;
    std::vector<std::function<ReplayCommand()>> queued_;
    double lastProbe_ = 0;
};

SimulatorOptions launchOptions(uint64_t seed, const Start& start) {
    // As the replay runner launches: a script replays what the monkey did.
    SimulatorOptions options;
    options.seed = seed;
    options.experiment = start.experiment;
    return options;
}

// What a sanitizer report needs to be replayed: the run under way.
struct RunUnderWay {
    uint64_t seed = 0;
    Start start;
    const std::vector<ReplayCommand>* script = nullptr;
};
RunUnderWay gRunUnderWay;

#ifdef ZORVIA_MONKEY_SANITIZED
void printRunUnderWay() {
    if (!gRunUnderWay.script) return;
    const Finding finding{
        {"a sanitizer's report", "", "see above"}, gRunUnderWay.seed, gRunUnderWay.start, "", *gRunUnderWay.script};
    std::fprintf(stderr, "monkey: the sanitizer stopped seed %llu; the script up to then:\n%s",
                 static_cast<unsigned long long>(gRunUnderWay.seed), replayText(finding).c_str());
}
#endif

// Runs the command and keeps the rules' record of the background up to
// date; a test's tampering follows it.
void send(Simulator& sim, Invariants& rules, const Start& start, const ReplayCommand& c) {
    rules.sending(c);
    runReplayCommand(sim, c);
    if (c.kind == Kind::Background) rules.setInBackground(true);
    if (c.kind == Kind::Foreground) rules.setInBackground(false);
    if (start.tamper) start.tamper(sim);
}

// An experiment's replay script as it plays, without its shots and dumps;
// read once. Empty for an experiment without one.
const std::vector<ReplayCommand>& experimentScript(int experiment) {
    static std::map<int, std::vector<ReplayCommand>> scripts;
    auto [script, added] = scripts.try_emplace(experiment);
    if (!added) return script->second;
    if (const ExperimentEntry* entry = experimentEntry(experiment)) {
        std::string error;
        script->second = experimentPlay(*entry, error);
        if (!error.empty())
            std::fprintf(stderr, "monkey: the replay script of experiment %d does not play: %s\n", experiment,
                         error.c_str());
    }
    return script->second;
}

// The running experiment's number and step index, if one runs.
std::optional<std::pair<int, int>> experimentStep(const Simulator& sim) {
    const auto* level = dynamic_cast<const ExperimentScene*>(sim.runningLayer());
    if (!level) return std::nullopt;
    return std::make_pair(level->frameParameters().experiment, level->getStepIndex());
}

}  // namespace

uint32_t ByteChoices::below(uint32_t bound) {
    uint32_t value = 0;
    for (int i = 0; i < 2; ++i) value = (value << 8) | (at_ < bytes_.size() ? bytes_[at_++] : 0u);
    return value % bound;
}

std::string Start::describe() const {
    if (scriptToStep)
        return "experiment " + std::to_string(experiment) + " played by its script to step " +
               std::to_string(*scriptToStep);
    if (experiment != 0) return "experiment " + std::to_string(experiment);
    return levelSelect ? "level select" : "the title screen";
}

std::vector<Start> startingScreens() {
    std::vector<Start> out(2);
    out[1].levelSelect = true;
    for (const ExperimentEntry& entry : experiments())
        if (entry.createScene) out.emplace_back().experiment = entry.number;
    return out;
}

std::vector<Start> guidedStarts() {
    std::vector<Start> out;
    for (const ExperimentEntry& entry : experiments()) {
        if (!entry.createScene) continue;
        for (int step = -1; step <= entry.lastStep; ++step) {
            Start& start = out.emplace_back();
            start.experiment = entry.number;
            start.scriptToStep = step;
        }
    }
    return out;
}

RunResult runOnce(uint64_t seed, const Start& start, Choices& choices, size_t events) {
    RunResult result;
    Simulator sim(launchOptions(seed, start));
    Invariants rules(sim);
    EventMaker maker(sim, choices);
    std::vector<ReplayCommand> script;
    gRunUnderWay = {seed, start, &script};
#ifdef ZORVIA_MONKEY_SANITIZED
    __sanitizer_set_death_callback(printRunUnderWay);
#endif
    auto broke = [&](const Violation& v) {
        const zv::Layer* layer = sim.runningLayer();
        result.finding = Finding{v, seed, start, layer ? layer->className() : "no screen", script};
        return true;
    };
    bool stopped = false;
    auto play = [&](const ReplayCommand& c) {
        script.push_back(c);
        send(sim, rules, start, script.back());
        if (auto v = rules.check()) stopped = broke(*v);
    };
    if (start.tamper) start.tamper(sim);
    if (auto v = rules.check()) stopped = broke(*v);
    if (start.levelSelect)
        for (const auto& [kind, numbers] : kToLevelSelect) {
            if (stopped) break;
            play(command(kind, numbers));
        }
    if (start.scriptToStep) {
        // Up to the step, and then maybe the script's next waits, up to
        // two, while the step stays: the monkey comes in as soon as it is
        // reached or once what it set going has played.
        std::optional<uint32_t> waits;
        for (const ReplayCommand& c : experimentScript(start.experiment)) {
            if (stopped) break;
            const std::optional<std::pair<int, int>> at = experimentStep(sim);
            if (at && at->second >= *start.scriptToStep) {
                if (!waits) waits = choices.below(3);
                const bool waiting = c.kind == Kind::Wait || c.kind == Kind::Frames;
                if (at->second > *start.scriptToStep || !waiting || (*waits)-- == 0) break;
            }
            play(c);
        }
    }
    while (!stopped && result.events < events && choices.more()) {
        if (const auto at = experimentStep(sim)) result.hammeredSteps[at->first].insert(at->second);
        play(maker.next(rules));
        ++result.events;
    }
    gRunUnderWay = {};
    result.highestSteps = rules.highestSteps();
    if (zv::Layer* layer = sim.runningLayer()) result.screenAtEnd = layer->className();
    return result;
}

std::optional<std::pair<size_t, Violation>> replayBreaks(uint64_t seed, const Start& start,
                                                         const std::vector<ReplayCommand>& script,
                                                         const Violation& like) {
    Simulator sim(launchOptions(seed, start));
    Invariants rules(sim);
    if (start.tamper) start.tamper(sim);
    for (size_t i = 0; i <= script.size(); ++i) {
        // After the launch first, then after each command.
        if (i > 0) send(sim, rules, start, script[i - 1]);
        if (auto v = rules.check(); v && v->sameAs(like)) return std::make_pair(i == 0 ? 0 : i - 1, *v);
    }
    return std::nullopt;
}

Finding shorten(const Finding& finding, int attempts) {
    Finding best = finding;
    // Drops ever smaller runs of commands while the fault still shows,
    // cutting the script after the command where it shows.
    for (size_t chunk = std::max<size_t>(1, best.script.size() / 2); attempts > 0;) {
        bool dropped = false;
        for (size_t from = 0; from < best.script.size() && attempts > 0;) {
            std::vector<ReplayCommand> tried(best.script.begin(), best.script.begin() + static_cast<long>(from));
            tried.insert(tried.end(),
                         best.script.begin() + static_cast<long>(std::min(best.script.size(), from + chunk)),
                         best.script.end());
            --attempts;
            if (auto broke = replayBreaks(finding.seed, finding.start, tried, finding.violation)) {
                tried.resize(std::min(tried.size(), broke->first + 1));
                best.script = std::move(tried);
                best.violation = broke->second;
                dropped = true;
            } else {
                from += chunk;
            }
        }
        if (!dropped && chunk == 1) break;
        if (!dropped) chunk = std::max<size_t>(1, chunk / 2);
    }
    return best;
}

std::string replayText(const Finding& finding) {
    std::string text = "# monkey, seed " + std::to_string(finding.seed) + ", from " + finding.start.describe() + ": " +
                       finding.violation.rule + "\n# " + finding.violation.detail +
                       "\n# replay: zorvia --headless --seed " + std::to_string(finding.seed) +
                       (finding.start.experiment ? " --experiment " + std::to_string(finding.start.experiment) : "") +
                       " --script FILE\n";
    for (const ReplayCommand& c : finding.script) text += formatReplayCommand(c) + "\n";
    return text;
}

}  // namespace monkey
