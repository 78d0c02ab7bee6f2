#pragma once

// An experiment opened directly, with helpers to play it by its named nodes
// and by its own replay script.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "framework/ExperimentScene.h"
#include "tests/game/ExperimentScript.h"
#include "tests/game/GameFixture.h"
#include "tools/replay/ReplayRunner.h"

namespace game {
inline void expectNear(zv::Vec2 actual, zv::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}
// Far off-screen, where unused items and the idle hint marker wait.
inline bool parked(const zv::Node* node) { return node->getPositionX() == frame::kParkingPoint.x; }
}  // namespace game

// A game launched onto one experiment's detail screen (0: onto the title
// screen, for a test that opens a scene of its own).
class ExperimentPlay {
public:
    // Where no experiment has anything (window).
    static constexpr zv::Vec2 kEmptyCorner{100, 650};

    explicit ExperimentPlay(int number) : number_(number), sim(opening(number)) { sim.frames(1); }

    ExperimentScene* scene() const { return sim.layerAs<ExperimentScene>(); }
    zv::Node* node(const std::string& name) const {
        zv::Node* n = sim.find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    // Where a named node's anchor point is on the window.
    zv::Vec2 at(const std::string& name) const { return game::onScreen(node(name)); }
    // A design point of the scene (as the layout gives them) on the window.
    zv::Vec2 layerPoint(zv::Vec2 p) const { return game::onScreen(scene(), design(p)); }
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
    // A tap where no experiment has anything.
    void tapEmptyCorner() { sim.tap(kEmptyCorner); }
    // Down and up at once on a design point, so that what follows is timed
    // from the touch itself.
    void touchAt(zv::Vec2 p) {
        sim.down(layerPoint(p));
        sim.up(layerPoint(p));
    }
    [[nodiscard]] unsigned char opacityOf(const std::string& name) const { return node(name)->getOpacity(); }
    // Picks an item and drops it on a design point in one move, at this very
    // moment, then lets the pause after it pass.
    void place(const std::string& item, zv::Vec2 target, double pause) {
        sim.down(at(item));
        sim.move(layerPoint(target));
        sim.up(layerPoint(target));
        sim.advance(pause);
    }

    // The experiment's replay script played from where it stands, command
    // by command, until `stop` holds before one of its touches: that touch
    // is the script's next command.
    void playScriptUntil(const std::function<bool()>& stop) {
        if (script_.empty()) script_ = game::scriptPlay(game::scriptOfExperiment(number_));
        for (; next_ < script_.size(); ++next_)
            if (game::touches(script_[next_]) && stop())
                return;
            else
                ASSERT_EQ(runReplayCommand(sim, script_[next_]), "");
        FAIL() << "the script of experiment " << number_ << " ended first";
    }
    // Up to the script's first touch at which play is under way (no detail
    // screen, no popup) at `step`: every pause before it over and every item
    // that step needs on the shelf, as the script waits for them.
    void playScriptTo(int step) {
        playScriptUntil([&] { return playing() && scene()->getStepIndex() == step; });
        ASSERT_EQ(scene()->getStepIndex(), step);
    }
    // Up to the script's `nth` touch that begins on the named node.
    void playScriptToTouchOf(const std::string& name, int nth = 1) {
        playScriptUntil([&] { return beginsOn(script_[next_], node(name)) && --nth == 0; });
    }
    [[nodiscard]] const ReplayCommand& nextScriptCommand() const { return script_.at(next_); }
    // The script's first touch after its next command.
    [[nodiscard]] const ReplayCommand& followingScriptTouch() const {
        size_t i = next_ + 1;
        while (i < script_.size() && !game::touches(script_[i])) ++i;
        return script_.at(i);
    }
    void playNextScriptCommand() { ASSERT_EQ(runReplayCommand(sim, script_.at(next_++)), ""); }

    // The settings panel's reload button, once the column is out, builds a
    // fresh scene of the same experiment, back on its detail screen.
    void expectRestartsFresh() {
        const ExperimentScene* old = scene();
        sim.tap(game::onScreen(node("reloadButton")));
        sim.frames(1);
        ASSERT_NE(scene(), nullptr);
        EXPECT_NE(scene(), old);
        EXPECT_EQ(scene()->getStepIndex(), -1);
        EXPECT_NE(sim.find("detailScreen"), nullptr);
    }

private:
    static SimulatorOptions opening(int number) {
        SimulatorOptions options;
        options.experiment = number;
        return options;
    }
    [[nodiscard]] bool playing() const { return sim.find("detailScreen") == nullptr && !game::directorPaused(); }
    static bool beginsOn(const ReplayCommand& command, const zv::Node* n) {
        return n && n->getBoundingBox().containsPoint(n->getParent()->convertToNodeSpace(game::touchStart(command)));
    }

    int number_;
    std::vector<ReplayCommand> script_;
    size_t next_ = 0;

public:
    Simulator sim;
};

template <class Scene, int Number>
class ExperimentTest : public ::testing::Test, public ExperimentPlay {
protected:
    ExperimentTest() : ExperimentPlay(Number) {}

    Scene* level() const { return sim.layerAs<Scene>(); }
};
