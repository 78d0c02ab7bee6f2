#include "tools/monkey/Invariants.h"

#include <cmath>

#include "app/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/ExperimentScene.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

namespace monkey {

namespace {

constexpr const char* kScene = "a scene runs";
constexpr const char* kPause = "the director is paused only under a detail screen or a popup";
constexpr const char* kSteps = "the step index stays from -1 to its last value and only moves as the rules allow";
constexpr const char* kOnScreen =
    "no node the screen needs is left outside the window (one that pulses there, still, for 60 s of play)";
constexpr const char* kMusic = "the music plays exactly when the sound switch is on and the game is in the foreground";
constexpr const char* kAnswers =
    "the game answers taps where it must (a settings button, the title's sound switch, level select's arrows, a "
    "dialog's way out) at least once in any 10 s of play";

// Parked nodes wait at (100000000, 100000000); anything this far is parked.
constexpr float kParkedBeyond = 1e7f;
const zv::Rect kWindow{0, 0, 1024, 768};

zv::Rect worldBox(const zv::Node* node) {
    const zv::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A detail screen or a popup: what the director may be paused under.
bool holdsPausingScreen(const zv::Node* node) {
    if (!node) return false;
    if (node->getName() == "detailMenu" || endsWith(node->getName(), "PopupMenu")) return true;
    for (const zv::Node* child : node->getChildren())
        if (holdsPausingScreen(child)) return true;
    return false;
}

// What the screen needs next pulses where it stands (an item to pick); one
// that does so outside the window this long cannot be reached. Items that
// wait for a later wave off the edge, or have left the scene when used (the
// ketchup diver's jug, the electric train), are idle; a slide-in's delay is
// short.
constexpr zv::Ticks kLeftFor = 60 * zv::kTicksPerSecond;

// The title screen's bubbles drift between places mostly off the screen,
// on paths drawn once: one whose two places are the same stands still there
// for good. They are there to be popped when they pass, not needed.
bool driftsOffScreenByDesign(const zv::Node* node, const zv::Scene* scene) {
    return scene->contentClassName() == "MainScreen" && node->getName().rfind("bubble", 0) == 0;
}

bool drawable(const zv::Node* node) {
    return dynamic_cast<const zv::Sprite*>(node) || dynamic_cast<const zv::MenuItemImage*>(node) ||
           dynamic_cast<const zv::Label*>(node);
}

// The drawable nodes shown: subtrees hidden, scrolled or parked are passed
// over, and particles.
void shownDrawables(const zv::Node* node, std::vector<const zv::Node*>& out) {
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    if (dynamic_cast<const zv::ScrollView*>(node) || dynamic_cast<const zv::ParticleSystem*>(node)) return;
    if (std::fabs(node->getPositionX()) >= kParkedBeyond || std::fabs(node->getPositionY()) >= kParkedBeyond) return;
    if (drawable(node) && node->getOpacity() > 0) out.push_back(node);
    for (const zv::Node* child : node->getChildren()) shownDrawables(child, out);
}

zv::Vec2 worldPosition(const zv::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

Invariants::Invariants(Simulator& sim) : sim_(sim), clockRead_(sim.time()) {}

std::vector<std::string> ruleDescriptions() { return {kScene, kPause, kSteps, kOnScreen, kMusic, kAnswers}; }

void Invariants::readClock() {
    // Background commands take no frames: every frame since the last look
    // was played in the state the game is in now.
    if (!background_) play_ += sim_.time() - clockRead_;
    clockRead_ = sim_.time();
}

void Invariants::sending(const ReplayCommand& command) {
    readClock();
    watched_.reset();
    if (command.kind != ReplayCommand::Kind::Tap || background_) return;
    const zv::Vec2 at{static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1])};
    for (const AnsweringPlace& place : answeringPlaces(sim_))
        if (place.surelyHit(at)) {
            const zv::Layer* layer = sim_.runningLayer();
            watched_ = watchAnswer(sim_, place);
            watchedAt_ = play_;
            watchedOn_ = (layer ? layer->className() : std::string("no screen")) + " " + place.node;
            return;
        }
}

std::optional<Violation> Invariants::check() {
    readClock();
    if (auto v = checkScene()) return v;
    if (auto v = checkPause()) return v;
    if (auto v = checkStepIndex()) return v;
    if (auto v = checkNodesOnScreen()) return v;
    if (auto v = checkMusic()) return v;
    return checkAnswers();
}

std::optional<Violation> Invariants::checkScene() const {
    if (!sim_.runningScene()) return Violation{kScene, "", "no scene runs"};
    if (!sim_.runningLayer()) return Violation{kScene, "", "the running scene shows no layer"};
    return std::nullopt;
}

std::optional<Violation> Invariants::checkPause() const {
    if (!zv::Director::getInstance().isPaused()) return std::nullopt;
    zv::Scene* scene = sim_.runningScene();
    auto* fade = dynamic_cast<zv::TransitionFade*>(scene);
    if (holdsPausingScreen(fade ? fade->incoming() : scene) || (fade && holdsPausingScreen(fade->outgoing())))
        return std::nullopt;
    // A scene built with its detail screen comes in at the end of the next
    // frame; it paused the director while it was built.
    if (holdsPausingScreen(zv::Director::getInstance().getNextScene())) return std::nullopt;
    return Violation{kPause, scene->contentClassName(),
                     "the director is paused on " + scene->contentClassName() + (fade ? " (in a fade)" : "") +
                         " with no detail screen or popup"};
}

std::optional<Violation> Invariants::checkStepIndex() {
    const auto* level = dynamic_cast<const ExperimentScene*>(sim_.runningLayer());
    for (; eventsRead_ < sim_.events().size(); ++eventsRead_)
        if (sim_.events()[eventsRead_].event.type == "scene") ++sceneEvents_;
    const size_t scenesAskedFor = sceneEvents_;
    if (!level) {
        stepLayer_ = nullptr;
        return std::nullopt;
    }
    const int step = level->getStepIndex();
    const std::string name = level->className();
    const int experiment = level->frameParameters().experiment;
    const bool sameScene = level == stepLayer_ && scenesAskedFor == sceneEventsSeen_;
    const int previous = sameScene ? lastStep_ : -1;
    stepLayer_ = level;
    sceneEventsSeen_ = scenesAskedFor;
    lastStep_ = step;
    auto [highest, added] = highest_.emplace(experiment, step);
    if (!added && step > highest->second) highest->second = step;

    const ExperimentEntry* entry = experimentEntry(experiment);
    const int lastStep = entry ? entry->lastStep : -1;
    if (step < -1 || step > lastStep)
        return Violation{kSteps, name,
                         zv::format("%s (experiment %d) has step index %d, outside -1..%d", name.c_str(), experiment,
                                    step, lastStep)};
    // Forward, or from a carried first item back to waiting for it.
    if (step < previous && !(previous == 0 && step == -1))
        return Violation{kSteps, name,
                         zv::format("%s (experiment %d) moved its step index back from %d to %d", name.c_str(),
                                    experiment, previous, step)};
    return std::nullopt;
}

std::optional<Violation> Invariants::checkNodesOnScreen() {
    zv::Scene* scene = sim_.runningScene();
    // A fade shows two scenes in turn: the screen is looked at once it ends.
    if (dynamic_cast<zv::TransitionFade*>(scene)) return std::nullopt;
    if (scene != restsScene_ || sceneEvents_ != restsSceneEvents_) {
        rests_.clear();
        restsScene_ = scene;
        restsSceneEvents_ = sceneEvents_;
    }
    const zv::Ticks now = zv::Director::getInstance().getGameTicks();
    std::vector<const zv::Node*> nodes;
    shownDrawables(scene, nodes);
    // Only what is shown now is remembered: a node removed since may have
    // left its address and name to a new one.
    std::map<std::pair<const zv::Node*, std::string>, Rest> seen;
    for (const zv::Node* node : nodes) {
        const auto key = std::make_pair(node, node->getName());
        if (auto before = rests_.find(key); before != rests_.end()) seen.insert(*before);
    }
    rests_ = std::move(seen);
    for (const zv::Node* node : nodes) {
        const zv::Vec2 at = worldPosition(node);
        auto [rest, added] = rests_.emplace(std::make_pair(node, node->getName()), Rest{at, now});
        // Only the time it has been busy and still counts: idle, it waits.
        const bool idle = node->getNumberOfRunningActions() == 0;
        if (!added && (idle || rest->second.at.x != at.x || rest->second.at.y != at.y)) rest->second = {at, now};
        if (idle || now - rest->second.since < kLeftFor || worldBox(node).intersectsRect(kWindow) ||
            driftsOffScreenByDesign(node, scene))
            continue;
        return Violation{
            kOnScreen, scene->contentClassName() + " " + node->getName(),
            zv::format("%s \"%s\" of %s runs %d actions at (%.1f, %.1f), outside the window, and has not "
                       "moved for %.1f s",
                       node->className().c_str(), node->getName().c_str(), scene->contentClassName().c_str(),
                       node->getNumberOfRunningActions(), static_cast<double>(at.x), static_cast<double>(at.y),
                       static_cast<double>(zv::secondsFromTicks(now - rest->second.since)))};
    }
    return std::nullopt;
}

std::optional<Violation> Invariants::checkAnswers() {
    if (!watched_) return std::nullopt;
    const AnswerWatch watch = *watched_;
    watched_.reset();
    if (answered(sim_, watch)) {
        unanswered_ = 0;
        return std::nullopt;
    }
    if (unanswered_++ == 0) {
        firstUnansweredAt_ = watchedAt_;
        firstUnansweredOn_ = watchedOn_;
    }
    // A tap may go unheard for a moment (a dialog still sliding in, touch
    // off while a scene waits to change): only taps unanswered from one end
    // of 10 s of play to the other fail.
    if (watchedAt_ - firstUnansweredAt_ < kLongestUnanswered) return std::nullopt;
    return Violation{kAnswers, watchedOn_,
                     zv::format("%d taps on places that must answer went unanswered over %.1f s of play, from %s "
                                "at %.1f s to %s at %.1f s",
                                unanswered_, watchedAt_ - firstUnansweredAt_, firstUnansweredOn_.c_str(),
                                firstUnansweredAt_, watchedOn_.c_str(), watchedAt_)};
}

std::optional<Violation> Invariants::checkMusic() const {
    const zv::AudioEngine& audio = zv::AudioEngine::getInstance();
    const bool plays = !audio.currentMusic().empty() && !audio.isMusicPaused() && audio.getBackgroundMusicVolume() > 0;
    const bool wanted = isMusicRunning && !background_;
    if (plays == wanted) return std::nullopt;
    return Violation{kMusic, "music",
                     zv::format("the sound switch is %s and the game is in the %s, but the music %s",
                                isMusicRunning ? "on" : "off", background_ ? "background" : "foreground",
                                audio.currentMusic().empty() ? "is stopped"
                                : audio.isMusicPaused()      ? "is paused"
                                : plays                      ? "plays"
                                                             : "plays at volume 0")};
}

}  // namespace monkey
