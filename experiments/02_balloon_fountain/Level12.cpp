/*
 * Runs the balloon fountain experiment as eight drops, steps 0 to 7, in which a bottle in a tray
 * is pierced, fitted with a straw, glued, filled through a funnel and closed with a balloon that
 * drives a jet. buildScene creates the sprites and then fills the carries table, which gives each
 * step its item, target, pause and callback. The touch handlers hand that table to the shared
 * carrying code, and a successful drop runs the step's callback. The callbacks start timed actions
 * and bring in the next shelf items, so their delays have to agree with the pauses in the table.
 */
#include "experiments/02_balloon_fountain/Level12.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kTrayBack{512, 408.89f};
constexpr zv::Vec2 kTrayWater{505, 400};
// The hole the screwdriver makes, the straw goes through and the glue seals.
constexpr zv::Vec2 kHolePatch{619.98f, 432.88f};
// Shared by the bottle's water and its front, so that the two layers stay aligned.
constexpr zv::Vec2 kBottle{675.1f, 464.82f};
// The screwdriver works from here: pushed into the bottle and out again.
constexpr zv::Vec2 kScrewdriverAtWork{493.19f, 429.8f};
constexpr zv::Vec2 kStraw{636.84f, 449.9f};
constexpr zv::Vec2 kGlueTube{541.51f, 477.3f};
constexpr zv::Vec2 kFunnelBack{671.86f, 611.55f};
constexpr zv::Vec2 kJug{783.73f, 696.99f};
// On the bottle's mouth.
constexpr zv::Vec2 kBalloon{647.86f, 668.45f};

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kTrayHome{815, 170};
// A home must equal the item's start x plus its slide distance, here -200 + 650 = 450. Change one
// without the other and a wrong drop returns the item to a different place from where it first
// arrived.
constexpr zv::Vec2 kWaterBottleHome{450, 210};
constexpr zv::Vec2 kScrewdriverHome{150, 180};
constexpr zv::Vec2 kStrawHome{700, 180};
constexpr zv::Vec2 kGlueHome{300, 170};
constexpr zv::Vec2 kFunnelHome{700, 190};
constexpr zv::Vec2 kJugHome{300, 210};
constexpr zv::Vec2 kBalloonHome{450, 190};
}  // namespace

Level12::Level12()
    : ExperimentScene({.experiment = 2,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::BeforeIntro,
                       .hintMarker = HintMarkerOrder::AfterScene}) {}

Level12* Level12::create() { return zv::createAutoreleased<Level12>(); }
zv::Scene* Level12::createScene() { return zv::wrapInScene(create()); }

// The order matters: the carries table takes the sprite pointers as they are at that moment, so
// every sprite it names must be created before it. Shelf items start off the left edge at x -200
// and slide in later.
void Level12::buildScene() {
    trayPanel = addSprite("trayPanel", "tray_panel.png", {-200, 170});
    waterBottlePanel = addSprite("waterBottlePanel", "water_bottle_panel.png", {-200, 210});
    screwdriverPanel = addSprite("screwdriverPanel", "screwdriver_panel.png", {-200, 180});
    strawPanel = addSprite("strawPanel", "straw_panel.png", {-200, 180});
    gluePanel = addSprite("gluePanel", "glue_panel.png", {-200, 170});
    funnelPanel = addSprite("funnelPanel", "funnel_panel.png", {-200, 190});
    jugPanel = addSprite("jugPanel", "jug_panel.png", {-200, 210});
    balloonPanel = addSprite("balloonPanel", "balloon_panel.png", {-200, 190});
    trayBack = addSprite("trayBack", "tray_back_part.png", kTrayBack, 0, Initially::Hidden);
    trayWater = addSprite("trayWater", "water_tray.png", kTrayWater);
    // The water in the tray is at full size but transparent, because playFountain brings it up
    // with a fade. The hole patch and the bottle's water, by contrast, start hidden and are shown
    // by scaling.
    trayWater->setScale(1.07f * scaleX, 1.07f * scaleY);
    trayWater->setOpacity(0);
    // With z-order 3 the tray's front covers the bottle's front at 2, while the tray's back stays
    // at 0, so the bottle appears to stand inside the tray.
    trayFront = addSprite("trayFront", "tray_up_part.png", {512, 409.37f}, 3, Initially::Hidden);
    holePatch = addSprite("holePatch", "bottle_hole_part.png", kHolePatch, 0, Initially::Hidden);
    bottleWater = addSprite("bottleWater", "zoom_bottle_water_ani_4.png", kBottle, 0, Initially::Hidden);
    bottleFront = addSprite("bottleFront", "bottle_normal_up_part.png", kBottle, 2, Initially::Hidden);
    screwdriver = addSprite("screwdriver", "screwdriver_use.png", kScrewdriverAtWork, 0, Initially::Hidden);
    straw = addSprite("straw", "straw_use.png", kStraw, 0, Initially::Hidden);
    waterJet = addSprite("waterJet", "water_ani_1.png", {487.68f, 478.28f}, 0, Initially::Hidden);
    glueTube = addSprite("glueTube", "glue_tube_use_crosh.png", kGlueTube, 0, Initially::Hidden);
    // The drop forms at the tube's nozzle, in the tube's own units.
    glueDrop = addChildSprite(glueTube, "glueDrop", "Glue_drop.png", {161, 1.95f});
    // Kept at zero until glueStraw grows it to 1. That is full size here, since a child also takes
    // on the scale of its parent tube.
    glueDrop->setScale(0);
    funnelBack = addSprite("funnelBack", "funnel_back_part.png", kFunnelBack, 0, Initially::Hidden);
    heldFunnel = addSprite("heldFunnel", "funnel_move.png", {0, 0}, 0, Initially::Hidden);
    // The whole funnel exists only while it is carried, so it has no resting place and waits
    // parked.
    park(heldFunnel);
    jug = addSprite("jug", "jug_use_ani_1.png", kJug, 0, Initially::Hidden);
    funnelFront = addSprite("funnelFront", "funnel_up_part.png", {673.8f, 612.52f}, 0, Initially::Hidden);
    balloon = addSprite("balloon", "balloon_ani_1.png", kBalloon, 0, Initially::Hidden);

    // Steps 2, 4 and 6 name no next item, because their callbacks slide it in themselves and let
    // it pulse on arrival. Step 7 names none because nothing follows it. The tray is the one entry
    // without wrongWhileWaiting, so a lift before it is picked is no wrong drop.
    carries = {{
        {.step = 0,
         .item = trayPanel,
         .placed = trayFront,
         .target = kTrayBack,
         .home = kTrayHome,
         .pause = 1,
         .next = waterBottlePanel,
         .then = [this] { reveal(trayBack); }},
        {.step = 1,
         .item = waterBottlePanel,
         .placed = bottleFront,
         .target = kBottle,
         .home = kWaterBottleHome,
         .pause = 1,
         .next = screwdriverPanel,
         .wrongWhileWaiting = true,
         .then = [this] { collapse(waterBottlePanel); }},
        {.step = 2,
         .item = screwdriverPanel,
         .placed = screwdriver,
         .target = kHolePatch,
         .home = kScrewdriverHome,
         .pause = 8,
         .dragged = screwdriver,
         .successCue = "holeSFX.mp3",
         .afterDrop = AfterDrop::Collapse,
         .leftOffset = 100,
         .wrongWhileWaiting = true,
         .then = [this] { pierceBottle(); }},
        {.step = 3,
         .item = strawPanel,
         .placed = straw,
         .target = kHolePatch,
         .home = kStrawHome,
         .pause = 1,
         .next = gluePanel,
         .dragged = straw,
         .afterDrop = AfterDrop::Collapse,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 // The straw is dropped on the hole but rests at kStraw, so it is moved there, and
                 // it goes below the bottle's front at 2 so that its inner end is covered.
                 straw->setLocalZOrder(0);
                 straw->setPosition(design(kStraw));
             }},
        {.step = 4,
         .item = gluePanel,
         .placed = glueTube,
         .target = kHolePatch,
         .home = kGlueHome,
         .pause = 6,
         .dragged = glueTube,
         .successCue = "DropSFX.mp3",
         .afterDrop = AfterDrop::Collapse,
         .leftOffset = 100,
         .wrongWhileWaiting = true,
         .then = [this] { glueStraw(); }},
        // The funnel is carried whole and stands on the bottle in two layers.
        {.step = 5,
         .item = funnelPanel,
         .placed = heldFunnel,
         .target = kFunnelBack,
         .home = kFunnelHome,
         .pause = 1,
         .next = jugPanel,
         .dragged = heldFunnel,
         .afterDrop = AfterDrop::Collapse,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 // The dropped position is discarded: the two standing layers already have their
                 // places from buildScene and only need to be shown.
                 collapse(heldFunnel);
                 reveal(funnelFront);
                 reveal(funnelBack);
             }},
        {.step = 6,
         .item = jugPanel,
         .placed = jug,
         .target = kJug,
         .home = kJugHome,
         .pause = 8,
         .dragged = jug,
         .afterDrop = AfterDrop::Collapse,
         .wrongWhileWaiting = true,
         .then = [this] { fillBottle(); }},
        // The last drop: no pause follows. Its shelf item is collapsed as
        // every other's, so that it cannot show again beside the balloon.
        {.step = 7,
         .item = balloonPanel,
         .placed = balloon,
         .target = kBalloon,
         .home = kBalloonHome,
         .pause = 0,
         .dragged = balloon,
         .afterDrop = AfterDrop::Collapse,
         .wrongWhileWaiting = true,
         .then = [this] { playFountain(); }},
    }};
}

// Delay and duration add up to 3 s for each item (0 + 3, 1 + 2, 2 + 1), so the three arrive
// together. Only the tray pulses, as it is the one wanted at step 0.
void Level12::slideInPanelItems() {
    slideIn(trayPanel, {.dx = 1015, .seconds = 3, .pulseAfter = true});
    slideIn(waterBottlePanel, {.delay = 1, .dx = 650, .seconds = 2});
    slideIn(screwdriverPanel, {.delay = 2, .dx = 350, .seconds = 1});
}

// A method of its own so that pierceBottle can schedule it by pointer, 0.9 s after the drop.
void Level12::bottleTextureChange() { bottleFront->setTexture("bottle_up_part_hole.png"); }

void Level12::wtrSFX() { playSoundCue("wtrSFx.mp3"); }

void Level12::particle12Fun() { burstAtHintMarker(); }

void Level12::touchBegan() { pickCarried(carries); }

void Level12::touchMoved() {
    // The bottle follows any drag at its step, picked or not; it can meet its
    // target only once picked, since the hint marker waits parked till then.
    if (stepIndex == 1 && !isIdle(waterBottlePanel)) {
        // Set without design(), unlike the constants above: the touch point is already in the
        // layer's units.
        waterBottlePanel->setPosition(touchPoint);
        return;
    }
    dragCarried(carries);
}

void Level12::touchEnded() { dropCarriedWrong(carries); }

// The screwdriver drops to z-order 0, below the bottle's front, so its tip vanishes into the
// bottle as it is pushed in. The straw and glue start sliding at 4 s and take up to 3 s, which
// fits inside the 8 s pause of step 2; a longer slide would need a longer pause.
void Level12::pierceBottle() {
    screwdriver->setLocalZOrder(0);
    screwdriver->setPosition(design(kScrewdriverAtWork));
    pushInAndLeave(screwdriver);
    after(0.9f, &Level12::bottleTextureChange);
    after(4, &ExperimentScene::animationPnl);
    // The second item ends 400 units to the left of the first: the straw at -200 + 900 = 700 and
    // the glue at 300, matching kStrawHome and kGlueHome.
    slideInRow(std::array{strawPanel, gluePanel}, {.delay = 4, .dx = 900, .seconds = 3, .pulseAfter = true}, -400, -1);
}

// One drop takes 0.1 + 0.2 + 0.1 = 0.4 s, so both are done at 0.8 s, before the tube leaves at 1
// s. The zero-length move up by 10 cancels the fall; without it the second drop would start 10
// units below the nozzle. The drop moves in the tube's units and needs no scaleX or scaleY,
// whereas the tube's own move does.
void Level12::glueStraw() {
    glueTube->setLocalZOrder(0);
    glueTube->setPosition(design(kGlueTube));
    glueTube->runAction(zv::Sequence::create(
        {zv::DelayTime::create(1), zv::MoveBy::create(0.3f, {-1000 * scaleX, 0}), zv::DelayTime::create(1)}));
    // Two drops grow at the nozzle, fall on the hole and are gone.
    glueDrop->runAction(zv::Repeat::create(
        zv::Sequence::create({zv::ScaleTo::create(0.1f, 1), zv::MoveBy::create(0.2f, {0, -10}),
                              zv::DelayTime::create(0.1f), zv::MoveBy::create(0, {0, 10}), zv::ScaleTo::create(0, 0)}),
        2));
    // The patch spreads from 0.5 s to 1.25 s, starting while the drops fall. Its z-order of 1 puts
    // it over the straw at 0 and under the bottle's front at 2.
    holePatch->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.5f), zv::ScaleTo::create(0.75f, scaleX, scaleY)}));
    holePatch->setLocalZOrder(1);
    after(3, &ExperimentScene::animationPnl);
    slideInRow(std::array{funnelPanel, jugPanel}, {.delay = 3, .dx = 900, .seconds = 3, .pulseAfter = true}, -400, -1);
}

// Everything here is timed from the drop and must end within the 8 s pause of step 6, except the
// funnel's exit and the balloon's slide, which begin as that pause ends. Repeated numbers in the
// frame lists hold a picture: ten entries of 0.5 s give the 5 s pour, eight give the 4 s filling.
void Level12::fillBottle() {
    after(2.4f, &Level12::wtrSFX);
    jug->setPosition(design(kJug));
    jug->setLocalZOrder(0);
    // Lifts the funnel's front over the jug at 0 while its back stays at 0, so the stream seems to
    // run into the funnel.
    funnelFront->setLocalZOrder(1);
    // It pours from 0.2 s to 5.2 s, then tips and leaves to the right.
    jug->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.2f),
                              buildAnimation(pourAnimation, pourAction,
                                             frameFiles("jug_use_ani_%d.png", {1, 2, 3, 4, 4, 4, 4, 5, 5, 6}), 0.5f),
                              zv::RotateTo::create(0.1f, 90), zv::MoveBy::create(0.3f, {1000 * scaleX, 0})}));
    // The bottle fills from 1.5 s to 5.5 s.
    bottleWater->runAction(zv::Sequence::create(
        {zv::DelayTime::create(1.5f), zv::ScaleTo::create(0, scaleX, scaleY),
         buildAnimation(fillAnimation, fillAction, frameFiles("zoom_bottle_water_ani_%d.png", {1, 2, 3, 3, 3, 3, 4, 4}),
                        0.5f)}));
    // The funnel is lifted away when touch comes back and the balloon arrives.
    for (zv::Sprite* part : {funnelFront, funnelBack})
        part->runAction(zv::Sequence::create({zv::DelayTime::create(8), zv::MoveBy::create(0.3f, {0, 1000 * scaleY})}));
    after(8, &ExperimentScene::animationPnl);
    slideIn(balloonPanel, {.delay = 8, .dx = 650, .seconds = 3, .pulseAfter = true});
}

// The jet appears at 1 s and plays eleven frames of 0.15 s from 1.1 s to 2.75 s. The tray's fade
// has the same start and length, so the tray fills exactly while the jet runs. The draining frames
// go down from 3 to 1, carrying on from picture 4, on which fillBottle ended.
void Level12::playFountain() {
    after(1.3f, &Level12::wtrSFX);
    balloon->setPosition(design(kBalloon));  // it stays above everything, at z-order 100
    waterJet->runAction(zv::Sequence::create(
        {zv::DelayTime::create(1), zv::ScaleTo::create(0.1f, scaleX, scaleY),
         buildAnimation(jetAnimation, jetAction, frameFiles("water_ani_%d.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                        0.15f)}));
    balloon->runAction(zv::Sequence::create(
        {zv::DelayTime::create(1.1f), buildAnimation(balloonAnimation, balloonAction,
                                                     frameFiles("balloon_ani_%d.png", {1, 2, 3, 4, 5, 6}), 0.23f)}));
    trayWater->runAction(zv::Sequence::create({zv::DelayTime::create(1.1f), zv::FadeTo::create(1.65f, 255)}));
    // The bottle empties and its water is gone at 2.9 s.
    bottleWater->runAction(zv::Sequence::create(
        {zv::DelayTime::create(1.1f),
         buildAnimation(drainAnimation, drainAction, frameFiles("zoom_bottle_water_ani_%d.png", {3, 2, 2, 1}), 0.45f),
         zv::ScaleTo::create(0, 0, scaleY)}));
    // Called at the drop itself, not after the show: the lines above only start or schedule
    // actions, so the fountain plays while the finale is already under way.
    complete();
}
