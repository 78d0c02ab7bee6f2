#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/time/Director.h"
#include "tools/replay/Simulator.h"

namespace zv {
// Points in test messages as "x,y".
inline void PrintTo(Vec2 p, std::ostream* out) { *out << p.x << "," << p.y; }
}  // namespace zv

// Helpers for driving screens by their named nodes.
namespace game {

// Where a node's anchor point is on the window, in design coordinates.
inline zv::Vec2 onScreen(const zv::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The middle of a node's image on the window: a safe place to tap whatever
// its anchor point.
inline zv::Vec2 centreOf(const zv::Node* node) {
    const zv::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// A layer point (as the layout tables give them) on the window.
inline zv::Vec2 onScreen(const zv::Layer* layer, zv::Vec2 layerPoint) { return layer->convertToWorldSpace(layerPoint); }

// A point in the event record: what happens after it can be read back.
using Mark = size_t;
inline Mark mark(const Simulator& sim) { return sim.events().size(); }

// The effects played since the mark, with their times.
struct Cue {
    std::string file;
    double t;
};
inline std::vector<Cue> cuesSince(const Simulator& sim, Mark from) {
    std::vector<Cue> out;
    for (size_t i = from; i < sim.events().size(); ++i)
        if (sim.events()[i].event.type == "effect")
            out.push_back({sim.events()[i].event.text("file"), sim.events()[i].t});
    return out;
}
inline std::vector<std::string> filesOf(const std::vector<Cue>& cues) {
    std::vector<std::string> out;
    for (const Cue& c : cues) out.push_back(c.file);
    return out;
}

inline bool directorPaused() { return zv::Director::getInstance().isPaused(); }

}  // namespace game
