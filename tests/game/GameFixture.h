#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/time/Director.h"
#include "tools/replay/Simulator.h"

// Helpers for driving screens by their named nodes.
namespace game {

// Where a node's anchor point is on the window, in design coordinates.
inline zv::Vec2 onScreen(const zv::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// A layer point (as the layout tables give them) on the window.
inline zv::Vec2 onScreen(const zv::Layer* layer, zv::Vec2 layerPoint) { return layer->convertToWorldSpace(layerPoint); }

// The effects played since `from` (seconds since launch), with their times.
struct Cue {
    std::string file;
    double t;
};
inline std::vector<Cue> cuesSince(const Simulator& sim, double from) {
    std::vector<Cue> out;
    for (const RecordedEvent& e : sim.eventsOfType("effect"))
        if (e.t >= from - 1e-9) out.push_back({e.event.text("file"), e.t});
    return out;
}
inline std::vector<std::string> filesOf(const std::vector<Cue>& cues) {
    std::vector<std::string> out;
    for (const Cue& c : cues) out.push_back(c.file);
    return out;
}

inline bool directorPaused() { return zv::Director::getInstance().isPaused(); }

}  // namespace game
