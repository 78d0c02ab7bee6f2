#pragma once

// Experiment 9 opened directly, with helpers to play it by its named nodes.
#include <gtest/gtest.h>

#include "experiments/09_tornado/Level4.h"
#include "tests/game/GameFixture.h"

namespace tornado {

constexpr zv::Vec2 kLowerBottle{512, 360.41f};
constexpr zv::Vec2 kNozzle{512, 474.22f};
constexpr zv::Vec2 kUpperBottle{512, 587.55f};

inline SimulatorOptions openingExperiment9() {
    SimulatorOptions options;
    options.experiment = 9;
    return options;
}

}  // namespace tornado

class Level4Test : public ::testing::Test {
protected:
    Level4Test() : sim(tornado::openingExperiment9()) { sim.frames(1); }

    Level4* level() const { return sim.layerAs<Level4>(); }
    zv::Node* node(const std::string& name) const {
        zv::Node* n = sim.find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    zv::Vec2 at(const std::string& name) const { return game::onScreen(node(name)); }
    zv::Vec2 layerPoint(zv::Vec2 p) const { return game::onScreen(level(), p); }

    // Detail screen, then the intro popup; the slide-ins then run.
    void startPlay() {
        sim.tap({300, 300});
        sim.tap({512, 384});
    }
    // Drags a panel item onto its target and lets the pause after it pass.
    void place(const std::string& item, zv::Vec2 target, double pause) {
        sim.drag(at(item), layerPoint(target));
        sim.advance(pause);
    }
    // Plays up to the rocking arrow, the bottles stacked.
    void stackBottles() {
        startPlay();
        sim.advance(3);
        place("fullBottlePanel", tornado::kLowerBottle, 1);
        place("nozzlePanel", tornado::kNozzle, 1);
        place("emptyBottlePanel", tornado::kUpperBottle, 5);
    }

    Simulator sim;
};
