// Keyboard and switch play over the real screens: the finger cursor's Tab
// finds what each screen wants touched, Space touches it.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/input/FingerCursor.h"
#include "engine/scene/ScrollView.h"
#include "menus/LevelScene.h"
#include "menus/MainScreen.h"
#include "tests/game/GameFixture.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ReplayScript.h"

using game::centreOf;

class KeyboardPlayTest : public ::testing::Test {
protected:
    KeyboardPlayTest() { sim.frames(1); }

    static zv::FingerCursor& cursor() { return zv::Director::getInstance().getFingerCursor(); }
    zv::Node* node(const std::string& name) const {
        zv::Node* n = sim.find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    void expectOn(const std::string& name) const {
        const zv::Vec2 middle = centreOf(node(name));
        EXPECT_NEAR(cursor().getPosition().x, middle.x, 0.5f) << name;
        EXPECT_NEAR(cursor().getPosition().y, middle.y, 0.5f) << name;
    }
    void shiftTab() {
        sim.keyDown(zv::KeyCode::Shift);
        sim.key(zv::KeyCode::Tab);
        sim.keyUp(zv::KeyCode::Shift);
    }

    Simulator sim;
};

TEST_F(KeyboardPlayTest, FromTheTitleThroughLevelSelectToAnExperimentWithTabAndSpace) {
    sim.key(zv::KeyCode::Tab);
    expectOn("playButton");
    sim.key(zv::KeyCode::Space);
    sim.advance(4.2);  // the safety notice, then the fade
    ASSERT_NE(sim.layerAs<LevelScene>(), nullptr);

    sim.key(zv::KeyCode::Tab);
    expectOn("thumbnail1");
    shiftTab();
    expectOn("rightArrow");
    sim.key(zv::KeyCode::Space);
    sim.advance(1.5);
    auto* row = dynamic_cast<zv::ScrollView*>(node("scrollView"));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isMoving());
    sim.key(zv::KeyCode::Tab);
    expectOn("thumbnail2");
    EXPECT_NEAR(cursor().getPosition().x, 512, 0.5f) << "the row rests with it in the middle";
    sim.key(zv::KeyCode::Space);
    EXPECT_EQ(whichLevel, 2);
    sim.advance(1.05);
    EXPECT_EQ(sim.layerAs<LevelScene>(), nullptr) << "the experiment started";
    EXPECT_NE(sim.find("detailScreen"), nullptr);
}

TEST_F(KeyboardPlayTest, TheExitDialogKeepsTabToItsOwnButtons) {
    sim.key(zv::KeyCode::Escape);
    sim.advance(0.4);  // slid in
    ASSERT_NE(sim.find("exitDialog"), nullptr);
    const std::vector<zv::Vec2> targets = cursor().touchTargets();
    ASSERT_EQ(targets.size(), 2u) << "only yes and no, not the title screen's buttons under it";
    sim.key(zv::KeyCode::Tab);
    sim.key(zv::KeyCode::Tab);
    expectOn("yesButton");
    sim.key(zv::KeyCode::Tab);
    expectOn("noButton");
    sim.key(zv::KeyCode::Space);
    sim.advance(0.4);
    EXPECT_EQ(sim.find("exitDialog"), nullptr) << "no closes it";
    EXPECT_EQ(cursor().touchTargets().size(), 3u) << "the title screen's buttons again";
}

// The script's key commands: a key held for seconds, and a press and a
// release each on its own.
TEST_F(KeyboardPlayTest, ScriptsHoldKeysAndPressAndReleaseThemApart) {
    const ParsedScript script =
        parseReplayScript("key right 0.5\nkeydown space\nwait 0.6\nkeyup space\nkeydown space\nkeyup space\n");
    ASSERT_TRUE(script.ok()) << script.error;
    sim.key(zv::KeyCode::Up);  // shows the finger, in the middle
    const zv::Vec2 start = cursor().getPosition();
    ASSERT_EQ(runReplayCommand(sim, script.commands[0]), "");
    // Half a second held: speeding up from the slow speed, 30 frames.
    float travelled = 0;
    for (int i = 1; i <= 30; ++i)
        travelled += (zv::FingerCursor::kSlowSpeed +
                      (zv::FingerCursor::kFastSpeed - zv::FingerCursor::kSlowSpeed) * static_cast<float>(i) / 60) /
                     60;
    EXPECT_NEAR(cursor().getPosition().x - start.x, travelled, 0.05f);
    for (size_t i = 1; i < 4; ++i) ASSERT_EQ(runReplayCommand(sim, script.commands[i]), "");
    EXPECT_TRUE(cursor().isHolding()) << "held for 0.6 s, it grabbed";
    for (size_t i = 4; i < 6; ++i) ASSERT_EQ(runReplayCommand(sim, script.commands[i]), "");
    EXPECT_FALSE(cursor().isFingerDown());
}

// The grown-ups' gate answers the keyboard too: Tab keeps to its two
// buttons, and Space held three seconds on the hold button shares.
TEST_F(KeyboardPlayTest, TheShareGateOpensWithAThreeSecondHoldOfSpace) {
    sim.tap(game::onScreen(node("shareButton")));
    sim.frames(1);
    ASSERT_NE(sim.find("shareGateCard"), nullptr);
    EXPECT_EQ(cursor().touchTargets().size(), 2u) << "the hold button and the cross";
    sim.key(zv::KeyCode::Tab);  // shows the finger, on the nearest: the hold button
    expectOn("shareGateHold");
    const size_t before = sim.eventsOfType("host").size();
    sim.keyDown(zv::KeyCode::Space);
    sim.advance(2.9);
    EXPECT_EQ(sim.eventsOfType("host").size(), before);
    sim.advance(0.2);
    sim.keyUp(zv::KeyCode::Space);
    ASSERT_EQ(sim.eventsOfType("host").size(), before + 1);
    EXPECT_EQ(sim.eventsOfType("host").back().event.text("method"), "ShareControl");
}
