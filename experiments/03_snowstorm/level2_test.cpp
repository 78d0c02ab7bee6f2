// Experiment 3, the colour snowstorm, played through its six rows of work:
// small glasses, big glasses, the jug, the colour drops, the powder and the
// pours.
#include "experiments/03_snowstorm/Level2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "menus/LevelScene.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;

namespace {

constexpr int kGlasses = Level2::kGlasses;
// Glasses stand 125 design units apart, from x = 200 for glass 0 to x = 825 for glass 5. The
// points built on this are in design units, so they go through layerPoint() before a finger
// touches them and through design() before a node's position is compared with them.
float columnX(int g) { return 200 + 125.0f * static_cast<float>(g); }
zv::Vec2 smallGlass(int g) { return {columnX(g), 360}; }
zv::Vec2 bigGlass(int g) { return {columnX(g), 575}; }
zv::Vec2 shelf(int g) { return {columnX(g), 210}; }
// From here down to glassPour the points are where the carried item has to be let go, offset from
// the glass's column rather than centred on it: the jug for glass 2 meets its target at x = 450 +
// 100 = 550.
zv::Vec2 jugPour(int g) { return {columnX(g) + 100, 475}; }
zv::Vec2 colourTarget(int g) { return {columnX(g) + 43, 475}; }
zv::Vec2 spoonTip(int g) { return {columnX(g) + 45, 720}; }
zv::Vec2 glassPour(int g) { return {columnX(g) + 60, 675}; }
constexpr zv::Vec2 kJugHome{512, 250};
constexpr zv::Vec2 kSpoonHome{517.51f, 230};

// Node names are a stem plus the glass number, so "water" and 3 give "water3". A stem that itself
// ends in a digit brings its own separator, as "snowLayer2_" does.
std::string named(const char* stem, int g) { return stem + std::to_string(g); }

// The six rows of work, by the step index they start at.
enum Row { SmallGlasses, BigGlasses, Jug, Colours, Spoon, Pours };
// From the last drop of the row before (or the intro popup's close) until
// the row's items stand on the shelf with touch on.
constexpr double kRowReady[] = {4, 5, 5.5, 2, 1.8, 0};
// After each drop of a row, until the next glass's item can be used.
constexpr double kAfterEachDrop[] = {0, 0, 5, 4.2, 1.8, 3};

}  // namespace

// Holds no state of its own: the helpers read the live level and drive the simulated finger and
// clock. Picking points are window points read from the nodes, dropping points are design points,
// and drop times are returned so that checks can be timed from them.
class Level2Test : public ExperimentTest<Level2, 3> {
protected:
    using ExperimentTest::at;
    using ExperimentTest::node;
    // These two-argument overloads would hide the base's one-argument versions, which is why the
    // using declarations above bring those back in.
    zv::Node* node(const char* stem, int g) const { return node(named(stem, g)); }
    zv::Vec2 at(const char* stem, int g) const { return at(named(stem, g)); }
    // Stays at -1 during the whole first row, then goes from 1 for the big glasses to 5 for the
    // pours, and is 6 once the experiment is complete.
    int step() const { return level()->getStepIndex(); }
    int glass() const { return level()->getGlassIndex(); }
    static bool parked(const zv::Node* n) { return game::parked(n); }
    // The tests recognise a pulse by this count. A slide or a move back counts as well, so an
    // exact number means something only when it is known what else is running.
    int actions(const zv::Node* n) const { return n->getNumberOfRunningActions(); }

    // The finger goes down on `from` (window) and moves once, onto the design
    // point `to`, where the drop test meets; then it lifts, and a frame
    // passes. Returns the time of the move, when the drop happens.
    double carry(zv::Vec2 from, zv::Vec2 to, double holdBeforeLift = 0) {
        sim.down(from);
        sim.move(layerPoint(to));
        // Taken before the hold, because the drop happens on the move and not on the lift. Delays
        // measured from it stay right however long the finger rests.
        const double t = sim.time();
        sim.advance(holdBeforeLift);
        sim.up(layerPoint(to));
        // The level hears touches again only from the frame after a correct drop, so without this
        // frame a pick made straight afterwards could be lost.
        sim.frames(1);
        return t;
    }
    // Where the finger picks each row's item for glass g, and where it drops it.
    zv::Vec2 pickPoint(Row row, int g) const {
        // Positions are read from the nodes at the moment of the call, so an item can also be
        // picked while it is still sliding. The jug and the spoon ignore g, since one of each
        // serves all six glasses, and a pour starts on the small glass because the coloured one is
        // hidden until picked.
        switch (row) {
            case SmallGlasses:
                return at("smallGlassPanel", g);
            case BigGlasses:
                return at("bigGlassPanel", g);
            case Jug:
                return at("jugPanel");
            case Colours:
                return at("colorBottlePanel", g);
            case Spoon:
                return at("spoonPanel");
            case Pours:
                return at("smallGlassFront", g);
        }
        // Needed because the compiler cannot assume that an enum holds only its named values; the
        // six rows all return above.
        return {};
    }
    static zv::Vec2 dropPoint(Row row, int g) {
        // Indexed by Row, so the entries must keep the order of the enum.
        const zv::Vec2 targets[] = {smallGlass(g), bigGlass(g), jugPour(g), colourTarget(g), spoonTip(g), glassPour(g)};
        return targets[row];
    }
    // Runs the clock on until `seconds` after the drop at `dropped`.
    void advanceUntil(double dropped, double seconds) { sim.advance(seconds - (sim.time() - dropped)); }
    double dropOne(Row row, int g, double holdBeforeLift = 0) {
        return carry(pickPoint(row, g), dropPoint(row, g), holdBeforeLift);
    }
    // Waits for the row's items, then works all six glasses: the drop times.
    std::vector<double> playRow(Row row, double apart = -1) {
        // The wait starts from the present clock, so a row has to follow straight on from the one
        // before. Only Pours can be played after playUntilReady() without waiting twice, as its
        // entry is 0.
        sim.advance(kRowReady[row]);
        std::vector<double> drops;
        for (int g = 0; g < kGlasses; ++g) {
            drops.push_back(dropOne(row, g));
            // The wait also follows the sixth drop, so the next row's ready time is added to it:
            // the colour bottles stand on the shelf 5 + 2 = 7 s after the last jug pour. A
            // negative `apart` selects the row's usual wait.
            sim.advance(apart < 0 ? kAfterEachDrop[row] : apart);
        }
        return drops;
    }
    // Plays from the detail screen until the row's items are ready, or
    // `early` seconds before.
    void playUntilReady(Row row, double early = 0) {
        startPlay();
        // Plays only the rows before `row`. A positive `early` then stops the clock while that
        // row's items are still on their way.
        for (int r = SmallGlasses; r < row; ++r) playRow(static_cast<Row>(r));
        sim.advance(kRowReady[row] - early);
    }
};

// ---- the whole experiment -----------------------------------------------------------

TEST_F(Level2Test, PlaysEverySixGlassRowInOrderToTheExplanation) {
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(whichLevel, 3);
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_3.png");
    startPlay();
    // A mark is a position in the event log, so 0 takes in every cue since the simulation began.
    EXPECT_EQ(filesOf(cuesSince(sim, 0)),
              (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav", "Button Tap.wav"}));

    struct Expected {
        int stepAfter;
        std::vector<std::string> cuesOfEachGlass;
        double lastCueDelay;  // of each glass's last cue, from its drop
    };
    // What each row but the last leaves behind. The spoon has no chime: its pour sound 0.4 s after
    // the drop takes that place. Pours is checked separately below, because it ends the experiment
    // instead of starting another row.
    const Expected rows[] = {
        {1, {"Button Tap.wav", "Correct_tap.wav"}, 0},
        {2, {"Button Tap.wav", "Correct_tap.wav"}, 0},
        {3, {"Button Tap.wav", "Correct_tap.wav", "wtrSFx.mp3"}, 2.0},
        {4, {"Button Tap.wav", "Correct_tap.wav", "DropSFX.mp3"}, 1.8},
        {5, {"Button Tap.wav", "powder pour 2.mp3"}, 0.4},
    };
    for (int r = SmallGlasses; r < Pours; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const Expected& row = rows[r];
        const game::Mark start = game::mark(sim);
        const std::vector<double> drops = playRow(static_cast<Row>(r));
        EXPECT_EQ(step(), row.stepAfter);
        // Finishing a row sends the count back to the leftmost glass.
        EXPECT_EQ(glass(), 0);
        const std::vector<game::Cue> cues = cuesSince(sim, start);
        const size_t each = row.cuesOfEachGlass.size();
        // The exact total rules out a stray wrong-drop sound, and it has to stop the test on
        // failure because the loop below indexes the cues by it.
        ASSERT_EQ(cues.size(), each * kGlasses);
        for (size_t g = 0; g < kGlasses; ++g) {
            // Cues arrive glass by glass, so glass 2 of the jug row, with three cues each, has its
            // water sound at index 2 * 3 + 2 = 8.
            for (size_t k = 0; k < each; ++k) EXPECT_EQ(cues[g * each + k].file, row.cuesOfEachGlass[k]);
            EXPECT_NEAR(cues[g * each + each - 1].t - drops[g], row.lastCueDelay, 1e-6);
        }
    }

    const game::Mark pours = game::mark(sim);
    const std::vector<double> drops = playRow(Pours);
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(glass(), 6) << "the index stays past the last glass";
    // playRow() has already waited 3 s after the sixth pour, so this reaches 11 s, just past the
    // explanation at 10.6 s.
    sim.advance(8);
    ASSERT_TRUE(directorPaused());
    const std::vector<game::Cue> cues = cuesSince(sim, pours);
    std::vector<std::string> expected;
    // This strict order holds because the pours are 3 s apart, longer than the 2.6 s a water sound
    // takes to come. Closer pours mix their cues, as the test of fast pours shows.
    for (int g = 0; g < kGlasses; ++g)
        expected.insert(expected.end(), {"Button Tap.wav", "Correct_tap.wav", "snow out of glass.mp3", "wtrSFx.mp3"});
    // Six glasses with four cues each fill indexes 0 to 23, which puts these two clicks at 24 and
    // 25.
    expected.insert(expected.end(), {"Button Tap.wav", "Button Tap.wav"});
    ASSERT_EQ(filesOf(cues), expected);
    for (size_t g = 0; g < kGlasses; ++g) EXPECT_NEAR(cues[4 * g + 3].t - drops[g], 2.6, 1e-6);
    EXPECT_NEAR(cues[24].t - drops[5], 2.6, 1e-6) << "the last water sound folds the settings panel out";
    EXPECT_NEAR(cues[25].t - drops[5], 10.6, 1e-6) << "and the explanation follows 8 s later";
    EXPECT_TRUE(level()->getSettingPanel()->isOpen());
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(3)->explanationText);

    // Every big glass ends full of snow, every small glass empty in its place.
    for (int g = 0; g < kGlasses; ++g) {
        // Full size is scaleY, the factor from design units to the window, not 1.
        EXPECT_EQ(node("snowLayer2_", g)->getScaleY(), scaleY);
        EXPECT_EQ(node("water", g)->describeTexture(), "water_color_" + std::to_string(g) + ".png");
        EXPECT_FALSE(hidden(named("emptySmallGlass", g)));
        EXPECT_GT(node("colouredGlass", g)->getPositionY(), design(0, 768).y) << "flown out of the scene";
    }
}

// Picking swaps the three sprites of the small glass for the single coloured glass. A lift off
// target has to undo all of that: the coloured glass hidden and out of the scene, the three parts
// visible and pulsing, and the step unchanged.
TEST_F(Level2Test, ACarriedColouredGlassLiftedOffTargetLeavesTheSmallGlassPulsingInItsPlace) {
    playUntilReady(Pours);
    const game::Mark t = game::mark(sim);
    sim.down(at("smallGlassFront0"));
    EXPECT_FALSE(hidden("colouredGlass0"));
    // Well away from the pour target, so the move drops nothing and the lift decides the outcome.
    sim.move({100, 650});
    sim.up({100, 650});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Wrong_tap.wav"}));
    EXPECT_EQ(step(), 5);
    EXPECT_TRUE(hidden("colouredGlass0"));
    EXPECT_TRUE(parked(node("colouredGlass0")));
    for (const char* part : {"smallGlassFront0", "smallGlassBack0", "water0"}) {
        EXPECT_TRUE(node(part)->isVisible());
        // Exactly one, so the return starts a single pulse on each part and does not add to an
        // earlier one.
        EXPECT_EQ(actions(node(part)), 1) << part << " pulsing again";
    }
    EXPECT_TRUE(parked(level()->getHintMarker()));
}

// An item picked while it still slides in stops there; lifted off target it
// goes to its own shelf place, never left half-way or outside the window.
struct MidSlideCase {
    Row row;
    double early;  // before the row's items are all on the shelf
    const char* item;
    // In design units, and the end of the item's slide.
    zv::Vec2 place;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in its messages,
// so it must stay in the same namespace as the struct.
void PrintTo(const MidSlideCase& c, std::ostream* out) { *out << "row " << c.row; }

// WithParamInterface adds the parameter to a fixture that already derives from the test base;
// TestWithParam would bring in that base a second time.
class Level2MidSlideTest : public Level2Test, public ::testing::WithParamInterface<MidSlideCase> {};

TEST_P(Level2MidSlideTest, AnItemPickedWhileSlidingInGoesBackToItsShelfPlace) {
    const MidSlideCase& c = GetParam();
    playUntilReady(c.row, c.early);
    const zv::Vec2 halfway = at(c.item);
    // Items slide in from the left, so a smaller x means not yet arrived. The margin of 50 units
    // stops the test if a change of timing lets the item arrive first, when the rest would prove
    // nothing.
    ASSERT_LT(node(c.item)->getPositionX(), design(c.place).x - 50) << "still on its way";
    sim.down(halfway);
    // Holding still for 30 frames gives a slide that was not stopped time to carry the item away
    // from the finger.
    sim.frames(30);
    // Marked after the pick, so its click is not among the cues compared below.
    const game::Mark t = game::mark(sim);
    sim.up(halfway);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
    EXPECT_EQ(node(c.item)->getPosition(), design(c.place));
    EXPECT_TRUE(node(c.item)->isVisible());
    // Longer than the largest `early`, 1.5 s, so a slide that had survived would have run on and
    // shifted the item by now.
    sim.advance(3);
    EXPECT_EQ(node(c.item)->getPosition(), design(c.place)) << "no slide left running";
}

// The clock stops 4 - 1 = 3 s into the wait for the small glasses, 2 - 1.5 = 0.5 s into that for
// the bottles and 1.8 - 1 = 0.8 s into that for the spoon.
INSTANTIATE_TEST_SUITE_P(EachKindOfShelfItem, Level2MidSlideTest,
                         ::testing::Values(MidSlideCase{SmallGlasses, 1, "smallGlassPanel0", shelf(0)},
                                           MidSlideCase{Colours, 1.5, "colorBottlePanel0", shelf(0)},
                                           MidSlideCase{Spoon, 1, "spoonPanel", kSpoonHome}));

// Unlike the cases above, the drop here is correct, so the spoon comes back at the end of the
// tipping and not on the lift. Its place must be the shelf, not the point where the slide was
// interrupted.
TEST_F(Level2Test, ASpoonPickedWhileSlidingInComesBackToItsShelfPlaceAfterTheDrop) {
    playUntilReady(Spoon, 1);
    const double dropped = carry(at("spoonPanel"), spoonTip(0));
    advanceUntil(dropped, 1.8);
    EXPECT_EQ(node("spoonPanel")->getPosition(), design(kSpoonHome));
    EXPECT_EQ(node("spoonPanel")->getScaleX(), scaleX) << "shown again as the tipping spoon vanishes";
    EXPECT_TRUE(hidden("tippingSpoon0"));
    EXPECT_EQ(node("tippingSpoon0")->getPosition(), design(kSpoonHome));
}

// ---- one glass at a time ------------------------------------------------------------------

TEST_F(Level2Test, OnlyTheCurrentGlassCanBePickedAndTheNextOnePulsesAfterADrop) {
    playUntilReady(SmallGlasses);
    game::Mark t = game::mark(sim);
    sim.tap(at("smallGlassPanel", 1));
    // Another glass of the same row is ignored without a sound; it does not count as a wrong drop.
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(actions(node("smallGlassPanel", 1)), 0) << "it waits on the shelf, not pulsing";
    dropOne(SmallGlasses, 0);
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(glass(), 1);
    EXPECT_GT(actions(node("smallGlassPanel", 1)), 0);
    EXPECT_TRUE(level()->isTouchOn()) << "the glasses of a row follow each other without a pause";
    t = game::mark(sim);
    dropOne(SmallGlasses, 1);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
}

TEST_F(Level2Test, ColourBottlesAfterTheFirstPulseOnlyWhenATapStartsThem) {
    playUntilReady(Colours);
    // The row is ready 7 s after the last jug pour, so one more second reaches the 8 s at which
    // the first bottle begins to pulse.
    sim.advance(1);
    EXPECT_GT(actions(node("colorBottlePanel0")), 0) << "the first pulses from 8 s after the last pour";
    dropOne(Colours, 0);
    sim.advance(4.2);
    EXPECT_EQ(glass(), 1);
    EXPECT_EQ(actions(node("colorBottlePanel1")), 0);
    const game::Mark t = game::mark(sim);
    sim.tap({900, 650});
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "no bottle was carried";
    EXPECT_GT(actions(node("colorBottlePanel1")), 0);
    // Kept so that the second tap can be compared with it: a bottle already pulsing must not gain
    // another action. The pour step behaves differently, and there the pulses add up.
    const int pulses = actions(node("colorBottlePanel1"));
    sim.tap({900, 650});
    EXPECT_EQ(actions(node("colorBottlePanel1")), pulses) << "only an idle bottle starts a pulse";
}

// ---- the jug --------------------------------------------------------------------------------

TEST_F(Level2Test, TheJugIsBackOnTheShelfAt4Point7AndCanBePickedAgainWhenTouchReturnsAt5) {
    playUntilReady(Jug);
    const double dropped = dropOne(Jug, 0);
    zv::Node* jug = node("jugPanel");
    advanceUntil(dropped, 4.55);
    EXPECT_EQ(jug->describeTexture(), "jug_use_7.png");
    // The rise lasts 2.5 s, so at 4.55 s it has run (4.55 - 2.3) / 2.5 = 0.9 of its way. The jug
    // is still tipped at this moment.
    EXPECT_FLOAT_EQ(node("water0")->getScaleY(), scaleY * 0.9f) << "the water rises from 2.3 s to 4.8 s";
    advanceUntil(dropped, 4.6);
    EXPECT_EQ(jug->describeTexture(), "jug_use_1.png");
    EXPECT_EQ(actions(jug), 2) << "its pulse begins while it still moves back";
    advanceUntil(dropped, 4.7);
    EXPECT_EQ(jug->getPosition(), design(kJugHome));
    // The move back has ended and only the pulse is left.
    EXPECT_EQ(actions(jug), 1);
    advanceUntil(dropped, 4.9);
    const game::Mark t = game::mark(sim);
    sim.tap(at("jugPanel"));
    // The jug already stands in its place and pulses, yet the pick waits for touch to come back at
    // 5 s.
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "touch is still off";
    advanceUntil(dropped, 5.0);
    EXPECT_TRUE(level()->isTouchOn());
    dropOne(Jug, 1);
    EXPECT_EQ(glass(), 2);
}

TEST_F(Level2Test, AfterTheSixthPourTheJugLeavesTheSceneForGoodAndTheColourBottlesComeIn) {
    playUntilReady(Jug);
    // Five pours by hand, leaving the sixth to be timed on its own: playRow() would run the clock
    // 5 s past it, beyond the first checks below.
    for (int g = 0; g < kGlasses - 1; ++g) {
        dropOne(Jug, g);
        sim.advance(5);
    }
    const double dropped = dropOne(Jug, 5);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(glass(), 0);
    zv::Node* jug = node("jugPanel");
    advanceUntil(dropped, 4.55);
    EXPECT_FALSE(parked(jug));
    advanceUntil(dropped, 4.7);
    EXPECT_TRUE(parked(jug)) << "out of the scene, not back on the shelf";
    advanceUntil(dropped, 7);
    // Checked again once the bottles are in, and once more at 8 s, so that a late move or pulse
    // cannot bring the jug back unnoticed.
    EXPECT_TRUE(parked(jug));
    for (int g = 0; g < kGlasses; ++g) EXPECT_EQ(node("colorBottlePanel", g)->getPosition(), design(shelf(g)));
    advanceUntil(dropped, 8);
    EXPECT_GT(actions(node("colorBottlePanel0")), 0);
    for (int g = 1; g < kGlasses; ++g) EXPECT_EQ(actions(node("colorBottlePanel", g)), 0);
    EXPECT_TRUE(parked(jug));
}

// ---- a colour drop ----------------------------------------------------------------------------

TEST_F(Level2Test, AColourDropFallsAt1Point8ColoursAt2AndTheNextBottleWaitsUntil4Point2) {
    playUntilReady(Colours);
    const double dropped = dropOne(Colours, 0);
    advanceUntil(dropped, 1.8);
    EXPECT_EQ(node("drop0")->getPosition(), design(columnX(0) - 1, 378)) << "fallen into the water";
    // Starting from the last entry of the log shows that the drop sound is the newest event at 1.8
    // s.
    EXPECT_EQ(filesOf(cuesSince(sim, sim.events().size() - 1)), (std::vector<std::string>{"DropSFX.mp3"}));
    advanceUntil(dropped, 1.95);
    // The count moves on with the colouring at 2 s, not with the drop of the bottle, so just
    // before that both the glass index and the water are unchanged.
    EXPECT_EQ(glass(), 0);
    EXPECT_EQ(node("water0")->describeTexture(), "normal_water.png");
    advanceUntil(dropped, 2);
    EXPECT_EQ(glass(), 1);
    EXPECT_EQ(node("water0")->describeTexture(), "water_color_0.png");
    advanceUntil(dropped, 4.15);
    game::Mark t = game::mark(sim);
    sim.tap(at("colorBottlePanel1"));
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "touch is off until 4.2 s";
    EXPECT_FALSE(parked(node("colorBottle0")));
    advanceUntil(dropped, 4.2);
    // The bottle is put away on the same tick as touch comes back.
    EXPECT_TRUE(parked(node("colorBottle0")));
    EXPECT_EQ(node("colorBottle0")->getScaleX(), 0);
    EXPECT_TRUE(level()->isTouchOn());
    t = game::mark(sim);
    dropOne(Colours, 1);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
}

// ---- the spoon --------------------------------------------------------------------------------

// The spoon's success is the pour sound 0.4 s after the drop, with the burst
// at the powder of the glass just spooned, the sixth one included.
class Level2SpoonTest : public Level2Test, public ::testing::WithParamInterface<int> {};

// Follows one spoonful: only the pick's click at the drop, then sound, burst and full-size powder
// together at 0.4 s, then the powder at the bottom of the glass and the spoon upright again by 2
// s.
TEST_P(Level2SpoonTest, ThePourSoundAndBurstComeAtThePowderAfter0Point4) {
    const int g = GetParam();
    playUntilReady(Spoon);
    for (int before = 0; before < g; ++before) {
        dropOne(Spoon, before);
        // Lets the spoon return to the shelf before it is picked for the next glass.
        sim.advance(1.8);
    }
    const game::Mark t = game::mark(sim);
    const double dropped = dropOne(Spoon, g);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"})) << "no chime at the drop";
    advanceUntil(dropped, 0.4);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "powder pour 2.mp3"}));
    // For the sixth glass the row has already ended and the count is back at 0, so a burst placed
    // by the current index would appear at x = 200 instead of 825.
    EXPECT_EQ(node("successBurst")->getPosition(), design(columnX(g), 646)) << "at the powder, at the rim";
    EXPECT_EQ(node("powder", g)->getScaleY(), scaleY);
    sim.advance(1.6);
    EXPECT_EQ(node("spoonPanel")->describeTexture(), "spoon_use_1.png");
    EXPECT_EQ(node("powder", g)->getPosition(), design(columnX(g), 527)) << "sunk to the bottom of the glass";
}

// Glass 0 is followed by another in the same row, while glass 5 ends the row and resets the count.
INSTANTIATE_TEST_SUITE_P(FirstAndSixthGlass, Level2SpoonTest, ::testing::Values(0, 5));

// ---- a correct drop is never answered by the wrong sound -------------------------------------

struct HeldLiftCase {
    Row row;
    // Seconds the finger stays down after the drop, before it lifts.
    double hold;
};
void PrintTo(const HeldLiftCase& c, std::ostream* out) { *out << "row " << c.row << ", held " << c.hold << " s"; }

class Level2HeldLiftTest : public Level2Test, public ::testing::WithParamInterface<HeldLiftCase> {};

TEST_P(Level2HeldLiftTest, TheFingerThatMadeACorrectDropLiftsSilently) {
    const HeldLiftCase& c = GetParam();
    playUntilReady(c.row);
    const game::Mark t = game::mark(sim);
    dropOne(c.row, 0, c.hold);
    // Only the wrong sound is excluded, because the other cues depend on the row and on how long
    // the finger is held.
    for (const std::string& file : filesOf(cuesSince(sim, t))) EXPECT_NE(file, "Wrong_tap.wav");
    EXPECT_EQ(glass(), 1);
}

// Held for 2.5 s, the spoon's finger lifts after touch has come back at 1.8 s, so a touch pause
// alone would not silence it. The pours cover a lift at once and a lift after a second.
INSTANTIATE_TEST_SUITE_P(SpoonsAndPours, Level2HeldLiftTest,
                         ::testing::Values(HeldLiftCase{Spoon, 2.5}, HeldLiftCase{Pours, 0}, HeldLiftCase{Pours, 1}));

TEST_F(Level2Test, AfterAPourTheNextGlassPulsesAndATapThereAddsAnotherPulse) {
    playUntilReady(Pours);
    for (const char* part : {"smallGlassFront0", "smallGlassBack0", "water0"}) EXPECT_EQ(actions(node(part)), 1);
    dropOne(Pours, 0);
    for (const char* part : {"smallGlassFront1", "smallGlassBack1", "water1"}) EXPECT_EQ(actions(node(part)), 1);
    const game::Mark t = game::mark(sim);
    sim.tap({900, 120});
    // At the pour step a tap on an empty place is answered by the wrong sound, while with the
    // colour bottles the same kind of tap is silent.
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
    EXPECT_EQ(actions(node("smallGlassFront1")), 2) << "pulses stack at the pour step";
    sim.down(at("smallGlassFront1"));
    EXPECT_EQ(actions(node("smallGlassFront1")), 0) << "the pick stops them all";
    EXPECT_FALSE(node("smallGlassFront1")->isVisible());
    EXPECT_FALSE(hidden("colouredGlass1"));
}

// ---- pours in quick succession ------------------------------------------------------------------

TEST_F(Level2Test, FastPoursShareTheWaterSoundStopEachOthersSnowAndCompleteOnce) {
    playUntilReady(Pours);
    const game::Mark start = game::mark(sim);
    // One second between pours is less than the 2.6 s delay of the water sound, so a new pour
    // comes while an earlier sound is still due.
    const std::vector<double> drops = playRow(Pours, 1.0);
    sim.advance(12);
    const std::vector<game::Cue> cues = cuesSince(sim, start);
    std::vector<double> water;
    int folds = 0;
    for (const game::Cue& cue : cues) {
        if (cue.file == "wtrSFx.mp3") water.push_back(cue.t);
        // Comparing the times exactly is intended: the panel folds out on the same tick as the
        // water sound that completes the experiment, while the clicks of the picks fall at other
        // times.
        if (cue.file == "Button Tap.wav" && !water.empty() && cue.t == water.back()) ++folds;
    }
    // The pour at 0 s schedules one for 2.6 s; those at 1 and 2 s are dropped
    // while it is pending; the one at 3 s schedules the next for 5.6 s, and
    // that one finds the experiment complete.
    ASSERT_EQ(water.size(), 2u);
    EXPECT_NEAR(water[0] - drops[0], 2.6, 1e-6);
    EXPECT_NEAR(water[1] - drops[3], 2.6, 1e-6);
    EXPECT_EQ(folds, 1) << "one completion folds the panel out";
    EXPECT_TRUE(level()->getSettingPanel()->isOpen());
    EXPECT_NEAR(cues.back().t - water[1], 8.0, 1e-6) << "the explanation's click";
    EXPECT_NE(sim.find("explanationLabel"), nullptr);

    // Each pour stops the snow sound of the one before.
    std::vector<long long> snowIds;
    std::vector<long long> stopped;
    for (size_t i = start; i < sim.events().size(); ++i) {
        const zv::Event& e = sim.events()[i].event;
        if (e.type == "effect" && e.text("file") == "snow out of glass.mp3")
            snowIds.push_back(static_cast<long long>(e.number("id")));
        if (e.type == "effect_stop") stopped.push_back(static_cast<long long>(e.number("id")));
    }
    ASSERT_EQ(snowIds.size(), 6u);
    // Each pour asks for a stop before it plays its own sound, the first one included, so six
    // pours give six stops.
    ASSERT_EQ(stopped.size(), 6u);
    EXPECT_EQ(stopped[0], 0) << "nothing to stop before the first pour";
    for (size_t k = 1; k < 6; ++k) {
        // A handle of 0 stands for no sound, so the match below has to be with a real one.
        EXPECT_NE(snowIds[k - 1], 0);
        EXPECT_EQ(stopped[k], snowIds[k - 1]);
    }
}

// ---- once complete ---------------------------------------------------------------------------------

TEST_F(Level2Test, OnceCompleteNoTouchDoesAnything) {
    // playUntilReady() leaves the pours to be done, and playRow() plus 8 s then runs past the
    // explanation, which pauses the director.
    playUntilReady(Pours);
    playRow(Pours);
    sim.advance(8);
    sim.tap({512, 384});  // closes the explanation
    // With the director still paused, the silence checked below would prove nothing about the
    // finished level.
    ASSERT_FALSE(directorPaused());
    const game::Mark t = game::mark(sim);
    for (int g = 0; g < kGlasses; ++g) {
        sim.tap(layerPoint(smallGlass(g)));
        sim.drag(layerPoint(shelf(g)), layerPoint(glassPour(g)));
    }
    sim.drag({100, 100}, {900, 600});
    // Longer than the 2.6 s delay of a pour's water sound, so a pour wrongly started by these
    // touches would be heard.
    sim.advance(3);
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(glass(), 6);
}

// ---- leaving ----------------------------------------------------------------------------------------

TEST_F(Level2Test, RestartDuringAPourBuildsAFreshSceneAndTheBackKeyLeavesAtOnce) {
    // Leaves the level twice in the middle of work: by the reload button while a pour's later
    // sound is still due, then by the back key while a glass is held.
    playUntilReady(Pours);
    dropOne(Pours, 0);
    sim.advance(1);
    auto* panel = level()->getSettingPanel();
    panel->openClose(panel);
    sim.advance(1);
    // Kept only to compare addresses; the restart replaces the level, so it must not be used to
    // reach the old one.
    Level2* old = level();
    sim.tap(game::onScreen(node("reloadButton")));
    sim.frames(1);
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(level(), old);
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(glass(), 0);
    EXPECT_NE(sim.find("detailScreen"), nullptr);

    startPlay();
    // The small glasses need their 4 s to slide in again, as after any close of the intro.
    sim.advance(4);
    dropOne(SmallGlasses, 0);
    // The finger stays down, so the back key arrives with the second glass still carried. The mark
    // comes after the pick, so its click is not counted, and leaving must add no sound.
    sim.down(at("smallGlassPanel1"));
    const game::Mark t = game::mark(sim);
    sim.backKey();
    sim.frames(1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
    EXPECT_TRUE(cuesSince(sim, t).empty());
}
