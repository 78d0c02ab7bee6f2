#include "experiments/05_train/Level11.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kSpring{512, 554.15f};
constexpr zv::Vec2 kBattery{620, 359.44f};
constexpr zv::Vec2 kMagnet1{175, 359.44f};
constexpr zv::Vec2 kMagnet2{300, 359.44f};
constexpr zv::Vec2 kLeftMagnetCap{504.54f, 357.01f};
constexpr zv::Vec2 kRightMagnetCap{734.76f, 358.95f};
// The spring's right-hand end, where the train goes in.
constexpr zv::Vec2 kSpringMouth{kSpring.x + 370, kSpring.y};

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kSpringHome{815, 190};
constexpr zv::Vec2 kBatteryHome{450, 190};
constexpr zv::Vec2 kMagnetHome{150, 190};

// Inside the spring: in front of its back half, behind its front half.
constexpr int kInsideSpringZ = 1;
}  // namespace

Level11::Level11()
    : ExperimentScene({.experiment = 5,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::AfterIntro}) {}

Level11* Level11::create() { return zv::createAutoreleased<Level11>(); }
zv::Scene* Level11::createScene() { return zv::wrapInScene(create()); }

void Level11::buildScene() {
    springPanel = addSprite("springPanel", "spring_panel.png", {-200, 190});
    batteryPanel = addSprite("batteryPanel", "cell_battry_panel.png", {-200, 190});
    magnetPanel = addSprite("magnetPanel", "magnet_panel.png", {-200, 190});
    springBack = addSprite("springBack", "spring_back_part.png", kSpring, 0, Initially::Hidden);
    springFront = addSprite("springFront", "spring_up_part.png", kSpring, 3, Initially::Hidden);
    battery = addSprite("battery", "cell_battry_use.png", kBattery, 1, Initially::Hidden);
    train = addSprite("train", "battry_and_magnet_use.png", kBattery, 0, Initially::Hidden);
    magnet1 = addSprite("magnet1", "magnet_use_1.png", kMagnet1, 0, Initially::Hidden);
    magnet2 = addSprite("magnet2", "magnet_use_2.png", kMagnet2, 0, Initially::Hidden);
    leftMagnetCap = addSprite("leftMagnetCap", "magnet_use_cell.png", kLeftMagnetCap, 0, Initially::Hidden);
    // Only a drop target: the train's image shows both magnets once it is whole.
    rightMagnetCap = addSprite("rightMagnetCap", "magnet_use_cell.png", kRightMagnetCap, 1, Initially::Hidden);

    carries = {{
        {.step = 0,
         .item = springPanel,
         .placed = springFront,
         .target = kSpring,
         .home = kSpringHome,
         .next = batteryPanel,
         .then = [this] { reveal(springBack); }},
        {.step = 1,
         .item = batteryPanel,
         .placed = battery,
         .target = kBattery,
         .home = kBatteryHome,
         .next = magnetPanel},
        // The pair of magnets lands on the table, each to be fixed on its own.
        {.step = 2,
         .item = magnetPanel,
         .placed = magnet1,
         .target = kMagnet1,
         .home = kMagnetHome,
         .next = magnet1,
         .then = [this] { reveal(magnet2); }},
        {.step = 3,
         .item = magnet1,
         .placed = leftMagnetCap,
         .target = kLeftMagnetCap,
         .home = kMagnet1,
         .next = magnet2},
        // The second magnet makes the train: one image for the battery and both magnets.
        {.step = 4,
         .item = magnet2,
         .placed = train,
         .target = kRightMagnetCap,
         .home = kMagnet2,
         .next = train,
         .then =
             [this] {
                 collapse(battery);
                 collapse(leftMagnetCap);
             }},
    }};
}

void Level11::slideInPanelItems() {
    slideIn(springPanel, {.dx = 1015, .seconds = 3, .pulseAfter = true});
    slideIn(batteryPanel, {.delay = 1, .dx = 650, .seconds = 2});
    slideIn(magnetPanel, {.delay = 2, .dx = 350, .seconds = 1});
}

void Level11::springSFX() { playSoundCue("spring_alcohol_SFX.mp3"); }

void Level11::particle11Fun() { burstAtHintMarker(); }

void Level11::touchBegan() {
    if (pickCarried(carries)) return;
    if ((stepIndex == 5 || stepIndex == 6) && inside(train)) {
        pick(train, kSpringMouth);
    }
}

void Level11::touchMoved() {
    if (dragCarried(carries)) return;
    if (stepIndex == 5 && isIdle(train) && dragAndTest(train)) {
        // Through the spring and back to the table, where it waits for the second run.
        runTrain(zv::Sequence::create({zv::DelayTime::create(0.5f), zv::MoveBy::create(1, {-740 * scaleX, 0}),
                                       zv::DelayTime::create(1), zv::MoveTo::create(0.1f, design(kBattery)),
                                       zv::CallFunc::create([this] { pulse(train); })}));
        stepIndex = 6;
    } else if (stepIndex == 6 && isIdle(train) && dragAndTest(train)) {
        // Through the spring and out of the scene to the left.
        runTrain(zv::Sequence::create({zv::DelayTime::create(0.5f), zv::MoveBy::create(1.5f, {-1240 * scaleX, 0})}));
        stepIndex = 7;
        complete();
    }
}

void Level11::runTrain(zv::FiniteTimeAction* run) {
    // No chime: the spring's own sound, while the train is inside it.
    after(0.9f, &Level11::springSFX);
    particle11Fun();
    train->setPosition(hintMarker->getPosition());
    train->setLocalZOrder(kInsideSpringZ);
    train->runAction(run);
    park(hintMarker);
    pauseTouch(3);
}

void Level11::touchEnded() {
    if (dropCarriedWrong(carries)) return;
    // Magnet 2 is parked and idle from step 5 on, so every lift at steps 5
    // and 6 that did not end in the spring puts the train back, pulsing once
    // more without stopping the pulse it has.
    if ((stepIndex == 5 || stepIndex == 6) && isIdle(magnet2)) {
        playCue(frame::kWrongCue);
        park(hintMarker);
        pulse(train);
        train->setPosition(design(kBattery));
        train->setLocalZOrder(0);
    }
}
