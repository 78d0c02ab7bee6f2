// Frames of steady play allocate nothing: every screen idle and drawn, and an
// item carried across the scene, which sends a touch move every frame.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/SceneRegistry.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/time/Director.h"
#include "framework/GameFiles.h"
#include "tests/game/GameFixture.h"
#include "tools/allocations/AllocationCount.h"

namespace {

// The headless backend, but drawn to: frames walk the whole tree and make
// every vertex, as in a window.
class DrawnNullPlatform : public zv::NullPlatform {
public:
    DrawnNullPlatform() : NullPlatform(defaultAssetRoot(), {1024, 768}) {}
    [[nodiscard]] bool active() const override { return true; }
};

void drawnFrames(int count) {
    for (int i = 0; i < count; ++i) zv::Director::getInstance().mainLoop();
}

// Allocations on this thread while `work` runs.
size_t allocationsIn(const std::function<void()>& work) {
    const size_t before = allocations::madeOnThisThread();
    work();
    return allocations::madeOnThisThread() - before;
}

struct Screen {
    const char* name;
    int experiment;
    // Brings the screen up from the launch; the title needs nothing.
    std::function<void(Simulator&)> open;
};

// Names the case in gtest's messages.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

}  // namespace

class SteadyFramesTest : public ::testing::TestWithParam<Screen> {
protected:
    SimulatorOptions options() {
        SimulatorOptions o;
        o.platform = &platform;
        o.experiment = GetParam().experiment;
        return o;
    }
    DrawnNullPlatform platform;
};

TEST_P(SteadyFramesTest, IdleFramesAllocateNothing) {
    Simulator sim(options());
    if (GetParam().open) GetParam().open(sim);
    // Long enough for every looping animation to have started over and the
    // rain to have filled up.
    drawnFrames(600);
    EXPECT_EQ(allocationsIn([] { drawnFrames(600); }), 0u) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfScreen, SteadyFramesTest,
                         ::testing::Values(Screen{"title", 0, nullptr},
                                           Screen{"level select", 0,
                                                  [](Simulator&) {
                                                      zv::Director::getInstance().replaceScene(scenes::levelSelect());
                                                  }},
                                           Screen{"detail screen", 9, nullptr},
                                           // Past the detail screen and the intro, the items slid in.
                                           Screen{"tornado in play", 9,
                                                  [](Simulator& sim) {
                                                      sim.tap({300, 300});
                                                      sim.tap({512, 384});
                                                      sim.advance(3);
                                                  }},
                                           Screen{"bouncing bubbles in play", 1,
                                                  [](Simulator& sim) {
                                                      sim.tap({300, 300});
                                                      sim.tap({512, 384});
                                                      sim.advance(3);
                                                  }}),
                         [](const ::testing::TestParamInfo<Screen>& param) {
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(SteadyDragTest, CarryingAnItemAllocatesNothingPerFrame) {
    DrawnNullPlatform platform;
    SimulatorOptions options;
    options.platform = &platform;
    options.experiment = 9;
    Simulator sim(options);
    sim.tap({300, 300});
    sim.tap({512, 384});
    sim.advance(3);
    zv::Node* bottle = sim.find("fullBottlePanel");
    ASSERT_NE(bottle, nullptr);
    const zv::Vec2 from = game::onScreen(bottle);
    sim.down(from);
    // The pick and the first moves start the carry's own animations.
    for (int i = 1; i <= 10; ++i) {
        drawnFrames(1);
        sim.move(from + zv::Vec2{-5.0f * static_cast<float>(i), 3.0f * static_cast<float>(i)});
    }
    const size_t made = allocationsIn([&] {
        for (int i = 11; i <= 70; ++i) {
            drawnFrames(1);
            sim.move(from + zv::Vec2{-5.0f * static_cast<float>(i), 3.0f * static_cast<float>(i)});
        }
    });
    EXPECT_EQ(made, 0u);
    sim.up(from + zv::Vec2{-350, 210});
}

TEST(ParticleMemoryTest, TheRainTakesRoomForItsDropsNotItsCapacity) {
    DrawnNullPlatform platform;
    SimulatorOptions options;
    options.platform = &platform;
    Simulator sim(options);
    auto* rain = dynamic_cast<zv::ParticleSystem*>(sim.find("rain"));
    ASSERT_NE(rain, nullptr);
    ASSERT_EQ(rain->getTotalParticles(), 131070u);
    // A fresh rain of the same capacity, alone, for its own bytes: the
    // screen's images decoded first.
    zv::Director::getInstance().getTextureCache().decodeQueued(1e9);
    const size_t before = allocations::bytesOnThisThread();
    zv::ParticleSystem* fresh = zv::ParticleSystem::createRain();
    fresh->setTotalParticles(131070);
    sim.runningLayer()->addChild(fresh);
    drawnFrames(600);
    const size_t bytes = allocations::bytesOnThisThread() - before;
    EXPECT_GT(fresh->getParticleCount(), 300u);
    // 15 floats and 4 vertices of 20 bytes a particle, and its 4 vertices
    // again in the frame held until it is shown: 220 bytes. Growing by
    // doubling, every step counted, stays within a few times the drops'
    // own, where room for the whole capacity took 18 MB.
    EXPECT_LT(bytes, 8 * 220 * fresh->getParticleCount()) << bytes << " bytes";
}
