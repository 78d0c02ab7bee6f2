#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include "app/AppDelegate.h"
#include "app/Globals.h"
#include "app/SceneRegistry.h"
#include "engine/core/AssetPath.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/GameFiles.h"
#include "menus/MainScreen.h"
#include "tools/replay/Simulator.h"

namespace {

// The audio events in order, as "music:pause", "music:volume:0.7",
// "effects_volume:1.0".
std::vector<std::string> audioTrail(const Simulator& sim) {
    auto volume = [](double v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", v);
        return std::string(buf);
    };
    std::vector<std::string> out;
    for (const RecordedEvent& r : sim.events()) {
        const zv::Event& e = r.event;
        if (e.type == "music" && e.text("op") == "volume")
            out.push_back("music:volume:" + volume(e.number("value")));
        else if (e.type == "music")
            out.push_back("music:" + e.text("op"));
        else if (e.type == "effects_volume")
            out.push_back("effects_volume:" + volume(e.number("value")));
    }
    return out;
}

}  // namespace

TEST(Shell, LaunchSetsTheGlobalsTheViewAndStartsTheTitleScreenWithItsMusic) {
    Simulator sim;
    EXPECT_FLOAT_EQ(scaleX, 1.0f);
    EXPECT_FLOAT_EQ(scaleY, 1.0f);
    EXPECT_FLOAT_EQ(scaleXY, 1.0f);
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Change, 130);
    EXPECT_EQ(whichLevel, 1);
    EXPECT_TRUE(isMusicRunning);
    EXPECT_FALSE(warningPopup);

    zv::Director& director = zv::Director::getInstance();
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(director.getOpenGLView()->getDesignResolutionSize(), (zv::Size{1024, 768}));
    EXPECT_NE(sim.layerAs<MainScreen>(), nullptr);

    const zv::GLContextAttrs attrs = zv::Application::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth, attrs.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));

    // The scene is asked for first, then the launch's own music, on frame 0.
    std::vector<std::string> firstEvents;
    for (const RecordedEvent& r : sim.events()) {
        if (r.event.type == "log") continue;
        EXPECT_EQ(r.frame, 0u);
        firstEvents.push_back(r.event.type + ":" + r.event.text("class") + r.event.text("file"));
    }
    ASSERT_FALSE(firstEvents.empty());
    EXPECT_NE(std::find(firstEvents.begin(), firstEvents.end(), "scene:MainScreen"), firstEvents.end());
    // The title screen's own music is replaced at once by the launch's.
    EXPECT_LT(std::find(firstEvents.begin(), firstEvents.end(), "music:bg_sound.mp3"),
              std::find(firstEvents.begin(), firstEvents.end(), "music:bg_sound.wav"));
    EXPECT_EQ(firstEvents.back(), "music:bg_sound.wav");
    EXPECT_TRUE(std::get<bool>(*sim.eventsOfType("music").back().event.find("loop")));
}

// Each launch rains as the first of the process does: what tests ran before
// in the same process (the particle systems they made) changes nothing.
TEST(Shell, ALaunchDrawsTheSameParticlesWhateverRanBeforeIt) {
    auto rainAfter = [](int frames) {
        Simulator sim;
        sim.frames(frames);
        const auto* rain = dynamic_cast<const zv::ParticleSystem*>(sim.find("rain"));
        return rain ? rain->getParticleCount() : 0;
    };
    const size_t first = rainAfter(500);
    ASSERT_GT(first, 0u);
    EXPECT_EQ(rainAfter(500), first);
}

TEST(Shell, NativeStartCreatesTheDelegateOnce) {
    AppDelegate& first = nativeStart();
    EXPECT_EQ(&nativeStart(), &first);
    EXPECT_EQ(zv::Application::getInstance(), &first);
}

TEST(Shell, BackgroundSilencesAndFreezesAndForegroundRestoresSoundOnlyWhenSwitchedOn) {
    struct Case {
        bool soundOn;
        std::vector<std::string> trail;
    };
    const Case cases[] = {
        {true,
         {"effects_volume:0.0", "music:pause", "music:volume:0.0", "effects_volume:0.0", "effects_volume:1.0",
          "music:resume", "music:volume:1.0"}},
        {false, {"effects_volume:0.0", "music:pause", "music:volume:0.0", "effects_volume:0.0"}},
    };
    for (const Case& c : cases) {
        Simulator sim;
        isMusicRunning = c.soundOn;
        sim.clearEvents();
        const zv::Ticks before = zv::Director::getInstance().getGameTicks();
        sim.background();
        sim.advance(2);
        EXPECT_EQ(zv::Director::getInstance().getGameTicks(), before) << "nothing advances in the background";
        sim.foreground();
        sim.advance(1);
        EXPECT_GT(zv::Director::getInstance().getGameTicks(), before);
        EXPECT_EQ(audioTrail(sim), c.trail) << "sound on: " << c.soundOn;
    }
}

TEST(Shell, AnyWindowShapeShowsTheWholeDesignSpace) {
    for (zv::Size window : {zv::Size{1024, 768}, zv::Size{2400, 1080}, zv::Size{800, 1280}}) {
        SimulatorOptions options;
        options.window = window;
        Simulator sim(options);
        EXPECT_FLOAT_EQ(scaleX, 1.0f);
        EXPECT_EQ(I5_Change, 130);
        std::vector<zv::Vec2> seen;
        auto* listener = zv::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](zv::Touch* t) {
            seen.push_back(t->getLocation());
            return true;
        };
        zv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                sim.runningLayer());
        // The corners of the design space are the corners of the window.
        EXPECT_FLOAT_EQ(sim.designToView({1024, 0}).x, window.width);
        EXPECT_FLOAT_EQ(sim.designToView({1024, 0}).y, window.height);
        sim.tap({1000, 20});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NEAR(seen[0].x, 1000, 1e-3);
        EXPECT_NEAR(seen[0].y, 20, 1e-3);
    }
}

// Every screen built so far: the title screen, level select and each
// experiment of the catalogue whose scene is registered.
struct SmokeRun {
    std::string name;
    int experiment;  // 0 for a menu screen
};

class EveryScreen : public ::testing::TestWithParam<SmokeRun> {};

// Run for a few hundred frames (played where it waits for a tap), a screen
// loads all its files without a complaint in the log, and every sound it
// plays is in the asset folder.
TEST_P(EveryScreen, RunsAFewHundredFramesWithoutAComplaint) {
    const SmokeRun run = GetParam();
    Simulator sim;
    zv::Scene* scene = nullptr;
    if (run.experiment == 0) {
        scene = run.name == "TitleScreen" ? scenes::titleScreen() : scenes::levelSelect();
    } else {
        ASSERT_TRUE(experimentEntry(run.experiment)->createScene) << "every catalogue row has its scene";
        scene = experimentEntry(run.experiment)->createScene();
    }
    ASSERT_NE(scene, nullptr);
    if (run.experiment != 0) {
        EXPECT_EQ(scene->contentClassName(), experimentEntry(run.experiment)->sceneClass);
    }
    sim.clearEvents();
    zv::Director::getInstance().replaceScene(scene);
    sim.advance(2);
    sim.tap({512, 384});  // a detail screen starts play; elsewhere a tap in the middle
    sim.tap({512, 384});  // an intro popup closes
    sim.key(zv::KeyCode::A);
    sim.advance(5);
    if (auto* title = sim.layerAs<MainScreen>()) title->onKeyReleased(zv::KeyCode::Back);  // the exit dialog
    sim.advance(1);
    for (const RecordedEvent& r : sim.eventsOfType("log"))
        EXPECT_NE(r.event.text("level"), "warning") << r.event.text("text");
    for (const RecordedEvent& r : sim.events()) {
        if (r.event.type != "effect" && !(r.event.type == "music" && r.event.text("op") == "play")) continue;
        const std::string path = zv::resolveAssetPath(defaultAssetRoot(), r.event.text("file"));
        EXPECT_TRUE(!path.empty() && std::filesystem::exists(path)) << "no sound file " << r.event.text("file");
    }
}

std::vector<SmokeRun> everyScreen() {
    std::vector<SmokeRun> runs = {{"TitleScreen", 0}, {"LevelSelect", 0}};
    for (int number = 1; experimentEntry(number); ++number)
        runs.push_back({"Experiment" + std::to_string(number), number});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Shell, EveryScreen, ::testing::ValuesIn(everyScreen()),
                         [](const ::testing::TestParamInfo<SmokeRun>& run) { return run.param.name; });

TEST(Shell, EveryRowOfTheCatalogueBuildsItsOwnSceneUnderItsNumber) {
    Simulator sim;
    ASSERT_GT(experimentCount(), 0);
    EXPECT_EQ(experimentEntry(0), nullptr);
    EXPECT_EQ(experimentEntry(experimentCount() + 1), nullptr);
    std::set<std::string> names;
    for (const ExperimentEntry& entry : experiments()) {
        EXPECT_EQ(experimentEntry(entry.number), &entry) << "rows are numbered 1, 2, ... in order";
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " names one experiment";
        ASSERT_NE(entry.createScene, nullptr) << entry.number;
        zv::Scene* first = entry.createScene();
        ASSERT_NE(first, nullptr) << entry.number;
        EXPECT_NE(entry.createScene(), first) << "a new scene each time";
        EXPECT_EQ(first->contentClassName(), entry.sceneClass) << entry.number;
    }
}
