/*
 * Plays the banknote experiment on a simulated clock and checks what a player would see and hear:
 * step index, positions, opacity, textures, the touch lock, and sounds with their times. The tests
 * share one pattern: startPlay or playScriptTo brings the scene to a step, touches or place() act
 * on it, sim.advance moves time on, and the state is read at that moment. The first test walks the
 * whole script, while others enter at one step and follow it in finer time. Waits add up within a
 * test, so changing one shifts the checks after it.
 */
#include "experiments/10_burning_money/Level7.h"

#include <gtest/gtest.h>

#include <ostream>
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

// Positions are in design coordinates, the ones designPosition reports; a touch at one of them has
// to go through layerPoint first.
constexpr zv::Vec2 kGlass{512, 500};
constexpr zv::Vec2 kBesideGlass{262, 500};
constexpr zv::Vec2 kAboveGlass{512, 680};
constexpr zv::Vec2 kPourTarget{373.87f, 550.1f};
constexpr zv::Vec2 kPouring{353.87f, 580};
// The spoon is dropped at kAboveGlass but comes to rest here, and this is also the spot to tap
// when it is to be tipped.
constexpr zv::Vec2 kSpoonOverGlass{681.26f, 690.99f};
constexpr zv::Vec2 kNoteOnTable{350, 500};
// The note's place plus {250, -30}: 350 + 250 = 600 and 500 - 30 = 470. If kNoteOnTable changes,
// this has to change with it.
constexpr zv::Vec2 kLighterBesideNote{600, 470};
// One frame at 60 a second, for stopping just before or just after the moment at which something
// switches.
constexpr double kFrame = 1.0 / 60;

// The 10 is the experiment number, which differs from the 7 in the class name; it is the number
// found in whichLevel, in detail_screen_10.png and in the catalogue entry.
class Level7Test : public ExperimentTest<Level7, 10> {
protected:
    // Counts running actions of whatever kind, so a slide would pass for a pulse as well; ask only
    // once the item has stopped travelling.
    bool pulsing(const std::string& name) const { return node(name)->getNumberOfRunningActions() > 0; }
};

// Runs the script from the first touch to the explanation, with waits long enough for each step to
// unlock the next. Marks taken on the way let the sounds be compared first as one list of files
// and then by the time between pairs of them.
TEST_F(Level7Test, PlaysEveryStepWithItsSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 10);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_10.png");
    startPlay();
    // Taken after startPlay, so sounds made on the way into play stay out of the list compared at
    // the end.
    const game::Mark t = game::mark(sim);
    // Touches are ignored for the first 5 s of play, and by then the first three items have
    // reached the shelf.
    sim.advance(5);
    game::expectNear(designPosition("glassPanel"), {840, 220});
    game::expectNear(designPosition("alcoholPanel"), {540, 245});
    game::expectNear(designPosition("spoonPanel"), {250, 170});

    place("glassPanel", kGlass, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    for (const char* part : {"glassFront", "glassBack", "glassWater"}) EXPECT_FALSE(hidden(part)) << part;
    EXPECT_TRUE(hidden("glassPanel")) << "left unseen where it was dropped";
    game::expectNear(designPosition("glassPanel"), kGlass);

    // The last argument of place is the time waited after the drop; it must outlast the step's
    // pause, or the next touch would be ignored.
    place("alcoholPanel", kBesideGlass, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 2);
    game::expectNear(designPosition("alcoholBottle"), kBesideGlass);
    EXPECT_EQ(node("alcoholBottle")->getLocalZOrder(), 0);
    EXPECT_TRUE(game::parked(node("alcoholPanel")));

    place("spoonPanel", kAboveGlass, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 3);
    game::expectNear(designPosition("spoon"), kSpoonOverGlass);
    EXPECT_TRUE(game::parked(node("spoonPanel")));
    // The bottle is used twice: carried from the shelf as alcoholPanel at step 1, then as the
    // standing alcoholBottle at step 3.
    EXPECT_TRUE(pulsing("alcoholBottle")) << "the bottle is asked for again";

    const game::Mark pour = game::mark(sim);
    place("alcoholBottle", kPourTarget, 5);
    EXPECT_EQ(level()->getStepIndex(), 4);
    game::expectNear(designPosition("hintMarker"), kSpoonOverGlass);

    // Step 4 asks for a tap on the spoon, not a carry, so the index moves on at once.
    sim.tap(layerPoint(kSpoonOverGlass));
    EXPECT_EQ(level()->getStepIndex(), 5);
    // Touches come back 8 s after the tap, when the second set of items is on the shelf.
    sim.advance(8);
    place("banknotePanel", kAboveGlass, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 6);
    place("tongsPanel", kAboveGlass, 2);
    EXPECT_EQ(level()->getStepIndex(), 7);
    place("lighterPanel", kLighterBesideNote, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 8);
    EXPECT_EQ(node("lighter")->getLocalZOrder(), 1);

    sim.tap(layerPoint(kLighterBesideNote));
    EXPECT_EQ(level()->getStepIndex(), 9);
    EXPECT_FALSE(level()->getSettingPanel()->isOpen()) << "one light is not enough";
    // Long enough for touches to be on again (3 s after the light) and for the hint marker to have
    // returned to the lighter.
    sim.advance(4.2);
    const game::Mark lastTap = game::mark(sim);
    sim.tap(layerPoint(kLighterBesideNote));
    EXPECT_EQ(level()->getStepIndex(), 10);
    EXPECT_TRUE(level()->getSettingPanel()->isOpen());
    // The explanation comes 8 s after the second light and pauses the director, which is what the
    // next line waits for.
    sim.advance(8);
    ASSERT_TRUE(directorPaused());

    // A carried item gives a button tap at the pick and a second sound at the drop. Lighting gives
    // no button tap of its own, so the last two taps in the list belong to the settings panel and
    // the explanation.
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav",
                                                                    "Correct_tap.wav",  // glass
                                                                    "Button Tap.wav",
                                                                    "put_bottle_SFX.mp3",  // alcohol bottle
                                                                    "Button Tap.wav",
                                                                    "put_bottle_SFX.mp3",  // spoon
                                                                    "Button Tap.wav",
                                                                    "Correct_tap.wav",  // the bottle over the spoon
                                                                    "spring_alcohol_SFX.mp3",  // the pour
                                                                    "Button Tap.wav",
                                                                    "DropSFX.mp3",  // the spoon tipped out
                                                                    "Button Tap.wav",
                                                                    "put_bottle_SFX.mp3",  // banknote
                                                                    "Button Tap.wav",
                                                                    "Correct_tap.wav",  // tongs
                                                                    "DropSFX.mp3",      // the note laid down
                                                                    "Button Tap.wav",
                                                                    "put_bottle_SFX.mp3",  // lighter
                                                                    "lighter.mp3",         // first light
                                                                    "Button Tap.wav",
                                                                    "lighter.mp3",  // the panel folds out, second light
                                                                    "Button Tap.wav"}));  // the explanation
    // Indices count from the bottle's pick: 0 pick, 1 drop, 2 pour, 3 tap on the spoon, 4 drops, 5
    // and 6 the banknote, 7 and 8 the tongs, 9 the note laid down. An extra sound in between would
    // shift those after it.
    const std::vector<game::Cue> poured = cuesSince(sim, pour);
    EXPECT_NEAR(poured[2].t - poured[1].t, 2.2, 1e-6) << "the pour sounds 2.2 s after the drop";
    EXPECT_NEAR(poured[4].t - poured[3].t, 0.7, 1e-6) << "the drops from the spoon";
    EXPECT_NEAR(poured[9].t - poured[8].t, 1.0, 1e-6) << "the note laid down";
    const std::vector<game::Cue> finale = cuesSince(sim, lastTap);
    // An assertion that stops the test, since the lines below index up to 2: the panel's click,
    // the lighter 1 s later, the explanation at 8 s.
    ASSERT_EQ(finale.size(), 3u);
    EXPECT_NEAR(finale[1].t - finale[0].t, 1.0, 1e-6);
    EXPECT_NEAR(finale[2].t - finale[0].t, 8.0, 1e-6) << "the explanation, 8 s after completion";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(10)->explanationText);
}

// Checks both sides of the lock's end. A pick would make a button tap, so the empty cue list
// proves that the early tap was not taken, whatever the index reads after the release.
TEST_F(Level7Test, TouchesDuringTheFirstFiveSecondsOfPlayAreIgnored) {
    startPlay();
    sim.advance(5 - 2 * kFrame);
    const game::Mark t = game::mark(sim);
    sim.tap(at("glassPanel"));
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), -1);
    sim.frames(1);
    // A press alone moves the index from -1 to 0; no carry is needed.
    sim.down(at("glassPanel"));
    EXPECT_EQ(level()->getStepIndex(), 0) << "5 s after the intro popup closed";
}

// Follows the pour on one timeline that starts at the drop: tilted by 2.1 s, stream from 2.3 s,
// spoon full by 3.4 s, bottle gone by 3.6 s, touches back by 4 s.
TEST_F(Level7Test, TheBottlePoursIntoTheSpoonAndLeaves) {
    playScriptTo(3);
    sim.down(layerPoint(kBesideGlass));
    sim.move(layerPoint(kPourTarget));
    // The move onto the target already completes the step; the release that follows must leave the
    // bottle at kPouring.
    ASSERT_EQ(level()->getStepIndex(), 4);
    sim.up(layerPoint(kPourTarget));
    game::expectNear(designPosition("alcoholBottle"), kPouring);
    sim.advance(2.1);
    EXPECT_NEAR(node("alcoholBottle")->getRotation(), 45, 1e-3);
    // 2.1 + 0.2 less one frame is about 2.283 s, the last moment without a stream; the single
    // frame below reaches 2.3 s.
    sim.advance(0.2 - kFrame);  // 2.3 s
    EXPECT_EQ(opacityOf("alcoholStream"), 0);
    sim.frames(1);
    EXPECT_EQ(opacityOf("alcoholStream"), 255);
    EXPECT_EQ(node("alcoholStream")->describeTexture(), "alcohol_fall_ani_2.png");
    sim.advance(0.9);  // 3.2 s
    EXPECT_EQ(opacityOf("alcoholStream"), 0);
    sim.advance(0.2);  // 3.4 s
    EXPECT_EQ(opacityOf("spoonAlcohol"), 255) << "the spoon is full";
    EXPECT_NEAR(node("alcoholBottle")->getRotation(), 0, 1e-3);
    sim.advance(0.2);  // 3.6 s
    // Moved 700 to the left, to x = 353.87 - 700 = -346.13, which is outside the scene.
    game::expectNear(designPosition("alcoholBottle"), {kPouring.x - 700, kPouring.y});
    EXPECT_FALSE(level()->isTouchOn());
    sim.advance(0.4);
    EXPECT_TRUE(level()->isTouchOn());
    // Touches return before the marker does: it is still parked at 4 s and stands at the spoon by
    // 5 s.
    EXPECT_TRUE(game::parked(node("hintMarker")));
    sim.advance(1);
    game::expectNear(designPosition("hintMarker"), kSpoonOverGlass);
}

// Follows the tipped spoon for 8 s from the tap, and the banknote, tongs and lighter from their
// places off the left edge to the shelf. Touches stay locked until the whole row has settled.
TEST_F(Level7Test, TheSpoonTipsIntoTheGlassAndTheSecondSetOfItemsComes) {
    playScriptTo(4);
    game::expectNear(designPosition("banknotePanel"), {-200, 190});
    game::expectNear(designPosition("tongsPanel"), {-200, 170});
    game::expectNear(designPosition("lighterPanel"), {-220, 170});
    touchAt(kSpoonOverGlass);
    EXPECT_EQ(level()->getStepIndex(), 5);
    sim.advance(0.3);
    EXPECT_NEAR(node("spoon")->getRotation(), -40, 1e-3);
    sim.advance(1.5);  // 1.8 s
    EXPECT_EQ(opacityOf("spoonAlcohol"), 0) << "poured out";
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 0u);
    // 0.3 + 1.5 + 1.2 is exactly 3 s; the extra frame makes sure that the action due at that
    // moment has started.
    sim.advance(1.2 + kFrame);  // just past 3 s
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 1u) << "the shelf flickers again";
    sim.advance(0.2);
    // The sum of the spoon's moves: 100 left, 70 down, 20 up and 1000 up, which ends at about
    // {581.26, 1640.99}, far above the scene.
    game::expectNear(designPosition("spoon"), {kSpoonOverGlass.x - 100, kSpoonOverGlass.y - 70 + 20 + 1000});
    sim.advance(3.8);  // 7 s
    game::expectNear(designPosition("banknotePanel"), {840, 190});
    game::expectNear(designPosition("tongsPanel"), {540, 170});
    game::expectNear(designPosition("lighterPanel"), {230, 170});
    EXPECT_TRUE(pulsing("banknotePanel"));
    EXPECT_FALSE(level()->isTouchOn());
    sim.advance(1);
    EXPECT_TRUE(level()->isTouchOn()) << "8 s after the tap";
}

// The note is shown by two sprites, soakedNote and noteInTongs, which take turns through opacity.
// The test checks that they swap when the tongs grip, at 1 s, and swap back when the note is laid
// down, at 2 s.
TEST_F(Level7Test, TheNoteSinksAndTheTongsLayItOnTheTableAsTheGlassLeaves) {
    playScriptTo(5);
    place("banknotePanel", kAboveGlass, 0);
    EXPECT_TRUE(game::parked(node("banknote")));
    EXPECT_TRUE(game::parked(node("banknotePanel")));
    // In the glass the note is drawn at 0.35 of its size. Sprite scales include the window factor
    // scaleX, so expected values are multiplied by it.
    EXPECT_NEAR(node("soakedNote")->getScaleX(), 0.35f * scaleX, 1e-6);
    sim.advance(1);
    game::expectNear(designPosition("soakedNote"), {512, 443.12f});
    sim.advance(0.5);

    place("tongsPanel", kAboveGlass, 0);
    EXPECT_EQ(node("tongs")->getLocalZOrder(), 0);
    EXPECT_TRUE(game::parked(node("tongsPanel")));
    sim.advance(1);
    EXPECT_NEAR(node("tongs")->getRotation(), 70, 1e-3);
    EXPECT_EQ(opacityOf("noteInTongs"), 255) << "the note in the tongs' grip";
    EXPECT_EQ(opacityOf("soakedNote"), 0);
    // Exactly the resting scale means that no pulse has begun; the lighter must not be asked for
    // until the note lies on the table.
    EXPECT_FLOAT_EQ(node("lighterPanel")->getScaleX(), scaleX) << "the lighter waits";
    sim.advance(1);  // 2 s
    EXPECT_EQ(opacityOf("noteInTongs"), 0);
    EXPECT_EQ(opacityOf("soakedNote"), 255);
    game::expectNear(designPosition("soakedNote"), kNoteOnTable);
    // Back from 0.35 to full size once out of the glass.
    EXPECT_NEAR(node("soakedNote")->getScaleX(), scaleX, 1e-6);
    EXPECT_TRUE(level()->isTouchOn());
    sim.advance(0.1);
    EXPECT_GT(node("lighterPanel")->getScaleX(), scaleX) << "the lighter is asked for";
    for (const char* part : {"glassBack", "glassFront", "glassWater"})
        game::expectNear(designPosition(part), {kGlass.x + 1000, kGlass.y});
}

// Shows that the lighter's target is worked out from the note's position at the pick, then runs
// both lights through the same timeline.
TEST_F(Level7Test, TheLighterGoesWhereverTheNoteLiesAndLightsTwice) {
    playScriptTo(7);
    // Read at the pick: the hint marker follows the note.
    node("soakedNote")->setPosition(design(300, 520));
    sim.down(at("lighterPanel"));
    // The note was moved to {300, 520} by hand, so the marker must stand at {550, 490} and not at
    // the usual {600, 470}.
    game::expectNear(designPosition("hintMarker"), {300 + 250, 520 - 30});
    sim.up(at("lighterPanel"));
    // Put back before the real carry, because kLighterBesideNote is right only for the note's
    // usual place.
    node("soakedNote")->setPosition(design(kNoteOnTable));
    place("lighterPanel", kLighterBesideNote, 0);
    ASSERT_EQ(level()->getStepIndex(), 8);
    game::expectNear(designPosition("lighter"), kLighterBesideNote);
    sim.advance(1);
    game::expectNear(designPosition("hintMarker"), kLighterBesideNote);
    sim.advance(0.5);

    // The first light leads from step 8 to 9 and asks for another; the second leads to 10, parks
    // the lighter and opens the settings panel.
    for (int light = 1; light <= 2; ++light) {
        const game::Mark t = game::mark(sim);
        touchAt(kLighterBesideNote);
        EXPECT_EQ(level()->getStepIndex(), 8 + light);
        EXPECT_TRUE(game::parked(node("hintMarker")));
        // The flame is due 0.5 s after the tap; one frame more puts the check just past its start,
        // while the first picture is still showing.
        sim.advance(0.5 + kFrame);
        EXPECT_EQ(opacityOf("flame"), 255) << light;
        EXPECT_EQ(node("flame")->describeTexture(), "fire_ani_1.png");
        sim.advance(2.1);  // 2.6 s
        EXPECT_EQ(opacityOf("flame"), 0) << light;
        sim.advance(0.4);
        EXPECT_TRUE(level()->isTouchOn());
        sim.advance(1.1);  // 4.1 s
        const std::vector<std::string> sounds =
            light == 1 ? std::vector<std::string>{"lighter.mp3"}
                       : std::vector<std::string>{"Button Tap.wav", "lighter.mp3"};  // the panel folds out
        EXPECT_EQ(filesOf(cuesSince(sim, t)), sounds) << "no button tap of its own";
        if (light == 1) {
            game::expectNear(designPosition("hintMarker"), kLighterBesideNote);
            EXPECT_FALSE(level()->getSettingPanel()->isOpen());
        } else {
            EXPECT_TRUE(game::parked(node("lighter")));
            EXPECT_TRUE(game::parked(node("hintMarker")));
        }
    }
    // Complete: no touch changes anything.
    sim.drag({100, 100}, {900, 600});
    sim.tap(layerPoint(kLighterBesideNote));
    EXPECT_EQ(level()->getStepIndex(), 10);
}

// A tap on an empty part of the scene, nothing picked: at steps 3, 5, 6 and
// 7 it is the waiting item's wrong drop; at steps 1 and 2 it does nothing.
struct EmptyTap {
    // Names the case in the test's own name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // The step index at which the tap is made, reached through playScriptTo.
    int step;
    const char* item;
    // Where the waiting item must stand after the tap, in design coordinates.
    zv::Vec2 home;
    bool wrong;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of EmptyTap; without
// it a failing case would be printed as raw bytes.
void PrintTo(const EmptyTap& c, std::ostream* out) { *out << c.name; }

class Level7EmptyTapTest : public Level7Test, public ::testing::WithParamInterface<EmptyTap> {};

TEST_P(Level7EmptyTapTest, ATapOnAnEmptyPartOfTheScene) {
    const EmptyTap& c = GetParam();
    playScriptTo(c.step);
    // Mid-pulse: the waiting item is not at its own size.
    sim.advance(0.2);
    const game::Mark t = game::mark(sim);
    // A window position given directly, without layerPoint. No button tap is expected in either
    // case, since nothing is picked.
    sim.tap({150, 650});
    EXPECT_EQ(filesOf(cuesSince(sim, t)),
              c.wrong ? std::vector<std::string>{"Wrong_tap.wav"} : std::vector<std::string>{});
    EXPECT_EQ(level()->getStepIndex(), c.step);
    game::expectNear(designPosition(c.item), c.home);
    // The item must still be asking for attention after the tap, not left standing still.
    EXPECT_TRUE(pulsing(c.item));
}

// Steps 4, 8 and 9 have no row: there the spoon or the lighter is tapped in place and no item
// waits to be carried.
INSTANTIATE_TEST_SUITE_P(AtEachStep, Level7EmptyTapTest,
                         ::testing::Values(EmptyTap{"AlcoholBottle", 1, "alcoholPanel", {540, 245}, false},
                                           EmptyTap{"Spoon", 2, "spoonPanel", {250, 170}, false},
                                           // Pulsing, the bottle is not at its own width: the lift still counts.
                                           EmptyTap{"BottleOverTheSpoon", 3, "alcoholBottle", kBesideGlass, true},
                                           EmptyTap{"Banknote", 5, "banknotePanel", {840, 190}, true},
                                           EmptyTap{"Tongs", 6, "tongsPanel", {540, 170}, true},
                                           EmptyTap{"Lighter", 7, "lighterPanel", {230, 170}, true}),
                         [](const auto& named) { return std::string(named.param.name); });

// Calls the helper directly, apart from the moments at which the scene itself would. The tap that
// lights moves the index from 8 to 9 first, so at 8 the helper must still be silent.
TEST_F(Level7Test, TheSoundHelperPlaysNothingAtOtherSteps) {
    game::Mark t = game::mark(sim);
    level()->lighterSFX();
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "before play";
    playScriptTo(8);
    t = game::mark(sim);
    level()->lighterSFX();
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "the lighter put down, not yet lit";
}

}  // namespace
