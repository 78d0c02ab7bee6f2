#include "tools/monkey/Probes.h"

#include <algorithm>
#include <cmath>

#include "engine/input/FingerCursor.h"
#include "engine/scene/Node.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "tools/replay/Simulator.h"

namespace monkey {

namespace {

struct PlaceRow {
    const char* node;
    const char* undoneBy;
    double settles;
    const char* moves;
};

// A dialog's first: where one shows, what it covers is out of reach.
constexpr PlaceRow kPlaces[] = {
    // The title's exit dialog: no slides it away (yes would leave the game).
    {"noButton", "", 0, "exitDialog"},
    // The title's share gate: its cross cancels it.
    {"shareGateClose", "", 0, ""},
    // An experiment's detail screen: a tap starts play.
    {"detailScreen", "", 0, ""},
    // An experiment's settings button folds its panel out and, once the
    // fold is done (its last button unfolds after 0.5 s, in 0.1 s), in.
    {"settingsButton", "settingsButton", 0.7, ""},
    // The title's sound switch, flipped and back.
    {"musicButton", "musicButton", 0, ""},
    // Level select's row, one thumbnail on and back.
    {"rightArrow", "leftArrow", 0, ""},
    {"leftArrow", "rightArrow", 0, ""},
};

// The place, if it shows within reach: keyboard play's Tab goes there (it
// knows what a dialog covers, even a dialog over another).
std::optional<AnsweringPlace> reachablePlace(const Simulator& sim, const PlaceRow& row,
                                             const std::vector<zv::Vec2>& reached) {
    const zv::Node* node = sim.find(row.node);
    if (!node || !node->isShownInTree()) return std::nullopt;
    const zv::Size size = node->getContentSize();
    AnsweringPlace place{row.node, node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height}),
                         row.undoneBy, row.settles, row.moves};
    const bool inReach =
        std::any_of(reached.begin(), reached.end(), [&](zv::Vec2 at) { return at.distance(place.middle()) < 1; });
    return inReach ? std::optional(place) : std::nullopt;
}

std::vector<zv::Vec2> placesInReach() { return zv::Director::getInstance().getFingerCursor().touchTargets(); }

int runningActionsOf(const Simulator& sim, const std::string& name) {
    const zv::Node* node = name.empty() ? nullptr : sim.find(name);
    return node ? node->getNumberOfRunningActions() : 0;
}

}  // namespace

bool AnsweringPlace::surelyHit(zv::Vec2 design) const {
    const zv::Vec2 at = middle();
    return std::abs(design.x - at.x) <= box.size.width / 4 && std::abs(design.y - at.y) <= box.size.height / 4;
}

std::vector<AnsweringPlace> answeringPlaces(const Simulator& sim) {
    if (!sim.runningScene() || dynamic_cast<const zv::TransitionFade*>(sim.runningScene())) return {};
    const std::vector<zv::Vec2> reached = placesInReach();
    for (const PlaceRow& row : kPlaces) {
        const std::optional<AnsweringPlace> top = reachablePlace(sim, row, reached);
        if (!top) continue;
        std::vector<AnsweringPlace> places{*top};
        // The place that undoes it must answer as well.
        if (top->undoneBy != top->node)
            if (auto undoing = answeringPlace(sim, top->undoneBy)) places.push_back(*undoing);
        return places;
    }
    return {};
}

std::optional<AnsweringPlace> answeringPlace(const Simulator& sim, const std::string& node) {
    for (const PlaceRow& row : kPlaces)
        if (node == row.node) return reachablePlace(sim, row, placesInReach());
    return std::nullopt;
}

AnswerWatch watchAnswer(const Simulator& sim, const AnsweringPlace& place) {
    return {place, sim.events().size(), runningActionsOf(sim, place.moves)};
}

bool answered(const Simulator& sim, const AnswerWatch& watch) {
    // What a tap is heard by: a sound (every button's tap has one), the
    // sound switch, a scene change, a pause or its end, the share gate.
    static const char* const kAnswers[] = {"effect", "effects_volume", "scene", "director", "gate"};
    const std::vector<RecordedEvent>& events = sim.events();
    for (size_t i = watch.eventsBefore; i < events.size(); ++i)
        for (const char* type : kAnswers)
            if (events[i].event.type == type) return true;
    return !watch.place.moves.empty() && runningActionsOf(sim, watch.place.moves) > watch.movesBefore;
}

}  // namespace monkey
