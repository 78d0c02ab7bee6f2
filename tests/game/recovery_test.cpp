// Screens that answer again after what went wrong: level select after a
// thumbnail whose experiment cannot start, the sound switch after the
// background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SceneRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "framework/Catalogue.h"
#include "game/GameScenes.h"
#include "menus/LevelScene.h"
#include "tests/game/GameFixture.h"

using game::centreOf;

namespace {

// The music events since the mark: "pause", "resume", "volume 0.7".
std::vector<std::string> musicSince(const Simulator& sim, game::Mark from) {
    std::vector<std::string> out;
    for (size_t i = from; i < sim.events().size(); ++i) {
        const zv::Event& e = sim.events()[i].event;
        if (e.type != "music") continue;
        out.push_back(e.text("op") == "volume" ? zv::format("volume %.1f", e.number("value")) : e.text("op"));
    }
    return out;
}

}  // namespace

TEST(Recovery, LevelSelectAnswersAgainAfterAThumbnailWhoseExperimentCannotStart) {
    Simulator sim;
    std::vector<ExperimentEntry> rows(experiments().begin(), experiments().end());
    rows[0].createScene = [] { return static_cast<zv::Scene*>(nullptr); };
    setExperiments(rows);
    zv::Director::getInstance().replaceScene(LevelScene::createScene());
    sim.frames(1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const game::Mark before = game::mark(sim);
        sim.tap(centreOf(sim.find("thumbnail1")));
        sim.advance(3);  // the dispatch after 1 s, and the thumbnail's press to its end
        EXPECT_EQ(game::filesOf(game::cuesSince(sim, before)), std::vector<std::string>{"Button Tap.wav"})
            << "attempt " << attempt << " was heard";
        EXPECT_TRUE(sim.logged("experiment 1 (Level10) has no scene to start"));
        ASSERT_NE(sim.layerAs<LevelScene>(), nullptr);
        EXPECT_TRUE(sim.layerAs<LevelScene>()->isTouchOn()) << "attempt " << attempt;
    }
    registerGameScenes();
}

// Switched off, sent to the background and back, switched on: the music
// plays again, from the title screen's button and from the settings panel.
TEST(Recovery, SwitchingSoundOnResumesMusicPausedInTheBackground) {
    struct Place {
        const char* what;
        int experiment;
        const char* offButton;
        const char* onButton;
    };
    const Place places[] = {
        {"the title screen", 0, "musicButton", "musicButton"},
        {"the settings panel", 9, "volumeOnButton", "volumeOffButton"},
    };
    for (const Place& place : places) {
        SimulatorOptions options;
        options.experiment = place.experiment;
        // The title's bubbles drift at random and a bubble over the button
        // takes the tap: a fixed seed keeps the button clear.
        options.seed = 1;
        Simulator sim(options);
        sim.frames(1);
        if (place.experiment != 0) {
            sim.tap({300, 300});  // the detail screen starts play
            sim.tap({512, 384});  // the intro popup closes
            sim.tap(centreOf(sim.find("settingsButton")));
            sim.advance(1);
        }
        sim.tap(centreOf(sim.find(place.offButton)));
        sim.advance(1);
        ASSERT_FALSE(isMusicRunning) << place.what;
        sim.background();
        sim.advance(1);
        sim.foreground();
        sim.advance(1);
        ASSERT_TRUE(zv::AudioEngine::getInstance().isMusicPaused()) << "off: the music stays paused";
        const game::Mark on = game::mark(sim);
        sim.tap(centreOf(sim.find(place.onButton)));
        EXPECT_TRUE(isMusicRunning) << place.what;
        EXPECT_EQ(musicSince(sim, on), (std::vector<std::string>{"resume", "volume 0.7"})) << place.what;
        EXPECT_FALSE(zv::AudioEngine::getInstance().isMusicPaused()) << place.what;

        // Where the music plays, the switch starts and stops nothing.
        const game::Mark off = game::mark(sim);
        sim.advance(1);
        sim.tap(centreOf(sim.find(place.onButton == std::string("musicButton") ? "musicButton" : "volumeOnButton")));
        sim.advance(1);
        sim.tap(centreOf(sim.find(place.onButton)));
        EXPECT_EQ(musicSince(sim, off), (std::vector<std::string>{"volume 0.0", "volume 0.7"})) << place.what;
    }
}
