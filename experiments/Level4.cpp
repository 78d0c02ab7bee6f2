#include "experiments/Level4.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kLowerBottle{512, 360.41f};
constexpr zv::Vec2 kUpperBottle{512, 587.55f};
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
                       .clickBeforeIntro = true}) {}

Level4* Level4::create() { return zv::createAutoreleased<Level4>(); }
zv::Scene* Level4::createScene() { return zv::wrapInScene(create()); }

void Level4::buildScene() {
    fullBottlePanel = addSprite("fullBottlePanel", "bottle_full_panel.png", {-200, 240}, 0, false);
    emptyBottlePanel = addSprite("emptyBottlePanel", "empty_bottle_panel.png", {-200, 240}, 0, false);
    nozzlePanel = addSprite("nozzlePanel", "nozel_panel.png", {-200, 180}, 0, false);
    lowerBottle = addSprite("lowerBottle", "bottle_down.png", kLowerBottle, 2, true);
    upperBottle = addSprite("upperBottle", "bottle_up_use_2.png", kUpperBottle, 2, true);
    nozzle = addSprite("nozzle", "nozel_use.png", kNozzle, 2, true);
    joinedBottles = addSprite("joinedBottles", "bottle_use_arrow_1.png", kNozzle, 2, true);
    arrow = addSprite("arrow", "arrow.png", {512, 478.28f}, 5, true);
    arrow->setOpacity(170);
    carrySteps = {{
        {0, fullBottlePanel, lowerBottle, kLowerBottle, kFullBottleHome, 1, nozzlePanel},
        {1, nozzlePanel, nozzle, kNozzle, kNozzleHome, 1, emptyBottlePanel},
        {2, emptyBottlePanel, upperBottle, kUpperBottle, kEmptyBottleHome, 5, nullptr},
    }};
}

void Level4::slideInPanelItems() {
    slideIn(fullBottlePanel, 0, 950, 3, true);
    slideIn(nozzlePanel, 1, 712, 2, false);
    slideIn(emptyBottlePanel, 2, 450, 1, false);
}

void Level4::bothBottleTextureChange() { joinedBottles->setTexture("bottle_use_arrow_2.png"); }

void Level4::wtrSFX() { playSoundCue("wtrSFx.mp3"); }

void Level4::particle4Fun() { burstAtHintMarker(); }

void Level4::touchBegan() {
    for (const CarryStep& carry : carrySteps) {
        // Only the first item is picked before anything was: at step -1.
        const int pickedAt = carry.step == 0 ? -1 : carry.step;
        if (inside(carry.item) && isHidden(carry.placed) && stepIndex == pickedAt) {
            pick(carry.item, carry.target);
            return;
        }
    }
    if (inside(arrow) && stepIndex == 3) {
        turnBottles();
    } else if (inside(hintMarker) && isIdle(joinedBottles) && stepIndex == 4) {
        releaseTornado();
    }
}

void Level4::turnBottles() {
    clickedSound();
    burstAt(arrow);
    arrow->stopAllActions();
    for (zv::Node* part : {static_cast<zv::Node*>(arrow), static_cast<zv::Node*>(upperBottle),
                           static_cast<zv::Node*>(lowerBottle), static_cast<zv::Node*>(nozzle)})
        collapse(part);
    reveal(joinedBottles);
    // Clockwise to upside down and back...
    joinedBottles->runAction(zv::Sequence::create({zv::RotateBy::create(1, 90), zv::RotateBy::create(1, 90),
                                                   zv::RotateBy::create(1, -90), zv::RotateBy::create(1, -90)}));
    scheduleOnce([this](float) { bothBottleTextureChange(); }, 6.0f, "bothBottleTextureChange");
    // ...then the other way round to upside down, and one and a half swirling
    // turns that end upright.
    joinedBottles->runAction(zv::Sequence::create(
        {zv::DelayTime::create(4.1f), zv::RotateBy::create(1, -90), zv::RotateBy::create(1, -90),
         zv::Repeat::create(zv::RotateBy::create(1, 90), 6)}));
    hintMarker->runAction(zv::Sequence::create({zv::DelayTime::create(12), zv::MoveTo::create(0.1f, design(kNozzle.x, kNozzle.y)),
                                                zv::ScaleTo::create(0.1f, scaleX, scaleY)}));
    stepIndex = 4;
}

void Level4::releaseTornado() {
    stepIndex = 5;
    clickedSound();
    scheduleOnce([this](float) { wtrSFX(); }, 1.5f, "wtrSFX");
    playCue("Correct_tap.wav");
    particle4Fun();
    park(hintMarker);
    tornadoAnimation = zv::Animation::create(
        {"bottle_ani_1.png", "bottle_ani_2.png", "bottle_ani_2.png", "bottle_ani_3.png", "bottle_ani_3.png",
         "bottle_ani_3.png", "bottle_ani_4.png", "bottle_ani_4.png", "bottle_ani_4.png", "bottle_ani_5.png",
         "bottle_ani_5.png", "bottle_ani_5.png", "bottle_ani_6.png", "bottle_ani_6.png"},
        0.3f);
    tornadoAction = zv::Animate::create(tornadoAnimation);
    joinedBottles->runAction(zv::Sequence::create({zv::DelayTime::create(0.3f), tornadoAction}));
    burstAt(joinedBottles);
    complete();
}

// A carried item has been picked, so its pulse is stopped: it runs no action
// until it is placed or dropped wrong.
void Level4::touchMoved() {
    for (const CarryStep& carry : carrySteps) {
        if (stepIndex != carry.step || !isIdle(carry.item)) continue;
        if (!dragAndTest(carry.item)) return;
        success(carry.item, carry.placed);
        pauseTouch(carry.pause);
        stepIndex = carry.step + 1;
        if (carry.next) pulse(carry.next);
        else rockArrow();
        return;
    }
}

void Level4::rockArrow() {
    // The arrow grows from nothing and rocks three times, coming to rest
    // tilted after 11 s.
    std::vector<zv::FiniteTimeAction*> rocking = {zv::ScaleTo::create(1, scaleX, scaleY)};
    for (int i = 0; i < 4; ++i) {
        rocking.push_back(zv::RotateTo::create(1, 60));
        if (i == 3) break;
        rocking.push_back(zv::RotateTo::create(1, 0));
        rocking.push_back(zv::DelayTime::create(1));
    }
    arrow->runAction(zv::Sequence::create(rocking));
}

void Level4::touchEnded() {
    for (const CarryStep& carry : carrySteps) {
        if (stepIndex == carry.step && isIdle(carry.item)) {
            wrongDrop(carry.item, carry.home);
            return;
        }
    }
}
