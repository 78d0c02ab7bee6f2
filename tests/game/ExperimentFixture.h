#pragma once

// An experiment opened directly, with helpers to play it by its named nodes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "framework/ExperimentScene.h"
#include "tests/game/GameFixture.h"

namespace game {
inline void expectNear(zv::Vec2 actual, zv::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}
}  // namespace game

// A carried item lifted off its target: where the play stands when it is
// picked, and what the lift sends back where.
struct WrongDrop {
    const char* name;
    int step;
    const char* item;
    zv::Vec2 home;  // design
    int stepAfter;
};
inline void PrintTo(const WrongDrop& c, std::ostream* out) { *out << c.name; }

template <class Scene, int Number>
class ExperimentTest : public ::testing::Test {
protected:
    ExperimentTest() : sim(opening()) { sim.frames(1); }

    Scene* level() const { return sim.layerAs<Scene>(); }
    zv::Node* node(const std::string& name) const {
        zv::Node* n = sim.find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    // Where a named node's anchor point is on the window.
    zv::Vec2 at(const std::string& name) const { return game::onScreen(node(name)); }
    // A design point of the scene (as the layout gives them) on the window.
    zv::Vec2 layerPoint(zv::Vec2 p) const { return game::onScreen(level(), design(p)); }
    // A node's position back in design units.
    zv::Vec2 designPosition(const std::string& name) const {
        const zv::Vec2 p = node(name)->getPosition();
        return {p.x / scaleX, p.y / scaleY};
    }

    [[nodiscard]] bool hidden(const std::string& name) const { return ExperimentScene::isHidden(node(name)); }

    // Detail screen, then the intro popup; the slide-ins then run.
    void startPlay() {
        sim.tap({300, 300});
        sim.tap({512, 384});
    }
    // Picks an item and drops it on a design point in one move, at this very
    // moment, then lets the pause after it pass.
    void place(const std::string& item, zv::Vec2 target, double pause) {
        sim.down(at(item));
        sim.move(layerPoint(target));
        sim.up(layerPoint(target));
        sim.advance(pause);
    }

    // Picks the item, carries it to an empty corner and lifts: it goes back
    // to its shelf place, pulsing, below carried items.
    void expectSentBack(const WrongDrop& c) {
        const game::Mark t = game::mark(sim);
        sim.down(at(c.item));
        sim.move({100, 650});
        sim.up({100, 650});
        EXPECT_EQ(game::filesOf(game::cuesSince(sim, t)),
                  (std::vector<std::string>{"Button Tap.wav", "Wrong_tap.wav"}));
        EXPECT_EQ(level()->getStepIndex(), c.stepAfter);
        EXPECT_TRUE(node(c.item)->isVisible());
        game::expectNear(designPosition(c.item), c.home);
        EXPECT_GT(node(c.item)->getNumberOfRunningActions(), 0u) << "pulsing again";
        EXPECT_EQ(node(c.item)->getLocalZOrder(), 0);
        EXPECT_EQ(node("hintMarker")->getPositionX(), 100000000.0f) << "parked";
    }

    // The settings panel's reload button, once the column is out, builds a
    // fresh scene of the same experiment, back on its detail screen.
    void expectRestartsFresh() {
        const Scene* old = level();
        sim.tap(game::onScreen(node("reloadButton")));
        sim.frames(1);
        ASSERT_NE(level(), nullptr);
        EXPECT_NE(level(), old);
        EXPECT_EQ(level()->getStepIndex(), -1);
        EXPECT_NE(sim.find("detailScreen"), nullptr);
    }

    Simulator sim;

private:
    static SimulatorOptions opening() {
        SimulatorOptions options;
        options.experiment = Number;
        return options;
    }
};
