// Every item a child carries in every experiment, as one table: where its
// drop counts, how long touch waits after it, when the shelf flickers for
// what comes next, and where a lift off target sends it back. Each is
// observed as a player would: the experiment's own replay script is played
// up to the item's pick, and then the finger does the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "tests/game/ExperimentFixture.h"

namespace {

// The side of the square a drop must touch (design units).
constexpr float kSquare = 10;
// Nothing more to touch after the drop: the experiment is over.
constexpr double kEnds = -1;
// No flicker of the shelf comes of the drop.
constexpr double kNoFlicker = -1;

struct CarriedItem {
    int experiment;
    std::string name;
    // What the finger picks (the script's touch begins on it), the how-manyth
    // time the script picks it, and what a lift off target sends back to
    // `home` (design units).
    std::string item;
    int nth;
    zv::Vec2 home;
    // What follows the finger: a twin shown in the item's stead, or the item.
    std::string carried;
    // The square the carried item's box must touch has its lower left
    // corner this far left of the hint marker (design units).
    float leftOffset;
    // The script's next touch is ignored this long after the drop, and
    // answered from then: the drop's touch pause (0: touch stays on), or,
    // where what it touches comes later, when that is there.
    double touchBack;
    // The shelf starts to flicker this long after the drop, for what comes
    // next; kNoFlicker: not for this drop.
    double flicker;
    // Whose box takes the pick, if not the item's (a spoon's plate).
    std::string touched;
};
void PrintTo(const CarriedItem& c, std::ostream* out) { *out << c.name; }

std::vector<CarriedItem> carriedItems() {
    // experiment, name, item, nth, home, carried, leftOffset, touchBack, flicker, touched
    std::vector<CarriedItem> rows = {
        // Experiment 1, the bubbles.
        {1, "bubbles_bucket", "bucketPanel", 1, {830, 230}, "bucketPanel", 0, 1, kNoFlicker, ""},
        {1, "bubbles_drill", "drillPanel", 1, {500, 210}, "drill", 100, 3, kNoFlicker, ""},
        {1, "bubbles_hose", "gasPipePanel", 1, {190, 175}, "gasPipePanel", 0, 5, 2, ""},
        {1, "bubbles_jug", "jugPanel", 1, {830, 210}, "jug", 0, 8, kNoFlicker, ""},
        {1, "bubbles_dryIce1", "dryIceBowlPanel", 1, {500, 200}, "fallingDryIce", 0, 1, kNoFlicker, ""},
        {1, "bubbles_dryIce2", "dryIceBowlPanel", 2, {500, 200}, "fallingDryIce", 0, 1, kNoFlicker, ""},
        {1, "bubbles_lid", "capPanel", 1, {190, 173}, "cap", 100, 1, 1, ""},
        {1, "bubbles_towel", "towelPanel", 1, {700, 170}, "towel", 0, 1, kNoFlicker, ""},
        {1, "bubbles_soapBowl", "soapBowlPanel", 1, {300, 190}, "soapBowlPanel", 0, 1, kNoFlicker, ""},
        // Experiment 2, the fountain.
        {2, "fountain_tray", "trayPanel", 1, {815, 170}, "trayPanel", 0, 1, kNoFlicker, ""},
        {2, "fountain_bottle", "waterBottlePanel", 1, {450, 210}, "waterBottlePanel", 0, 1, kNoFlicker, ""},
        {2, "fountain_screwdriver", "screwdriverPanel", 1, {150, 180}, "screwdriver", 100, 8, 4, ""},
        {2, "fountain_straw", "strawPanel", 1, {700, 180}, "straw", 0, 1, kNoFlicker, ""},
        {2, "fountain_glue", "gluePanel", 1, {300, 170}, "glueTube", 100, 6, 3, ""},
        {2, "fountain_funnel", "funnelPanel", 1, {700, 190}, "heldFunnel", 0, 1, kNoFlicker, ""},
        {2, "fountain_jug", "jugPanel", 1, {300, 210}, "jug", 0, 8, 8, ""},
        {2, "fountain_balloon", "balloonPanel", 1, {450, 190}, "balloon", 0, kEnds, kNoFlicker, ""},
        // Experiment 4, the popcorn.
        {4, "popcorn_glass", "glassPanel", 1, {840, 220}, "glassPanel", 0, 1, kNoFlicker, ""},
        // 10 units higher than its slide left it
        {4, "popcorn_bowl", "popcornBowlPanel", 1, {540, 200}, "popcornBowlPanel", 0, 4.2, kNoFlicker, ""},
        // touch is back at 2.7 s, when the powder bowl starts its 4 s slide in,
        // which brings it under the finger at 6.33 s
        {4, "popcorn_vinegar", "vinegarBottlePanel", 1, {250, 210}, "vinegarBottle", 0, 6.333, 2.7, ""},
        {4, "popcorn_powderBowl", "powderBowlPanel", 1, {700, 180}, "powderBowlPanel", 0, 1, kNoFlicker, ""},
        {4, "popcorn_spoon", "spoonPanel", 1, {250, 175}, "spoon", 0, kEnds, kNoFlicker, ""},
        // Experiment 5, the train.
        {5, "train_spring", "springPanel", 1, {815, 190}, "springPanel", 0, 1, kNoFlicker, ""},
        {5, "train_battery", "batteryPanel", 1, {450, 190}, "batteryPanel", 0, 1, kNoFlicker, ""},
        {5, "train_magnets", "magnetPanel", 1, {150, 190}, "magnetPanel", 0, 1, kNoFlicker, ""},
        {5, "train_firstMagnet", "magnet1", 1, {175, 359.44f}, "magnet1", 0, 1, kNoFlicker, ""},
        {5, "train_secondMagnet", "magnet2", 1, {300, 359.44f}, "magnet2", 0, 1, kNoFlicker, ""},
        {5, "train_firstRun", "train", 1, {620, 359.44f}, "train", 0, 3, kNoFlicker, ""},
        {5, "train_secondRun", "train", 2, {620, 359.44f}, "train", 0, kEnds, kNoFlicker, ""},
        // Experiment 6, the nuts.
        {6, "nuts_can1", "canPanel1", 1, {893.97f, 207.69f}, "canPanel1", 0, 1, kNoFlicker, ""},
        {6, "nuts_can2", "canPanel2", 1, {816.15f, 234.11f}, "canPanel2", 0, 1, kNoFlicker, ""},
        {6, "nuts_can3", "canPanel3", 1, {740.6f, 207.69f}, "canPanel3", 0, 1, kNoFlicker, ""},
        {6, "nuts_can4", "canPanel4", 1, {666.67f, 234.11f}, "canPanel4", 0, 1, kNoFlicker, ""},
        {6, "nuts_ruler", "rulerPanel", 1, {316.15f, 175}, "rulerPanel", 0, 6, 2, ""},
        {6, "nuts_magnet1", "magnetPanel1", 1, {808, 175}, "magnetPanel1", 0, 1, kNoFlicker, ""},
        {6, "nuts_magnet2", "magnetPanel2", 1, {559, 175}, "magnetPanel2", 0, 1, kNoFlicker, ""},
        // touch is back at 1 s; the first nut, sliding in from 3.5 s, is under the
        // finger at 6.85 s
        {6, "nuts_glass", "glassPanel", 1, {232, 220}, "glassPanel", 0, 6.85, 3, ""},
        {6, "nuts_nut1", "nutPanel1", 1, {780, 170}, "nutPanel1", 0, 1, kNoFlicker, ""},
        {6, "nuts_nut2", "nutPanel2", 1, {600, 170}, "nutPanel2", 0, 1, kNoFlicker, ""},
        {6, "nuts_nut3", "nutPanel3", 1, {400, 170}, "nutPanel3", 0, 1, kNoFlicker, ""},
        {6, "nuts_nut4", "nutPanel4", 1, {200, 170}, "nutPanel4", 0, 1, kNoFlicker, ""},
        // hangs back under the magnets
        {6, "nuts_chain", "nutChain", 1, {494.49f, 548.64f}, "nutChain", 0, kEnds, kNoFlicker, ""},
        // Experiment 7, milk and soda.
        {7, "milk_bottle", "colaBottlePanel", 1, {700, 250}, "colaBottlePanel", 0, 1, kNoFlicker, ""},
        // touch is back at 1 s, as the hint marker starts its 0.1 s move to the cap
        {7, "milk_carton", "milkPacketPanel", 1, {350, 220}, "milkPacket", 0, 1.1, kNoFlicker, ""},
        {7, "milk_pour", "milkPacket", 1, {750, 500}, "milkPacket", 0, 4, kNoFlicker, ""},
        // its second touch: the first takes it off the bottle. Touch is back at
        // 6 s; the hint marker comes to the bottle at 8.1 s
        {7, "milk_cap", "bottleCap", 2, {512, 180}, "bottleCap", 0, 8.1, kNoFlicker, ""},
        // Experiment 8, the flammable gas.
        {8, "gas_bucket", "soapBucketPanel", 1, {840, 200}, "soapBucketPanel", 0, 1, kNoFlicker, ""},
        // touch is back at 1 s; the hint marker comes to the hose at 2 s
        {8, "gas_bottle", "gasBottlePanel", 1, {540, 250}, "gasBottlePanel", 0, 2, kNoFlicker, ""},
        {8, "gas_lighter", "lighterPanel", 1, {220, 170}, "lighter", 0, 1.5, kNoFlicker, ""},
        // Experiment 9, the tornado.
        {9, "tornado_fullBottle", "fullBottlePanel", 1, {750, 240}, "fullBottlePanel", 0, 1, kNoFlicker, ""},
        {9, "tornado_nozzle", "nozzlePanel", 1, {512, 180}, "nozzlePanel", 0, 1, kNoFlicker, ""},
        {9, "tornado_emptyBottle", "emptyBottlePanel", 1, {250, 240}, "emptyBottlePanel", 0, 5, kNoFlicker, ""},
        // Experiment 10, burning money.
        {10, "money_glass", "glassPanel", 1, {840, 220}, "glassPanel", 0, 1, kNoFlicker, ""},
        {10, "money_alcohol", "alcoholPanel", 1, {540, 245}, "alcoholBottle", 0, 1.5, kNoFlicker, ""},
        {10, "money_spoon", "spoonPanel", 1, {250, 170}, "spoon", 0, 1.5, kNoFlicker, ""},
        // touch is back at 4 s; the hint marker comes to the spoon at 5 s
        {10, "money_bottleOverTheSpoon", "alcoholBottle", 1, {262, 500}, "alcoholBottle", 0, 5, kNoFlicker, ""},
        {10, "money_banknote", "banknotePanel", 1, {840, 190}, "banknote", 0, 1.5, kNoFlicker, ""},
        {10, "money_tongs", "tongsPanel", 1, {540, 170}, "tongs", 0, 2, kNoFlicker, ""},
        {10, "money_lighter", "lighterPanel", 1, {230, 170}, "lighter", 0, 1.5, kNoFlicker, ""},
        // Experiment 11, solubility: each spoon is picked by its plate.
        {11, "solubility_glass0", "glassPanel0", 1, {250, 220}, "glassPanel0", 0, 1, kNoFlicker, ""},
        {11, "solubility_glass1", "glassPanel1", 1, {550, 220}, "glassPanel1", 0, 1, kNoFlicker, ""},
        // touch is back at 1 s; the first plate, sliding in, is under the finger at 3.5 s
        {11, "solubility_glass2", "glassPanel2", 1, {830, 220}, "glassPanel2", 0, 3.5, kNoFlicker, ""},
        {11, "solubility_spoon0", "spoonPanel0", 1, {220, 190}, "loadedSpoon0", 0, 3, kNoFlicker, "platePanel0"},
        {11, "solubility_spoon1", "spoonPanel1", 1, {520, 190}, "loadedSpoon1", 0, 3, kNoFlicker, "platePanel1"},
        {11, "solubility_spoon2", "spoonPanel2", 1, {800, 190}, "loadedSpoon2", 0, kEnds, kNoFlicker, "platePanel2"},
        // Experiment 12, the ketchup diver.
        {12, "ketchup_bottle", "bottlePanel", 1, {840, 190}, "bottlePanel", 0, 1, kNoFlicker, ""},
        {12, "ketchup_packet", "packetPanel", 1, {590, 190}, "ketchupPacket", 0, 1.5, kNoFlicker, ""},
        {12, "ketchup_jug", "jugPanel", 1, {350, 220}, "jug", 0, 8, kNoFlicker, ""},
        // touch is back at 1.5 s; the hint marker comes to the bottle at 3.1 s
        {12, "ketchup_cap", "capPanel", 1, {130, 180}, "bottleCap", 0, 3.1, kNoFlicker, ""},
    };
    // Experiment 3, the snowstorm: six glasses worked a row at a time. The
    // glasses of a row follow each other without a pause; after a row's last
    // drop the shelf flickers, and the next row's first item, sliding in, is
    // under the finger some time after touch is back.
    const auto snow = [&rows](const std::string& name, int g, const std::string& item, int nth, zv::Vec2 home,
                              const std::string& carried, double touchBack, double lastTouchBack, double lastFlicker) {
        const bool last = g == 5;
        rows.push_back({3, "snow_" + name + std::to_string(g), item, nth, home, carried, 0,
                        last ? lastTouchBack : touchBack, last ? lastFlicker : kNoFlicker, ""});
    };
    for (int g = 0; g < 6; ++g) {
        const std::string n = std::to_string(g);
        const zv::Vec2 shelf{200 + 125.0f * static_cast<float>(g), 210};
        snow("smallGlass", g, "smallGlassPanel" + n, 1, shelf, "smallGlassPanel" + n, 0, 4.767, 1.5);
        snow("bigGlass", g, "bigGlassPanel" + n, 1, shelf, "bigGlassPanel" + n, 0, 4.9, 1.5);
        snow("jug", g, "jugPanel", g + 1, {512, 250}, "jugPanel", 5, 6.767, 3.5);
        snow("colour", g, "colorBottlePanel" + n, 1, shelf, "colorBottle" + n, 4.2, 5.567, 2.5);
        // The spoon is back on the shelf 1.8 s after each drop; the last one's
        // 1 s pause ends with the first glass pulsing to be poured.
        snow("spoon", g, "spoonPanel", g + 1, {517.51f, 230}, "loadedSpoon" + n, 1.8, 1, 3.5);
        snow("pour", g, "smallGlassFront" + n, 1, {shelf.x, 360}, "colouredGlass" + n, 0, kEnds, kNoFlicker);
    }
    return rows;
}

class CarriedItemTest : public ::testing::TestWithParam<CarriedItem>, public ExperimentPlay {
protected:
    CarriedItemTest() : ExperimentPlay(GetParam().experiment) {}

    const CarriedItem& row() const { return GetParam(); }
    // Up to the script's pick of the item, which is left for the test.
    void playToPick() {
        playScriptToTouchOf(row().touched.empty() ? row().item : row().touched, row().nth);
        ASSERT_EQ(nextScriptCommand().kind, ReplayCommand::Kind::Drag) << row().name;
    }
    zv::Vec2 pickPoint() const { return game::touchStart(nextScriptCommand()); }
    // The layer point (design times scale) as the window sees it.
    zv::Vec2 onWindow(zv::Vec2 layer) const { return game::onScreen(scene(), layer); }
};

// The finger puts the carried item's box just outside each side of the drop
// square, half a design unit off, and nothing drops; then just over its lower
// left corner, and it drops. Then, frame by frame, touch and the shelf.
TEST_P(CarriedItemTest, DropsOnlyOnItsSquareThenTouchComesBackAndTheShelfFlickersOnTime) {
    playToPick();
    const game::Mark picked = game::mark(sim);
    sim.down(pickPoint());
    zv::Node* carried = node(row().carried);
    zv::Node* marker = scene()->getHintMarker();
    ASSERT_NE(carried, nullptr);
    ASSERT_FALSE(game::parked(marker)) << "the hint marker shows the target";
    const zv::Vec2 markerAt = marker->getPosition();
    const zv::Vec2 square = markerAt - zv::Vec2{row().leftOffset * scaleX, 0};
    const zv::Vec2 side{kSquare * scaleX, kSquare * scaleY};
    const zv::Vec2 margin{0.5f * scaleX, 0.5f * scaleY};
    const zv::Rect box = carried->getBoundingBox();
    // Where the finger puts the box's lower left corner: the touch point
    // carries the item's anchor, which lies this far from that corner.
    const zv::Vec2 anchorFromCorner = carried->getPosition() - box.origin;
    const zv::Vec2 size{box.size.width, box.size.height};
    const auto putCornerAt = [&](zv::Vec2 corner) { sim.move(onWindow(corner + anchorFromCorner)); };
    const zv::Vec2 centred{square.x + side.x / 2 - size.x / 2, square.y + side.y / 2 - size.y / 2};
    const zv::Vec2 outside[] = {
        {square.x - margin.x - size.x, centred.y},  // left of it
        {square.x + side.x + margin.x, centred.y},  // right of it
        {centred.x, square.y - margin.y - size.y},  // below it
        {centred.x, square.y + side.y + margin.y},  // above it
    };
    // A drop moves the hint marker away from the target at once.
    for (const zv::Vec2 corner : outside) {
        putCornerAt(corner);
        EXPECT_EQ(marker->getPosition(), markerAt) << "no drop with the box at " << corner.x << "," << corner.y;
    }
    EXPECT_EQ(game::filesOf(game::cuesSince(sim, picked)), (std::vector<std::string>{"Button Tap.wav"}));
    putCornerAt(square + margin - size);
    ASSERT_NE(marker->getPosition(), markerAt) << "dropped with the box over the square's corner";
    const double dropped = sim.time();
    sim.up(onWindow(square + margin - size + anchorFromCorner));

    if (row().touchBack == kEnds) return;
    // Frame by frame, a tap where the script touches next, until the game
    // answers it; meanwhile, the shelf flickers when it should.
    const zv::Vec2 probe = game::touchStart(followingScriptTouch());
    zv::Node* shelf = node("panelBack");
    std::optional<double> answered;
    std::optional<double> flickered;
    const double frame = 1.0 / 60;
    const double until = std::max(row().touchBack, row().flicker) + 1;
    while (sim.time() - dropped < until && !(answered && (flickered || row().flicker == kNoFlicker))) {
        if (!flickered && shelf->getNumberOfRunningActions() > 0) flickered = sim.time() - dropped;
        if (!answered) {
            const game::Mark before = game::mark(sim);
            const int step = scene()->getStepIndex();
            sim.down(probe);
            sim.up(probe);
            if (!game::cuesSince(sim, before).empty() || scene()->getStepIndex() != step)
                answered = sim.time() - dropped;
        }
        sim.frames(1);
    }
    ASSERT_TRUE(answered) << "no touch answered in the " << until << " s after the drop";
    EXPECT_NEAR(*answered, row().touchBack, frame + 1e-6) << "the next touch is answered from then on, and not before";
    if (row().flicker != kNoFlicker) {
        ASSERT_TRUE(flickered) << "the shelf never flickered";
        EXPECT_NEAR(*flickered, row().flicker, frame + 1e-6) << "the shelf flickers for what comes next";
    }
}

// A lift off target sends the item back to its shelf place, pulsing, below
// carried items, with what was carried in its stead gone again; and it can
// then be carried as the script does.
TEST_P(CarriedItemTest, ALiftOffTargetSendsItBackPulsingAndItCanBeCarriedAgain) {
    playToPick();
    const int step = scene()->getStepIndex();
    const int z = node(row().item)->getLocalZOrder();
    const game::Mark t = game::mark(sim);
    sim.down(pickPoint());
    const zv::Vec2 target = scene()->getHintMarker()->getPosition();
    // Raised above the scene by the pick, it goes back down to 0; otherwise
    // it lies no higher than it did.
    const bool raised = node(row().item)->getLocalZOrder() == frame::kCarriedZ;
    sim.move(kEmptyCorner);
    sim.up(kEmptyCorner);
    EXPECT_EQ(game::filesOf(game::cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Wrong_tap.wav"}));
    EXPECT_EQ(scene()->getStepIndex(), step);
    zv::Node* item = node(row().item);
    EXPECT_TRUE(item->isVisible());
    game::expectNear(designPosition(row().item), row().home);
    EXPECT_GT(item->getNumberOfRunningActions(), 0u) << "pulsing again";
    if (raised)
        EXPECT_EQ(item->getLocalZOrder(), 0);
    else
        EXPECT_LE(item->getLocalZOrder(), z);
    EXPECT_TRUE(game::parked(scene()->getHintMarker()));
    if (row().carried != row().item) {
        EXPECT_TRUE(hidden(row().carried)) << row().carried << " goes away again";
        EXPECT_TRUE(game::parked(node(row().carried)));
    }
    // A moment later the script's own carry: picked (its click) and dropped
    // (the hint marker gone from the target), not sent back.
    sim.advance(0.1);
    const game::Mark again = game::mark(sim);
    playNextScriptCommand();
    const std::vector<std::string> cues = game::filesOf(game::cuesSince(sim, again));
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.front(), "Button Tap.wav");
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "Wrong_tap.wav"), 0);
    EXPECT_NE(scene()->getHintMarker()->getPosition(), target);
}

INSTANTIATE_TEST_SUITE_P(EveryExperiment, CarriedItemTest, ::testing::ValuesIn(carriedItems()),
                         [](const auto& row) { return row.param.name; });

}  // namespace
