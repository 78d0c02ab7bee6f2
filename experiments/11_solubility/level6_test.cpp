/*
 * Plays the solubility experiment on a simulated clock and checks its two rounds: three glasses
 * carried to their places, then three spoons tipped into them. The set index runs 0 to 2 in each
 * round while the step index tells the rounds apart, so many checks read both. Helpers at the top
 * give the expected places, and placeGlasses and pourSpoon bring a test to the second round or
 * through one spoon. Waits follow the delays in Level6.cpp and add up from the last drop, so a
 * changed delay there has to be carried over here.
 */
#include "experiments/11_solubility/Level6.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;

namespace {

// The glasses stand at x 240, 520 and 800; a spoon is tipped in from above its glass.
zv::Vec2 glassPlace(int set) { return {240.0f + 280.0f * static_cast<float>(set), 400}; }
// Straight above the glass, 200 higher than its centre; the drop is accepted here, and the dip
// starts from here.
zv::Vec2 spoonTarget(int set) { return {glassPlace(set).x, 600}; }
// The rows on the shelf: glasses above, plates below with their spoons a little to the left.
constexpr float kShelfX[] = {250, 550, 830};
// Start plus slide: -200 + 450, 750 and 1030 give 250, 550 and 830.
zv::Vec2 glassHome(int set) { return {kShelfX[set], 220}; }
zv::Vec2 plateHome(int set) { return {kShelfX[set], 190}; }
// The spoons slide as far as the plates but start at -230 instead of -200, hence 30 further left:
// -230 + 450 = 220 for set 0.
zv::Vec2 spoonHome(int set) { return {kShelfX[set] - 30, 190}; }

// Builds a node name, such as glassPanel1 from "glassPanel%d" and 1.
std::string named(const char* format, int set) { return numbered(format, set); }

class Level6Test : public ExperimentTest<Level6, 11> {
protected:
    // From the detail screen until the three glasses stand, and the plates
    // and spoons are on the shelf.
    void placeGlasses() {
        startPlay();
        // Glass i waits 4 - i seconds and moves for 2 + i, so the three arrive together at 6 s.
        sim.advance(6);
        for (int set = 0; set < 3; ++set) place(named("glassPanel%d", set), glassPlace(set), 1);
        // Plates and spoons need 2 - i seconds of delay and 2 + i of sliding, 4 s from the last
        // glass's drop; place has already waited one of them.
        sim.advance(4);
    }
    // Grabs the plate, since its box is the pick area for the spoon. The 3 s equal the carry's
    // pause, so touches are on again afterwards.
    void pourSpoon(int set) { place(named("platePanel%d", set), spoonTarget(set), 3); }
    // Returned as unsigned, which is why the expected values are written 0u and 200u.
    unsigned opacityOf(const std::string& name) const { return node(name)->getOpacity(); }
};

// Runs both rounds to the explanation, checking at each item the set index, the step index, the
// sounds and what is shown.
TEST_F(Level6Test, PlaysThreeGlassesThenThreeSpoonsWithTheirSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 11);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_11.png");
    startPlay();
    sim.advance(6);
    for (int set = 0; set < 3; ++set) game::expectNear(designPosition(named("glassPanel%d", set)), glassHome(set));

    game::Mark t = game::mark(sim);
    for (int set = 0; set < 3; ++set) {
        EXPECT_EQ(level()->getSetIndex(), set);
        place(named("glassPanel%d", set), glassPlace(set), 1);
        for (const char* layer : {"glassBack%d", "glassWater%d", "glassFront%d"})
            EXPECT_FALSE(hidden(named(layer, set))) << named(layer, set);
        EXPECT_TRUE(hidden(named("glassPanel%d", set))) << "collapsed where it was let go";
        // Each glass resets the step to -1 so that the next can be picked; only the third leads on
        // to 1, the spoons.
        EXPECT_EQ(level()->getStepIndex(), set < 2 ? -1 : 1);
    }
    EXPECT_EQ(level()->getSetIndex(), 0) << "counting the spoons from 0 again";
    EXPECT_EQ(filesOf(cuesSince(sim, t)),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "Correct_tap.wav",
                                        "Button Tap.wav", "Correct_tap.wav"}));

    sim.advance(4);
    for (int set = 0; set < 3; ++set) {
        game::expectNear(designPosition(named("platePanel%d", set)), plateHome(set));
        game::expectNear(designPosition(named("spoonPanel%d", set)), spoonHome(set));
    }
    for (int set = 0; set < 3; ++set) {
        t = game::mark(sim);
        pourSpoon(set);
        const std::vector<game::Cue> cues = cuesSince(sim, t);
        // The last spoon also folds the settings panel out, with its click.
        std::vector<std::string> expected = {"Button Tap.wav", "put_bottle_SFX.mp3"};
        // complete() runs at the drop, while the pouring sound is scheduled 1.3 s later, so the
        // panel's click comes before it.
        if (set == 2) expected.emplace_back("Button Tap.wav");
        expected.emplace_back("spring_alcohol_SFX.mp3");
        ASSERT_EQ(filesOf(cues), expected);
        EXPECT_NEAR(cues.back().t - cues[1].t, 1.3, 1e-6);
        // The index goes up at the drop, so it reads 3, past the last set, once the third spoon is
        // in.
        EXPECT_EQ(level()->getSetIndex(), set + 1);
        EXPECT_EQ(level()->getStepIndex(), set < 2 ? 1 : 2);
    }

    // The finale ran from the last spoon's drop, 3 s ago.
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    t = game::mark(sim);
    // With the 3 s already waited this makes 8.1 s from the last drop, just past the 8 s at which
    // the explanation comes.
    sim.advance(5.1);
    ASSERT_TRUE(directorPaused());
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"})) << "the popup's click";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(11)->explanationText);
}

TEST_F(Level6Test, TheExplanationComesEightSecondsAfterTheLastSpoon) {
    placeGlasses();
    pourSpoon(0);
    pourSpoon(1);
    const game::Mark t = game::mark(sim);
    sim.down(at("platePanel2"));
    // Reaching the target completes the drop without a release.
    sim.move(layerPoint(spoonTarget(2)));
    EXPECT_EQ(level()->getStepIndex(), 2);
    sim.advance(8.1);
    const std::vector<game::Cue> cues = cuesSince(sim, t);
    ASSERT_EQ(filesOf(cues), (std::vector<std::string>{"Button Tap.wav", "put_bottle_SFX.mp3", "Button Tap.wav",
                                                       "spring_alcohol_SFX.mp3", "Button Tap.wav"}));
    // Cue 1 is the spoon's drop and cue 4 the explanation's click; the panel's click and the pour
    // lie between them.
    EXPECT_NEAR(cues[4].t - cues[1].t, 8.0, 1e-6);
    EXPECT_NE(sim.find("explanationLabel"), nullptr);
}

// Follows spoon 0 from the pick through its chain of moves. At the pick spoonPanel gives way to
// loadedSpoon, the sprite that is dragged and later tipped.
TEST_F(Level6Test, ASpoonDipsItsLoadIntoItsGlassTurnsEmptyAndFliesAway) {
    placeGlasses();
    sim.down(at("platePanel0"));
    EXPECT_FALSE(node("spoonPanel0")->isVisible());
    EXPECT_FALSE(hidden("loadedSpoon0"));
    sim.move(layerPoint(spoonTarget(0)));
    // The burst shows above the glass, where the hint marker stood.
    game::expectNear(designPosition("successBurst"), spoonTarget(0));
    // The glass front has order 3, so at 0 the spoon is seen inside the glass.
    EXPECT_EQ(node("loadedSpoon0")->getLocalZOrder(), 0) << "behind the glass front";
    EXPECT_TRUE(hidden("spoonPanel0"));
    EXPECT_TRUE(game::parked(node("spoonPanel0")));

    sim.advance(0.3);
    // From {240, 600} the dip goes 30 right and 200 down, while the spoon turns to -60.
    game::expectNear(designPosition("loadedSpoon0"), {270, 400});
    EXPECT_FLOAT_EQ(node("loadedSpoon0")->getRotation(), -60);
    // Now 1.2 s after the drop: the second turn came at 1.1 s, the empty texture is due at 1.3 s,
    // and the substance has been growing since 1 s.
    sim.advance(0.9);
    EXPECT_EQ(node("loadedSpoon0")->describeTexture(), "0_spoonMove.png");
    EXPECT_FLOAT_EQ(node("loadedSpoon0")->getRotation(), -70);
    EXPECT_GT(node("substance0")->getScaleX(), 0) << "growing in the water";
    EXPECT_LT(node("substance0")->getScaleX(), scaleX);
    sim.advance(0.1);
    EXPECT_EQ(node("loadedSpoon0")->describeTexture(), "spoon_empty.png");
    // 1.5 s after the drop: 1 s of delay and 0.5 s of growing are over.
    sim.advance(0.2);
    EXPECT_FLOAT_EQ(node("substance0")->getScaleX(), scaleX);
    sim.advance(1.7);
    // The chain ends at 3.2 s. Its moves after the dip are +50, -40, +50 and +1000, so y = 400 +
    // 1060 = 1460.
    game::expectNear(designPosition("loadedSpoon0"), {270, 1460});
}

// A dissolving substance waits 1 s, grows for 0.5 s and fades for 10 s, so it is gone 11.5 s after
// the drop. Sand gets no fade.
TEST_F(Level6Test, SugarAndSaltFadeAwayInTenSecondsAndOnlyTheSandStays) {
    placeGlasses();
    pourSpoon(0);  // and its 3 s pause
    // 3 + 8.4 = 11.4 s, a tenth of a second before the fade ends.
    sim.advance(8.4);
    EXPECT_GT(opacityOf("substance0"), 0u);
    sim.advance(0.1);  // 11.5 s after the drop
    EXPECT_EQ(opacityOf("substance0"), 0u);
    pourSpoon(1);
    // 3 + 3.5 = 6.5 s, which is 5 s into the fade. The substance starts at opacity 200, so half is
    // 100.
    sim.advance(3.5);  // halfway through its fade
    EXPECT_NEAR(opacityOf("substance1"), 100, 1);
    sim.advance(5);
    EXPECT_EQ(opacityOf("substance1"), 0u);
    pourSpoon(2);
    sim.advance(5.1);
    ASSERT_NE(sim.find("explanationLabel"), nullptr);
    // The director is paused while the explanation is up; it has to be closed for the 10 s below
    // to pass in the scene.
    sim.tap({512, 384});  // closes the explanation
    sim.advance(10);
    EXPECT_EQ(opacityOf("substance2"), 200u);
    EXPECT_FLOAT_EQ(node("substance2")->getScaleX(), scaleX);
}

// With the set index at 3, the carry arrays have no entry for it. The touch handlers test the step
// index first, and 2 matches none of their rules, so they never index with it.
TEST_F(Level6Test, OnceTheLastSpoonIsInNoTouchOnAnyGlassOrPlateDoesAnything) {
    placeGlasses();
    for (int set = 0; set < 3; ++set) pourSpoon(set);
    ASSERT_EQ(level()->getSetIndex(), 3);
    // Makes sure the silence below comes from the step index and not from a touch lock still in
    // force.
    ASSERT_TRUE(level()->isTouchOn());
    const game::Mark t = game::mark(sim);
    for (int set = 0; set < 3; ++set) {
        sim.drag(at(named("platePanel%d", set)), layerPoint(spoonTarget(set)));
        sim.drag(layerPoint(glassPlace(set)), layerPoint({100, 650}));
    }
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_EQ(level()->getSetIndex(), 3);
}

// The handlers offer only the current set's carry for picking, so other items on the shelf do not
// react. A row starts the pulse on its first item alone, and each drop passes it to the next set.
TEST_F(Level6Test, OnlyTheCurrentSetAnswersAndItsGlassPulsesOnlyWhenItComesUp) {
    startPlay();
    sim.advance(6);
    EXPECT_GT(node("glassPanel0")->getNumberOfRunningActions(), 0u) << "the first glass pulses";
    EXPECT_EQ(node("glassPanel1")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node("glassPanel2")->getNumberOfRunningActions(), 0u);
    const game::Mark t = game::mark(sim);
    // Glass 1 lies on the shelf in full view, but the set index is 0.
    sim.drag(at("glassPanel1"), layerPoint(glassPlace(1)));
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), -1);
    place("glassPanel0", glassPlace(0), 1);
    EXPECT_GT(node("glassPanel1")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node("glassPanel2")->getNumberOfRunningActions(), 0u);

    place("glassPanel1", glassPlace(1), 1);
    place("glassPanel2", glassPlace(2), 1);
    sim.advance(4);
    for (int set = 0; set < 3; ++set)
        EXPECT_EQ(node(named("platePanel%d", set))->getNumberOfRunningActions(), 0u) << "plates never pulse";
    EXPECT_GT(node("spoonPanel0")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node("spoonPanel1")->getNumberOfRunningActions(), 0u);
    pourSpoon(0);
    // Spoon 1 began to pulse because it is the next item in spoon 0's carry.
    EXPECT_GT(node("spoonPanel1")->getNumberOfRunningActions(), 0u);
}

// The spoon's carry names the plate as its pick area, so a touch on the spoon outside the plate
// does nothing and one on the plate outside the spoon works.
TEST_F(Level6Test, OnlyThePlatesBoxPicksTheSpoon) {
    placeGlasses();
    // Left of the plate the spoon's handle end still covers the shelf.
    const zv::Vec2 spoonOnly = layerPoint({spoonHome(0).x - 105, 190});
    // These two lines check the pictures' sizes: x = 220 - 105 = 115 must lie in the spoon's box
    // and outside the plate's, or the tap would prove nothing.
    ASSERT_TRUE(node("spoonPanel0")->getBoundingBox().containsPoint(design(spoonHome(0).x - 105, 190)));
    ASSERT_FALSE(node("platePanel0")->getBoundingBox().containsPoint(design(spoonHome(0).x - 105, 190)));
    game::Mark t = game::mark(sim);
    sim.tap(spoonOnly);
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_TRUE(hidden("loadedSpoon0"));
    // The plate's right rim, beyond the spoon, picks it.
    t = game::mark(sim);
    sim.down(layerPoint({plateHome(0).x + 110, 190}));
    EXPECT_FALSE(hidden("loadedSpoon0"));
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"}));
}

// A glass picked while it slides in goes back where it was picked, unless it
// would not be seen whole there; then to its shelf place.
struct MidSlidePick {
    // Also used as the suffix of the test's name, so it must be unique and fit for an identifier.
    const char* name;
    double afterStart;  // seconds after the intro popup closed
    // A negative value means that the glass is touched where at() finds it.
    float touchX;       // on the window
    bool backWherePicked;
};
void PrintTo(const MidSlidePick& c, std::ostream* out) { *out << c.name; }

// Glass 0 slides from 4 s to 6 s. At 5.5 s it is whole on the window; at 4.3 s part of it is still
// outside, so the touch goes to x = 20, on the part already showing.
const MidSlidePick kMidSlidePicks[] = {
    {"wholeOnTheShelf", 5.5, -1, true},
    {"partlyOffTheWindow", 4.3, 20, false},
};

class Level6MidSlideTest : public Level6Test, public ::testing::WithParamInterface<MidSlidePick> {};

TEST_P(Level6MidSlideTest, AGlassPickedWhileSlidingIn) {
    const MidSlidePick& c = GetParam();
    startPlay();
    sim.advance(c.afterStart);
    // Read before the press, as the place to which the glass should return in the first case.
    const zv::Vec2 picked = designPosition("glassPanel0");
    const zv::Vec2 touch = c.touchX < 0 ? at("glassPanel0") : zv::Vec2{c.touchX, at("glassPanel0").y};
    sim.down(touch);
    ASSERT_EQ(level()->getStepIndex(), 0);
    // Holds the glass for a while; the return must still lead to the position stored at the press.
    sim.frames(10);
    sim.up(touch);
    EXPECT_EQ(level()->getStepIndex(), -1);
    game::expectNear(designPosition("glassPanel0"), c.backWherePicked ? picked : glassHome(0));
    EXPECT_GT(node("glassPanel0")->getNumberOfRunningActions(), 0u) << "pulsing";
}

INSTANTIATE_TEST_SUITE_P(Cases, Level6MidSlideTest, ::testing::ValuesIn(kMidSlidePicks),
                         [](const auto& row) { return std::string(row.param.name); });

// Unlike a glass, a spoon does not remember where it was picked: a wrong drop sends it to the home
// in its carry, even when it was caught half-way.
TEST_F(Level6Test, ASpoonPickedWhileItsPlateSlidesReturnsToItsShelfPlace) {
    startPlay();
    sim.advance(6);
    for (int set = 0; set < 3; ++set) place(named("glassPanel%d", set), glassPlace(set), 1);
    sim.advance(1.8);  // the first plate and spoon are 0.8 s into their slide
    const zv::Vec2 plate = at("platePanel0");
    sim.down(plate);
    ASSERT_FALSE(node("spoonPanel0")->isVisible());
    // The pick stops the carried item only; the plate serves as pick area and keeps its own slide.
    EXPECT_EQ(node("spoonPanel0")->getNumberOfRunningActions(), 0u) << "the spoon stopped";
    EXPECT_GT(node("platePanel0")->getNumberOfRunningActions(), 0u) << "the plate slides on";
    sim.up(plate);
    EXPECT_TRUE(node("spoonPanel0")->isVisible());
    game::expectNear(designPosition("spoonPanel0"), spoonHome(0));
    // 1 + 1.8 + 1.5 = 4.3 s after the last glass, past the 4 s at which the plate arrives.
    sim.advance(1.5);
    game::expectNear(designPosition("platePanel0"), plateHome(0));
}

// A press made during the pause must not come to life when the pause ends while the finger is
// still down.
TEST_F(Level6Test, TouchesDuringTheSpoonsPauseAreIgnored) {
    placeGlasses();
    sim.down(at("platePanel0"));
    sim.move(layerPoint(spoonTarget(0)));
    sim.advance(2);
    const game::Mark t = game::mark(sim);
    sim.down(at("platePanel1"));  // 2 s into the 3 s pause
    // 3.5 s after the drop, so touches are on again. The move and release are now heard, but no
    // spoon was picked, so they have nothing to carry or to return.
    sim.advance(1.5);
    sim.move(layerPoint(spoonTarget(1)));
    sim.up(layerPoint(spoonTarget(1)));
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_TRUE(hidden("loadedSpoon1"));
    // The 1 comes from the first spoon; the second has not been counted.
    EXPECT_EQ(level()->getSetIndex(), 1);
}

}  // namespace
