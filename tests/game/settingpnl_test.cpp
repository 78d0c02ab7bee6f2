#include "framework/SettingPnl.h"

#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Texture.h"
#include "menus/LevelScene.h"
#include "tests/game/TornadoFixture.h"

using game::cuesSince;
using game::filesOf;
using game::onScreen;

// The settings panel, on the tornado experiment's screen.
class SettingPanelTest : public Level4Test {
protected:
    void SetUp() override {
        startPlay();
        panel = level()->getSettingPanel();
        ASSERT_NE(panel, nullptr);
    }
    zv::Vec2 button(const std::string& name) const { return onScreen(node(name)); }
    float scaleOf(const std::string& name) const { return node(name)->getScaleX(); }
    std::vector<std::string> audioOps(game::Mark since) const {
        std::vector<std::string> out;
        for (size_t i = since; i < sim.events().size(); ++i) {
            const RecordedEvent& e = sim.events()[i];
            if (e.event.type == "music")
                out.push_back("music:" + e.event.text("op") + ":" +
                              std::to_string(e.event.number("value")).substr(0, 3));
            if (e.event.type == "effects_volume")
                out.push_back("effects:" + std::to_string(e.event.number("value")).substr(0, 3));
        }
        return out;
    }

    SettingPnl* panel = nullptr;
};

TEST_F(SettingPanelTest, ColumnUnrollsTopDownAndASecondTapDuringTheFoldOnlyClicks) {
    const game::Mark t = game::mark(sim);
    sim.tap(button("settingsButton"));
    sim.advance(0.1);
    sim.tap(button("settingsButton"));  // 0.15 s into the fold
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav"}));
    sim.advance(0.6);
    EXPECT_TRUE(panel->isOpen());
    for (const char* shown : {"menuButton", "volumeOnButton", "reloadButton", "shareButton"})
        EXPECT_FLOAT_EQ(scaleOf(shown), scaleXY) << shown;
    EXPECT_FLOAT_EQ(scaleOf("volumeOffButton"), 0);

    sim.tap(button("settingsButton"));
    sim.advance(0.3);
    EXPECT_FLOAT_EQ(scaleOf("reloadButton"), 0) << "rolls up from the bottom";
    EXPECT_FLOAT_EQ(scaleOf("menuButton"), scaleXY);
    sim.advance(0.3);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FLOAT_EQ(scaleOf("menuButton"), 0);
}

TEST_F(SettingPanelTest, SoundOffIsSilentAndKeepsTheMusicGoingAndSoundOnClicksAndRestoresVolumes) {
    sim.tap(button("settingsButton"));
    sim.advance(0.7);
    game::Mark t = game::mark(sim);
    sim.tap(button("volumeOnButton"));
    EXPECT_FALSE(isMusicRunning);
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "switching sound off plays no click";
    EXPECT_EQ(audioOps(t), (std::vector<std::string>{"music:volume:0.0", "effects:0.0"}));
    EXPECT_FLOAT_EQ(scaleOf("volumeOnButton"), 0);
    EXPECT_FLOAT_EQ(scaleOf("volumeOffButton"), scaleXY);

    t = game::mark(sim);
    sim.tap(button("volumeOffButton"));
    EXPECT_TRUE(isMusicRunning);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"}));
    EXPECT_EQ(audioOps(t), (std::vector<std::string>{"music:volume:0.7", "effects:1.0"}));
    EXPECT_FLOAT_EQ(scaleOf("volumeOnButton"), scaleXY);
}

TEST_F(SettingPanelTest, WithSoundOffTheColumnShowsOnlyTheVolumeOffButton) {
    isMusicRunning = false;
    sim.tap(button("settingsButton"));
    sim.advance(0.25);
    EXPECT_FLOAT_EQ(scaleOf("volumeOffButton"), 0) << "it comes after 0.3 s";
    sim.advance(0.5);
    EXPECT_FLOAT_EQ(scaleOf("volumeOffButton"), scaleXY);
    EXPECT_FLOAT_EQ(scaleOf("volumeOnButton"), 0);
}

TEST_F(SettingPanelTest, MenuButtonFadesToLevelSelectInOneSecond) {
    sim.tap(button("settingsButton"));
    sim.advance(0.7);
    sim.tap(button("menuButton"));
    const RecordedEvent scene = sim.eventsOfType("scene").back();
    EXPECT_EQ(scene.event.text("class"), "LevelScene");
    EXPECT_EQ(scene.event.text("transition"), "fade");
    EXPECT_DOUBLE_EQ(scene.event.number("duration"), 1.0);
    sim.advance(1.1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
}

TEST_F(SettingPanelTest, PopupsStretchOnlyHorizontallyAndTheirTextBoxesFollowTheLayout) {
    panel->instructionFun();
    zv::Node* popup = node("introPopupButton");
    EXPECT_FLOAT_EQ(popup->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(popup->getScaleY(), scaleY);
    auto* intro = dynamic_cast<zv::Label*>(node("introLabel"));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getContentSize(), (zv::Size{668, 460}));
    EXPECT_FLOAT_EQ(intro->getPositionX(), 530);
    EXPECT_EQ(intro->getLocalZOrder(), 55);
    EXPECT_EQ(node("introPopupMenu")->getLocalZOrder(), 50);

    panel->endInstructionFun();
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getContentSize(), (zv::Size{668 + 1.3f * 130, 510}));
    EXPECT_FLOAT_EQ(explanation->getPositionX(), 512 - 13);
    EXPECT_FLOAT_EQ(node("explanationPopupButton")->getScaleX(), 1.3f);
}

TEST_F(SettingPanelTest, AColumnAlreadyOutStaysOutAtCompletion) {
    sim.tap(button("settingsButton"));
    sim.advance(0.7);
    ASSERT_TRUE(panel->isOpen());
    sim.advance(3);
    place("fullBottlePanel", tornado::kLowerBottle, 1);
    place("nozzlePanel", tornado::kNozzle, 1);
    place("emptyBottlePanel", tornado::kUpperBottle, 5);
    sim.tap(layerPoint({512, 478.28f}));
    sim.advance(12.2);
    sim.tap(layerPoint(tornado::kNozzle));
    sim.advance(1);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FLOAT_EQ(scaleOf("menuButton"), scaleXY);
}

// Particles draw soft images, never bare squares: stars for a correct drop,
// round dots for the finale's confetti.
TEST_F(SettingPanelTest, BurstsDrawSoftParticleImages) {
    auto* success = dynamic_cast<zv::ParticleSystem*>(node("successBurst"));
    ASSERT_NE(success, nullptr);
    ASSERT_NE(success->getTexture(), nullptr);
    EXPECT_TRUE(success->getTexture()->valid());
    EXPECT_EQ(success->describeTexture(), "particle_star.png");

    panel->endCall();
    sim.advance(3.05);
    for (const char* name : {"finaleBurst1", "finaleBurst2", "finaleBurst3"}) {
        auto* burst = dynamic_cast<zv::ParticleSystem*>(node(name));
        ASSERT_NE(burst, nullptr) << name;
        ASSERT_NE(burst->getTexture(), nullptr) << name;
        EXPECT_TRUE(burst->getTexture()->valid()) << name;
        EXPECT_EQ(burst->describeTexture(), "particle_glow.png") << name;
    }
}
