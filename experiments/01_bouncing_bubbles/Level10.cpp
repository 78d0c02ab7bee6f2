/*
 * Builds the whole scene up front, much of it hidden, and brings it into play as stepIndex climbs
 * from 0 to 11. Steps 0 to 3 and 5 to 7 carry a shelf item to its place; they are rows in carries,
 * which the touch handlers try first. Step 4, two pieces of dry ice from one bowl, and steps 8 to
 * 10, taps on the hint marker and the bubble, are handled by methods of their own. These set
 * stepIndex themselves and start timed actions, so delays, touch pauses and animation lengths have
 * to agree.
 */
#include "experiments/01_bouncing_bubbles/Level10.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kBucket{771.73f, 467.25f};
constexpr zv::Vec2 kHole{687.1f, 485.74f};
// Besides being the cap's place, this is the bucket's mouth: the hint waits here while dry ice is
// carried, and a dropped piece passes through it.
constexpr zv::Vec2 kCap{765.57f, 581};
constexpr zv::Vec2 kJugTarget{610, 600};
// The jug pours from a little below where it was brought.
constexpr zv::Vec2 kJugPouring{610, 570};
constexpr zv::Vec2 kTowel{505, 305};
constexpr zv::Vec2 kSoapWater{228.92f, 406.94f};
// The drill works from here: pushed into the hole and out again.
constexpr zv::Vec2 kDrillAtWork{493.19f, 429.8f};
// The two taps that send the smoke through the hose are asked for here.
constexpr zv::Vec2 kFirstTap{420.56f, 496.27f};
constexpr zv::Vec2 kSecondTap{450, 486.27f};
// The two pieces of dry ice lie side by side in the bucket.
constexpr std::array<zv::Vec2, 2> kDryIceSlots{{{730.22f, 410}, {801.88f, 410}}};

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kBucketHome{830, 230};
constexpr zv::Vec2 kDrillHome{500, 210};
constexpr zv::Vec2 kGasPipeHome{190, 175};
constexpr zv::Vec2 kJugHome{830, 210};
constexpr zv::Vec2 kDryIceBowlHome{500, 200};
constexpr zv::Vec2 kCapHome{190, 173};
constexpr zv::Vec2 kTowelHome{700, 170};
constexpr zv::Vec2 kSoapBowlHome{300, 190};

constexpr const char* kDropCue = "DropSFX.mp3";
}  // namespace

Level10::Level10()
    : ExperimentScene({.experiment = 1,
                       .panelFrontZ = 1000,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 2500,
                       .click = PlayStartClick::BeforeIntro}) {}

Level10* Level10::create() { return zv::createAutoreleased<Level10>(); }
zv::Scene* Level10::createScene() { return zv::wrapInScene(create()); }

void Level10::buildScene() {
    // The shelf items start off screen at x -200, so each slide's dx must equal the home's x plus
    // 200: 1030 for the bucket at 830, 700 for the drill at 500. Change one and the item comes to
    // rest somewhere other than where a wrong drop returns it.
    bucketPanel = addSprite("bucketPanel", "bucket_panel.png", {-200, 230});
    gasPipePanel = addSprite("gasPipePanel", "gas_pipe_panel.png", {-200, 175});
    drillPanel = addSprite("drillPanel", "drill_machine_panel.png", {-200, 210});
    jugPanel = addSprite("jugPanel", "hot_water_jug_panel.png", {-200, 210});
    dryIceBowlPanel = addSprite("dryIceBowlPanel", "dry_ice_bowl_panel.png", {-200, 200});
    capPanel = addSprite("capPanel", "bucket_cap_panel.png", {-200, 173});
    towelPanel = addSprite("towelPanel", "towel_panel.png", {-200, 170});
    soapBowlPanel = addSprite("soapBowlPanel", "liquid_water_bowl.png", {-200, 190});
    bucketBack = addSprite("bucketBack", "10_bucket_back.png", kBucket, 0, Initially::Hidden);
    hotWater = addSprite("hotWater", "bucket_water_ani_1.png", kBucket, 1, Initially::Hidden);
    // Transparent as well as hidden: pourHotWater fades it to 255 first and sets its full scale
    // after that, so the water appears whole instead of fading in.
    hotWater->setOpacity(0);
    // The smoke breathes from the start; it shows once the first piece of
    // dry ice has landed.
    bucketSmoke = addSprite("bucketSmoke", "bubble_gas_ani_3.png", {771.73f, 400}, 1);
    bucketSmoke->setOpacity(0);
    // A ten-second cycle that only touches the scale, so the fades in dropDryIce and blowBubble
    // can run beside it.
    bucketSmoke->runAction(zv::RepeatForever::create(zv::Sequence::create(
        {zv::ScaleTo::create(5, 0.8f * scaleX, 0.8f * scaleY), zv::ScaleTo::create(5, 0.9f * scaleX, 0.9f * scaleY)})));
    // The layers make the bucket hollow: the back is at 0, water, smoke and dry ice at 1, the hose
    // at 2 and this front at 3, with the cap over it at 4.
    bucketTop = addSprite("bucketTop", "bucket_up.png", kBucket, 3, Initially::Hidden);
    // Never shown: only its place serves, as the target of the drill and the hose.
    holeMarker = addSprite("holeMarker", "bucket_hole_dril.png", kHole, 0, Initially::Hidden);
    cap = addSprite("cap", "bucket_cap_use.png", kCap, 4, Initially::Hidden);
    drill = addSprite("drill", "drill_machine_use.png", {508, 429.8f}, 0, Initially::Hidden, {0.3f, 0.9f});
    gasPipe = addSprite("gasPipe", "gas_pip_on_towl_use_1.png", {696.83f, 490.27f}, 2, Initially::Hidden, {1, 0.9f});
    // The fog rolls at the hose's end all along; it shows when the smoke comes.
    pipeFog = addChildSprite(gasPipe, "pipeFog", "fog_on_pipe_ani_1.png", {260, -50}, 0);
    pipeFog->runAction(zv::RepeatForever::create(
        buildAnimation(fogAnimation, fogAction, frameFiles("fog_on_pipe_ani_%d.png", {1, 2}), 0.3f)));
    soapBubble = addSprite("soapBubble", "bubble_gas_ani_1.png", {493.52f, 295.56f}, 1);
    // Opacity also serves as state here: touchBegan accepts a tap on the bubble only once it has
    // reached 255.
    soapBubble->setOpacity(0);
    jug = addSprite("jug", "jug_ani_1.png", kJugTarget, 0, Initially::Hidden);
    // Whether these are hidden is the only record of which slots are filled; touchBegan and
    // dropDryIce both read it.
    for (size_t i = 0; i < dryIce.size(); ++i)
        dryIce[i] = addSprite(numbered("dryIce%d", static_cast<int>(i) + 1), "dry_ice_use.png", kDryIceSlots[i], 1,
                              Initially::Hidden);
    fallingDryIce = addSprite("fallingDryIce", "dry_ice_use.png", {0, 0}, 0, Initially::Hidden);
    // Hidden means that no piece is being carried or is still falling, which touchBegan checks
    // before it hands out another.
    park(fallingDryIce);
    towel = addSprite("towel", "towel_use.png", {497.08f, 310}, 0, Initially::Hidden);
    soapWaterBack = addSprite("soapWaterBack", "bowl_water_soap_liquid_back.png", kSoapWater, 0, Initially::Hidden);
    soapWaterFront = addSprite("soapWaterFront", "bowl_water_soap_liquid_up.png", kSoapWater, 3, Initially::Hidden);

    // One row for each step that carries an item to a target. Step 4 has none, because its bowl
    // stays on the shelf and gives two pieces; the taps from step 8 on have none either. Each then
    // holds what is special to its step.
    carries = {{
        {.step = 0,
         .item = bucketPanel,
         .placed = bucketTop,
         .target = kBucket,
         .home = kBucketHome,
         .pause = 1,
         .next = drillPanel,
         .then = [this] { reveal(bucketBack); }},
        {.step = 1,
         .item = drillPanel,
         .placed = drill,
         .target = kHole,
         .home = kDrillHome,
         .pause = 3,
         .next = gasPipePanel,
         .dragged = drill,
         .successCue = "drilSFX.mp3",
         .afterDrop = AfterDrop::Collapse,
         .leftOffset = 100,
         .wrongWhileWaiting = true,
         .then = [this] { drillHole(); }},
        {.step = 2,
         .item = gasPipePanel,
         .placed = gasPipe,
         .target = kHole,
         .home = kGasPipeHome,
         .pause = 5,
         .successCue = "holeSFX.mp3",
         .then =
             [this] {
                 after(2, &ExperimentScene::animationPnl);
                 // The three slides start a second apart and end together: 2 + 4, 3 + 3 and 4 + 2
                 // are all 6 s. Only the jug, which is wanted next, pulses afterwards.
                 slideIn(jugPanel, {.delay = 2, .dx = 1030, .seconds = 4, .pulseAfter = true});
                 slideIn(dryIceBowlPanel, {.delay = 3, .dx = 700, .seconds = 3});
                 slideIn(capPanel, {.delay = 4, .dx = 390, .seconds = 2});
             }},
        {.step = 3,
         .item = jugPanel,
         .placed = jug,
         .target = kJugTarget,
         .home = kJugHome,
         .pause = 8,
         .dragged = jug,
         .afterDrop = AfterDrop::Collapse,
         .wrongWhileWaiting = true,
         .then = [this] { pourHotWater(); }},
        {.step = 5,
         .item = capPanel,
         .placed = cap,
         .target = kCap,
         .home = kCapHome,
         .pause = 1,
         .dragged = cap,
         .afterDrop = AfterDrop::Collapse,
         .leftOffset = 100,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 // The dragged sprite is also the one that stays, so it gets its layer above the
                 // bucket's front and its exact place, not the spot the finger had reached.
                 cap->setLocalZOrder(4);
                 cap->setPosition(design(kCap));
                 after(1, &ExperimentScene::animationPnl);
                 // The towel travels 900, from -200 to 700. The -400 shortens the bowl's way to
                 // 500, which ends at its home, 300.
                 slideInRow(std::array{towelPanel, soapBowlPanel},
                            {.delay = 1, .dx = 900, .seconds = 3, .pulseAfter = true}, -400, -1);
             }},
        {.step = 6,
         .item = towelPanel,
         .placed = towel,
         .target = kTowel,
         .home = kTowelHome,
         .pause = 1,
         .next = soapBowlPanel,
         .dragged = towel,
         .afterDrop = AfterDrop::Collapse,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 towel->setLocalZOrder(0);
                 towel->setPosition(design(kTowel));
             }},
        {.step = 7,
         .item = soapBowlPanel,
         .placed = soapWaterFront,
         .target = kSoapWater,
         .home = kSoapBowlHome,
         .pause = 1,
         .successCue = "tap.mp3",
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 // Back at layer 0 and front at 3 leave the hose, at 2, between them, so it can
                 // look dipped into the bowl.
                 reveal(soapWaterBack);
                 // The marker is more than a hint from here on: steps 8 and 9 accept a tap only
                 // inside it.
                 hintMarker->setPosition(design(kFirstTap));
             }},
    }};
}

void Level10::slideInPanelItems() {
    // Staggered starts with a common end: 0 + 3, 1 + 2 and 2 + 1 s.
    slideIn(bucketPanel, {.dx = 1030, .seconds = 3, .pulseAfter = true});
    slideIn(drillPanel, {.delay = 1, .dx = 700, .seconds = 2});
    slideIn(gasPipePanel, {.delay = 2, .dx = 390, .seconds = 1});
}

void Level10::bktTextureChange() { bucketTop->setTexture("bucket_hole_up.png"); }

void Level10::wtrSFX() { playSoundCue("wtrSFx.mp3"); }

void Level10::particle10Fun() { burstAtHintMarker(); }

void Level10::touchBegan() {
    if (pickCarried(carries)) return;
    const bool slotFree = isHidden(dryIce[0]) || isHidden(dryIce[1]);
    // A piece is handed out only at step 4, with none under way and a slot still empty. The bowl
    // itself is not carried, so this cannot be a row in carries.
    if (inside(dryIceBowlPanel) && isHidden(fallingDryIce) && stepIndex == 4 && slotFree) {
        pickDryIce();
    } else if (inside(hintMarker) && stepIndex == 8) {
        dipHose();
    } else if (inside(hintMarker) && stepIndex == 9) {
        blowBubble();
    } else if (inside(soapBubble) && soapBubble->getOpacity() == 255 && stepIndex == 10) {
        burstBubble();
    }
}

void Level10::touchMoved() {
    if (dragCarried(carries)) return;
    // The piece drops during a move, as soon as the test succeeds; lifting the finger before that
    // counts as a wrong drop in touchEnded.
    if (stepIndex == 4 && !isHidden(fallingDryIce) && dragAndTest(fallingDryIce)) dropDryIce();
}

void Level10::touchEnded() {
    if (dropCarriedWrong(carries)) return;
    // While dry ice is still wanted, any lift sends the piece back to its bowl.
    if (stepIndex == 4 && !isHidden(dryIceBowlPanel)) {
        wrongDrop(dryIceBowlPanel, kDryIceBowlHome);
        // Hiding the piece is also what allows touchBegan to hand out the next one.
        collapse(fallingDryIce);
        park(fallingDryIce);
    }
}

void Level10::drillHole() {
    drill->setLocalZOrder(0);
    drill->setPosition(design(kDrillAtWork));
    pushInAndLeave(drill);
    // The holed picture waits until the drill is at work, so that the hole does not show at the
    // moment of the drop.
    after(0.6f, &Level10::bktTextureChange);
}

void Level10::pourHotWater() {
    // Timed with the water, which becomes visible after 2 + 0.3 s.
    after(2.3f, &Level10::wtrSFX);
    jug->setLocalZOrder(0);
    jug->setPosition(design(kJugPouring));
    // It pours from 0.5 s to 5.5 s, then tips over and is lifted away.
    jug->runAction(zv::Sequence::create(
        {zv::DelayTime::create(0.5f),
         buildAnimation(pourAnimation, pourAction, frameFiles("jug_ani_%d.png", {1, 2, 3, 4, 4, 5, 5, 6, 6, 7}), 0.5f),
         zv::RotateTo::create(0.1f, -90), zv::MoveBy::create(0.3f, {0, 600 * scaleY})}));
    // The water shows at 2.3 s and rises until 6.3 s.
    hotWater->runAction(zv::Sequence::create(
        {zv::DelayTime::create(2), zv::FadeTo::create(0.3f, 255), zv::ScaleTo::create(0, scaleX, scaleY),
         buildAnimation(waterAnimation, waterAction, frameFiles("bucket_water_ani_%d.png", {1, 2, 2, 2, 3, 3, 3, 3}),
                        0.5f)}));
    // Eight seconds, like the pause in the jug's row, outlasts both sequences: the jug is gone at
    // 5.5 + 0.1 + 0.3 = 5.9 s and the water is still at 2.3 + 8 * 0.5 = 6.3 s.
    pulseAfter(dryIceBowlPanel, 8);
}

void Level10::pickDryIce() {
    clickedSound();
    // The bowl stays on the shelf; a piece is carried from it.
    dryIceBowlPanel->stopAllActions();
    fallingDryIce->setPosition(dryIceBowlPanel->getPosition());
    reveal(fallingDryIce);
    fallingDryIce->setLocalZOrder(frame::kCarriedZ);
    // Placed at the bucket's mouth, where dropDryIce will also set off its burst.
    hintMarker->setPosition(design(kCap));
}

void Level10::dropDryIce() {
    // Longer than the 0.4 s the piece needs to land. Until then its slot still counts as empty,
    // and a second drop would choose the same one.
    pauseTouch(1);
    // Slot 0 is filled first, so this also tells the first piece from the second. It must be read
    // before the resting piece is shown.
    const size_t slot = isHidden(dryIce[0]) ? 0 : 1;
    playCue(kDropCue);
    // The burst comes from the marker's position, so it has to precede the parking below.
    particle10Fun();
    // Only the first piece starts the smoke, which is full 2 s after the drop.
    if (slot == 0) bucketSmoke->runAction(zv::Sequence::create({zv::DelayTime::create(1), zv::FadeTo::create(1, 255)}));
    park(hintMarker);
    fallingDryIce->setLocalZOrder(0);
    // In through the bucket's open top to its slot, where the piece lying
    // there takes over.
    fallingDryIce->runAction(zv::Sequence::create(
        {zv::MoveTo::create(0.1f, design(kCap)), zv::MoveTo::create(0.3f, design(kDryIceSlots[slot])),
         zv::ScaleTo::create(0, 0, scaleY), zv::MoveTo::create(0, frame::kParkingPoint)}));
    // The resting piece appears at 0.1 + 0.3 = 0.4 s, just as the falling one is collapsed and
    // parked for reuse. From 2.4 s to 3.4 s it fades to opacity 100.
    dryIce[slot]->runAction(zv::Sequence::create({zv::DelayTime::create(0.4f), zv::ScaleTo::create(0, scaleX, scaleY),
                                                  zv::DelayTime::create(2), zv::FadeTo::create(1, 100)}));
    if (slot == 0) {
        // A second piece is needed: the bowl no longer pulses, but keyboard
        // play's Tab visits it.
        dryIceBowlPanel->setTouchTarget(zv::Node::TouchTarget::Button);
        // stepIndex stays at 4, so the bowl goes on giving out dry ice.
        return;
    }
    dryIceBowlPanel->stopAllActions();
    collapse(dryIceBowlPanel);
    park(dryIceBowlPanel);
    // Set by hand, since no row in carries covers step 4; the cap's row takes over from here.
    stepIndex = 5;
    pulse(capPanel);
}

void Level10::dipHose() {
    clickedSound();
    particle10Fun();
    park(hintMarker);
    gasPipe->setTexture("gas_pip_on_towl_use_2.png");
    // The marker returns after 3 s, as the touch pause ends. Step 9 is set at once, but with the
    // marker parked there is nothing to tap before then.
    hintMarkerLater(3, design(kSecondTap), 0.1f);
    pauseTouch(3);
    stepIndex = 9;
}

void Level10::blowBubble() {
    clickedSound();
    particle10Fun();
    park(hintMarker);
    // Covers the whole effect: the fog is gone at 1 + 0.3 + 1 + 0.1 = 2.4 s and the bubble is
    // whole at 1.8 s, so its opacity is 255 when touches return.
    pauseTouch(3);
    gasPipe->setTexture("gas_pip_on_towl_use_3.png");
    stepIndex = 10;
    // The smoke leaves the bucket, pours out of the hose's end and fills a
    // bubble on the towel, whole 1.8 s after the tap.
    bucketSmoke->runAction(zv::FadeTo::create(0.3f, 0));
    pipeFog->runAction(zv::Sequence::create({zv::DelayTime::create(1), zv::FadeTo::create(0.3f, 255),
                                             zv::DelayTime::create(1), zv::FadeTo::create(0.1f, 0)}));
    soapBubble->runAction(zv::Sequence::create({zv::DelayTime::create(1.5f), zv::FadeTo::create(0.3f, 255)}));
    pulse(soapBubble);
}

void Level10::burstBubble() {
    playCue("bullet.mp3");
    // No branch in touchBegan matches 11, so a second tap cannot burst the bubble again.
    stepIndex = 11;
    // Ends the pulse, and any fade still running, before the burst takes over the sprite.
    soapBubble->stopAllActions();
    soapBubble->runAction(zv::Sequence::create(
        {buildAnimation(burstAnimation, burstAction, frameFiles("bubble_gas_ani_%d.png", {2, 3}), 0.2f),
         zv::DelayTime::create(1.5f), zv::FadeTo::create(0.3f, 0)}));
    // Called within the same tap, without waiting for the burst, which lasts 2 * 0.2 + 1.5 + 0.3 =
    // 2.2 s.
    complete();
}
