/*
 * Runs a drag-and-tap experiment: three shelf items are carried in turn to build a stack, then a
 * tap on the arrow turns it and a tap on its neck starts the final animation. The order is kept in
 * stepIndex: each carry names the step it belongs to, turnBottles() needs 3 and sets 4,
 * releaseTornado() needs 4 and sets 5. The sprites must exist before carries is filled, because
 * the table stores their pointers.
 */
#include "experiments/09_tornado/Level4.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kLowerBottle{512, 360.41f};
constexpr zv::Vec2 kUpperBottle{512, 587.55f};
// Lies about midway between the two bottle points, (360.41 + 587.55) / 2 = 473.98, so it also
// places the joined picture and the spot for the final tap.
constexpr zv::Vec2 kNozzle{512, 474.22f};

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kFullBottleHome{750, 240};
constexpr zv::Vec2 kNozzleHome{512, 180};
constexpr zv::Vec2 kEmptyBottleHome{250, 240};
}  // namespace

Level4::Level4()
    : ExperimentScene({.experiment = 9,
                       .panelFrontZ = 1000,
                       .hintPulseHalf = 0.5f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 2500,
                       .click = PlayStartClick::BeforeIntro}) {}

Level4* Level4::create() { return zv::createAutoreleased<Level4>(); }
zv::Scene* Level4::createScene() { return zv::wrapInScene(create()); }

void Level4::buildScene() {
    // The items start at x = -200 with the y of their homes, since the slide-ins give a dx only.
    fullBottlePanel = addSprite("fullBottlePanel", "bottle_full_panel.png", {-200, 240});
    emptyBottlePanel = addSprite("emptyBottlePanel", "empty_bottle_panel.png", {-200, 240});
    nozzlePanel = addSprite("nozzlePanel", "nozel_panel.png", {-200, 180});
    lowerBottle = addSprite("lowerBottle", "bottle_down.png", kLowerBottle, 2, Initially::Hidden);
    upperBottle = addSprite("upperBottle", "bottle_up_use_2.png", kUpperBottle, 2, Initially::Hidden);
    nozzle = addSprite("nozzle", "nozel_use.png", kNozzle, 2, Initially::Hidden);
    joinedBottles = addSprite("joinedBottles", "bottle_use_arrow_1.png", kNozzle, 2, Initially::Hidden);
    arrow = addSprite("arrow", "arrow.png", {512, 478.28f}, 5, Initially::Hidden);
    arrow->setOpacity(170);
    // The .next links lead from full bottle to nozzle to empty bottle; the last entry has none and
    // hands over to rockArrow() instead.
    carries = {{
        {.step = 0,
         .item = fullBottlePanel,
         .placed = lowerBottle,
         .target = kLowerBottle,
         .home = kFullBottleHome,
         .pause = 1,
         .next = nozzlePanel},
        {.step = 1,
         .item = nozzlePanel,
         .placed = nozzle,
         .target = kNozzle,
         .home = kNozzleHome,
         .pause = 1,
         .next = emptyBottlePanel},
        {.step = 2,
         .item = emptyBottlePanel,
         .placed = upperBottle,
         .target = kUpperBottle,
         .home = kEmptyBottleHome,
         .pause = 5,
         .then = [this] { rockArrow(); }},
    }};
}

void Level4::slideInPanelItems() {
    // Start plus dx must equal the home x: -200 + 950 = 750, -200 + 712 = 512, -200 + 450 = 250.
    // Delay plus seconds is 3 for each, so they arrive together.
    slideIn(fullBottlePanel, {.dx = 950, .seconds = 3, .pulseAfter = true});
    slideIn(nozzlePanel, {.delay = 1, .dx = 712, .seconds = 2});
    slideIn(emptyBottlePanel, {.delay = 2, .dx = 450, .seconds = 1});
}

void Level4::bothBottleTextureChange() { joinedBottles->setTexture("bottle_use_arrow_2.png"); }

void Level4::wtrSFX() { playSoundCue("wtrSFx.mp3"); }

void Level4::particle4Fun() { burstAtHintMarker(); }

void Level4::touchBegan() {
    if (pickCarried(carries)) return;
    if (inside(arrow) && stepIndex == 3) {
        turnBottles();
    } else if (inside(hintMarker) && isIdle(joinedBottles) && stepIndex == 4) {
        releaseTornado();
    }
}

void Level4::turnBottles() {
    clickedSound();
    burstAt(arrow);
    // The arrow may be tapped while still rocking; a growth left running would scale the collapsed
    // arrow up again.
    arrow->stopAllActions();
    for (zv::Node* part : {static_cast<zv::Node*>(arrow), static_cast<zv::Node*>(upperBottle),
                           static_cast<zv::Node*>(lowerBottle), static_cast<zv::Node*>(nozzle)})
        collapse(part);
    reveal(joinedBottles);
    // Clockwise to upside down and back...
    joinedBottles->runAction(zv::Sequence::create({zv::RotateBy::create(1, 90), zv::RotateBy::create(1, 90),
                                                   zv::RotateBy::create(1, -90), zv::RotateBy::create(1, -90)}));
    // At 6 s the second sequence is 1.9 s in, so the bottles are 171 degrees round, almost upside
    // down. Both sequences run side by side on one sprite, and the 4.1 s delay keeps the second
    // clear of the first, which lasts 4 s; overlapping relative turns would add up.
    after(6.0f, &Level4::bothBottleTextureChange);
    // ...then the other way round to upside down, and one and a half swirling
    // turns that end upright.
    joinedBottles->runAction(
        zv::Sequence::create({zv::DelayTime::create(4.1f), zv::RotateBy::create(1, -90), zv::RotateBy::create(1, -90),
                              zv::Repeat::create(zv::RotateBy::create(1, 90), 6)}));
    // The marker reaches the neck as the turning ends: 4.1 + 2 + 6 = 12.1 s.
    hintMarker->runAction(zv::Sequence::create({zv::DelayTime::create(12), zv::MoveTo::create(0.1f, design(kNozzle)),
                                                zv::ScaleTo::create(0.1f, scaleX, scaleY)}));
    stepIndex = 4;
}

void Level4::releaseTornado() {
    stepIndex = 5;
    clickedSound();
    after(1.5f, &Level4::wtrSFX);
    playCue(frame::kCorrectCue);
    // Bursts at the hint marker, so it has to come before the marker is parked.
    particle4Fun();
    park(hintMarker);
    // Repeated numbers hold a picture longer: 14 entries of 0.3 s last 4.2 s, and with the 0.3 s
    // delay below the last one ends at 4.5 s.
    tornadoAnimation =
        zv::Animation::create(frameFiles("bottle_ani_%d.png", {1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6}), 0.3f);
    tornadoAction = zv::Animate::create(tornadoAnimation);
    joinedBottles->runAction(zv::Sequence::create({zv::DelayTime::create(0.3f), tornadoAction}));
    burstAt(joinedBottles);
    complete();
}

void Level4::touchMoved() { dragCarried(carries); }

void Level4::rockArrow() {
    // The arrow grows from nothing and rocks three times, coming to rest
    // tilted after 11 s.
    std::vector<zv::FiniteTimeAction*> rocking = {zv::ScaleTo::create(1, scaleX, scaleY)};
    for (int i = 0; i < 4; ++i) {
        rocking.push_back(zv::RotateTo::create(1, 60));
        // Skips the last return to 0, so the arrow stays at 60 degrees: 1 + 4 + 3 x 2 = 11 s.
        if (i == 3) break;
        rocking.push_back(zv::RotateTo::create(1, 0));
        rocking.push_back(zv::DelayTime::create(1));
    }
    arrow->runAction(zv::Sequence::create(rocking));
    // It waits for a tap, rocking or at rest: keyboard play's Tab visits it.
    arrow->setTouchTarget(zv::Node::TouchTarget::Button);
}

// A right drop is already settled during the move, so a lift has only wrong drops to deal with.
void Level4::touchEnded() { dropCarriedWrong(carries); }
