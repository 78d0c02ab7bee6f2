/*
 * Plays Level9 through simulated touches on a simulated clock and checks what a player would
 * notice: the step reached, where sprites stand, which are hidden and which sounds were played.
 * Each test first brings the scene to a step, then drags a shelf item or taps the bottle and moves
 * the clock on. The waits come from the delays and durations in Level9.cpp, often with 0.05 or 0.1
 * s on top so that an action has surely ended, so a change of timing there usually needs a change
 * here. One test runs from start to explanation; the others each look closely at one stage or one
 * wrong touch.
 */
#include "experiments/12_ketchup_diver/Level9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;

namespace {

// These places repeat constants that Level9.cpp keeps in its unnamed namespace, out of reach from
// here. If one is moved there, its copy must follow.
constexpr zv::Vec2 kBottle{512, 500};
constexpr zv::Vec2 kPacketDrop{512, 675};
constexpr zv::Vec2 kJug{610, 680};
constexpr zv::Vec2 kCap{512, 645};
constexpr zv::Vec2 kFloating{512, 593.12f};
// The floating place less the packet's fall of 190: 593.12 - 190 = 403.12.
constexpr zv::Vec2 kSunk{512, 403.12f};

// Each is the panel item's starting x of -200 plus its slide: 1040 gives 840, 790 gives 590, 550
// gives 350 and 330 gives 130. The y stays as it was.
constexpr zv::Vec2 kBottleHome{840, 190};
constexpr zv::Vec2 kPacketHome{590, 190};
constexpr zv::Vec2 kJugHome{350, 220};
constexpr zv::Vec2 kCapHome{130, 180};

// The same four nodes that showBottleLayers switches together; a layer added there belongs here
// too.
const char* const kBottleLayers[] = {"bottleTop", "bottleBack", "bottleCap", "bottleWater"};

class Level9Test : public ExperimentTest<Level9, 12> {
protected:
    // A tap on the bottle, timed from this moment.
    void tapBottle() { touchAt(kBottle); }
    // The look that release() leaves: the four layers visible again and the squeezed bottle
    // collapsed. It holds after the second and the fourth tap.
    void expectReleased() {
        for (const char* layer : kBottleLayers) EXPECT_TRUE(node(layer)->isVisible()) << layer;
        EXPECT_TRUE(hidden("squeezedBottle"));
    }
};

TEST_F(Level9Test, PlaysEveryStepWithItsSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 12);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_12.png");
    startPlay();
    // All four slides end together, since delay and duration add up to 4 s for each: 0 + 4, 1 + 3,
    // 2 + 2 and 3 + 1.
    sim.advance(4);
    game::expectNear(designPosition("bottlePanel"), kBottleHome);
    game::expectNear(designPosition("packetPanel"), kPacketHome);
    game::expectNear(designPosition("jugPanel"), kJugHome);
    game::expectNear(designPosition("capPanel"), kCapHome);

    game::Mark t = game::mark(sim);
    // The last argument is the time to let pass after the drop, here the step's own pause, after
    // which the next item can be taken.
    place("bottlePanel", kBottle, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_FALSE(hidden("bottleTop"));
    EXPECT_FALSE(hidden("bottleBack"));
    place("packetPanel", kPacketDrop, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 2);
    // The fall starts 0.5 s after the drop and takes 1 s, so it has just ended when the 1.5 s
    // pause is over.
    game::expectNear(designPosition("sunkenPacket"), kSunk);
    // The packet's step names its own success cue, so its drop plays the put-down sound where the
    // bottle's plays the chime.
    EXPECT_EQ(filesOf(cuesSince(sim, t)),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "put_bottle_SFX.mp3"}));

    t = game::mark(sim);
    place("jugPanel", kJug, 8);
    EXPECT_EQ(level()->getStepIndex(), 3);
    const std::vector<game::Cue> pour = cuesSince(sim, t);
    ASSERT_EQ(filesOf(pour), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "wtrSFx.mp3"}));
    // The chime is played by pourWater itself, as the jug's step has no success cue. The water
    // sound is scheduled in the same call, hence exactly 2.3 s between them.
    EXPECT_NEAR(pour[2].t - pour[1].t, 2.3, 1e-6);
    EXPECT_EQ(node("bottleWater")->describeTexture(), "jug_water_ani_7.png");
    game::expectNear(designPosition("sunkenPacket"), kFloating);

    t = game::mark(sim);
    // The step's pause is only 1.5 s, but closeBottle brings the hint marker after 3 s plus 0.1 s,
    // and the taps below need it on the bottle.
    place("capPanel", kCap, 3.1);
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_FALSE(hidden("bottleCap"));
    game::expectNear(designPosition("bottleCap"), kCap);
    game::expectNear(designPosition("hintMarker"), kBottle);

    for (int press = 0; press < 4; ++press) {
        tapBottle();
        EXPECT_EQ(level()->getStepIndex(), 5 + press);
        // Between taps the marker needs 2 s plus 0.1 s to return. After the last tap no time
        // passes, so the next check sees what complete() did at once.
        sim.advance(press < 3 ? 2.1 : 0);
    }
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    sim.advance(8.1);
    ASSERT_TRUE(directorPaused());
    const std::vector<game::Cue> presses = cuesSince(sim, t);
    // The cap's drop, four taps on the bottle (the last with the panel's
    // fold-out), and the explanation popup 8 s after the last tap.
    ASSERT_EQ(filesOf(presses),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "Button Tap.wav",
                                        "Button Tap.wav", "Button Tap.wav", "Button Tap.wav", "Button Tap.wav"}));
    // Entries 2 to 5 are the four taps, 6 is the panel folding out and 7 the popup. The last tap
    // comes before the fold-out because pressBottle clicks first and calls complete() last.
    EXPECT_NEAR(presses[7].t - presses[5].t, 8.0, 1e-6);
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(12)->explanationText);

    sim.tap({512, 384});
    EXPECT_EQ(sim.find("explanationLabel"), nullptr);
    expectReleased();
    game::expectNear(designPosition("sunkenPacket"), kFloating);
    // After the last step no touch changes anything.
    t = game::mark(sim);
    // The step is now 8, beyond the last press at 7 and beyond the four carries at 0 to 3, so
    // touchBegan finds nothing to do.
    tapBottle();
    sim.drag(layerPoint(kBottle), {100, 650});
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), 8);
}

// Presses 0 and 2 come at steps 4 and 6 and squeeze; presses 1 and 3 come at steps 5 and 7 and
// release.
TEST_F(Level9Test, TheFourTapsSqueezeReleaseSqueezeAndRelease) {
    playScriptTo(4);
    for (int press = 0; press < 4; ++press) {
        tapBottle();
        const bool squeezed = press % 2 == 0;
        EXPECT_EQ(hidden("squeezedBottle"), !squeezed) << press;
        for (const char* layer : kBottleLayers) EXPECT_EQ(node(layer)->isVisible(), !squeezed) << layer;
        // Squeezing uses setVisible, which leaves the layers' scale and opacity alone, so release
        // can bring them back by the same call.
        EXPECT_FALSE(hidden("bottleTop")) << "the layers are hidden, not collapsed";
        EXPECT_TRUE(game::parked(node("hintMarker")));
        sim.advance(0.5);
        // movePacket waits 0.5 s before moving, so the packet is still where the previous press
        // left it; the 1 s move ends at 1.5 s.
        game::expectNear(designPosition("sunkenPacket"), squeezed ? kFloating : kSunk);
        sim.advance(1);
        game::expectNear(designPosition("sunkenPacket"), squeezed ? kSunk : kFloating);
        if (press == 3) break;
        EXPECT_TRUE(game::parked(node("hintMarker"))) << "back on the bottle only after 2.1 s";
        // 0.5 + 1 + 0.6 makes the 2.1 s after which the marker is back and the next tap counts.
        sim.advance(0.6);
        game::expectNear(designPosition("hintMarker"), kBottle);
    }
    EXPECT_TRUE(game::parked(node("hintMarker"))) << "the last tap leaves it parked";
    expectReleased();
}

TEST_F(Level9Test, TappingTheBottleWhileTheHintMarkerIsParkedDoesNothing) {
    playScriptTo(3);
    place("capPanel", kCap, 1.5);  // touch is back; the hint marker comes at 3.1 s
    const game::Mark t = game::mark(sim);
    tapBottle();
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), 4);
    // 1.5 + 1.6 = 3.1 s after the cap's drop, when the marker has reached the bottle.
    sim.advance(1.6);
    tapBottle();
    EXPECT_EQ(level()->getStepIndex(), 5);
}

TEST_F(Level9Test, TheJugPoursIntoTheBottleAndLeaves) {
    playScriptTo(2);
    sim.down(at("jugPanel"));
    EXPECT_FALSE(node("jugPanel")->isVisible());
    // There is no release: the drop is accepted during the move, as soon as the carried jug
    // reaches its target.
    sim.move(layerPoint(kJug));
    ASSERT_EQ(level()->getStepIndex(), 3);
    game::expectNear(designPosition("successBurst"), kJug);
    game::expectNear(designPosition("jug"), kJug);
    EXPECT_EQ(node("jug")->getLocalZOrder(), 0);
    // The water's fade runs from 2 to 2.3 s, but its scale is set only after that, so at 2.25 s it
    // still counts as hidden. At 2.35 s it shows its first frame, while the packet waits until 2.8
    // s to rise.
    sim.advance(2.25);
    EXPECT_TRUE(hidden("bottleWater"));
    sim.advance(0.1);
    EXPECT_FALSE(hidden("bottleWater"));
    EXPECT_EQ(node("bottleWater")->describeTexture(), "jug_water_ani_1.png");
    game::expectNear(designPosition("sunkenPacket"), kSunk);
    // At 0.5 s a frame, the water's seventh frame starts at 2.3 + 3 = 5.3 s and the jug's tenth
    // and last at 0.5 + 4.5 = 5 s.
    sim.advance(3.0);  // 5.35 s
    EXPECT_EQ(node("bottleWater")->describeTexture(), "jug_water_ani_7.png");
    EXPECT_EQ(node("jug")->describeTexture(), "9_jug_use_7.png");
    // Three things end at 5.8 s: the jug's exit (0.5 + 5 + 0.3), the packet's rise (2.8 + 3) and
    // the water's animation (2.3 + 3.5). Touch stays off until the step's 8 s pause is over.
    sim.advance(0.5);  // 5.85 s
    game::expectNear(designPosition("jug"), {kJug.x, kJug.y + 600});
    game::expectNear(designPosition("sunkenPacket"), kFloating);
    EXPECT_FALSE(level()->isTouchOn());
    sim.advance(2.2);
    EXPECT_TRUE(level()->isTouchOn());
    EXPECT_GT(node("capPanel")->getNumberOfRunningActions(), 0u) << "the cap pulses";
}

TEST_F(Level9Test, TheBottleStaysCollapsedWhereItWasLetGo) {
    startPlay();
    sim.advance(4);
    sim.down(at("bottlePanel"));
    // The point is 6 and 5 units off the target and is still accepted. Being off the exact place
    // is what shows that the item stays there and is not moved to kBottle.
    sim.move(layerPoint({518, 505}));
    ASSERT_EQ(level()->getStepIndex(), 1);
    EXPECT_TRUE(hidden("bottlePanel"));
    game::expectNear(designPosition("bottlePanel"), {518, 505});
}

TEST_F(Level9Test, ADragAtTheJugsStepThatDidNotPickItShowsNothingAndCannotDrop) {
    playScriptTo(2);
    const game::Mark t = game::mark(sim);
    // The drag starts away from the jug on the shelf but ends on its target, so only the missing
    // pick can keep the step from completing.
    sim.drag({100, 650}, layerPoint(kJug));
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_TRUE(hidden("jug"));
    EXPECT_TRUE(game::parked(node("hintMarker")));
}

TEST_F(Level9Test, AnItemTakenWhileStillSlidingInGoesBackToItsShelfPlace) {
    startPlay();
    sim.advance(1);
    // After this the packet is about 1 s into its 3 s slide, having waited 1 s first. At an even
    // pace that is x = -200 + 790 / 3, about 63.
    place("bottlePanel", kBottle, 1);  // picked half-way along its slide
    const zv::Vec2 halfway = designPosition("packetPanel");
    ASSERT_LT(halfway.x, kPacketHome.x - 100) << "the packet still slides in";
    ASSERT_GT(at("packetPanel").x, 50) << "and can be seen";
    sim.down(at("packetPanel"));
    EXPECT_EQ(node("packetPanel")->getNumberOfRunningActions(), 0u) << "its slide stopped";
    // The finger is lifted where the packet was taken, far from its target, so this is a wrong
    // drop. The item must return to the end of its slide, not to the point where the slide was
    // stopped.
    sim.up(at("ketchupPacket"));
    EXPECT_TRUE(node("packetPanel")->isVisible());
    game::expectNear(designPosition("packetPanel"), kPacketHome);
    EXPECT_GT(node("packetPanel")->getNumberOfRunningActions(), 0u) << "pulsing";
}

}  // namespace
