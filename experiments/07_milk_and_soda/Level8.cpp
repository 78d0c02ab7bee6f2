#include "experiments/07_milk_and_soda/Level8.h"

#include <algorithm>

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {
// The bottle's layers share one place; the cap sits on its mouth.
constexpr zv::Vec2 kBottle{512, 480};
constexpr zv::Vec2 kCap{512, 616.57f};
constexpr zv::Vec2 kCartonBeside{750, 500};
constexpr zv::Vec2 kPourPlace{630, 680};
constexpr zv::Vec2 kClock{512, 450};
constexpr zv::Vec2 kTimeLabel{512, 275};

// Places on the shelf: where the slide-ins end and wrong drops return. The
// cap waits on the shelf while the bottle is open.
constexpr float kOffShelfX = -200;
constexpr zv::Vec2 kColaHome{700, 250};
constexpr zv::Vec2 kMilkHome{350, 220};
constexpr zv::Vec2 kCapOnShelf{512, 180};

constexpr int kBottleTopZ = 3;
constexpr int kCapOnBottleZ = 4;
constexpr int kPouredZ = 1;
constexpr int kCaptionZ = 1000;

// The lift of the tap that takes the cap off is no wrong drop: a short pause
// swallows it.
constexpr float kCapOffPause = 0.5f;

constexpr int kCartonStep = 1;
constexpr int kCapOffStep = 2;
constexpr int kPourStep = 3;
constexpr int kCapBackStep = 4;
constexpr int kFirstTapStep = 5;
constexpr int kLastTapStep = 8;

// The time-lapse stages, keyed by the step index the tap has just reached.
struct Stage {
    int step;
    const char* caption;
    int image;  // "coke_bottle_%d.png"
};
constexpr Stage kStages[] = {{6, "After 10 Minutes !", 3},
                             {7, "After 20 Minutes !", 5},
                             {8, "After 30 Minutes !", 7},
                             {9, "After 45 Minutes !", 8}};
constexpr int kCompleteStep = 9;
}  // namespace

Level8::Level8()
    : ExperimentScene({.experiment = 7,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250}) {}

Level8* Level8::create() { return zv::createAutoreleased<Level8>(); }
zv::Scene* Level8::createScene() { return zv::wrapInScene(create()); }

void Level8::buildScene() {
    colaBottlePanel = addSprite("colaBottlePanel", "coke_bottle_panel.png", {kOffShelfX, kColaHome.y});
    milkPacketPanel = addSprite("milkPacketPanel", "milk_packet_panel.png", {kOffShelfX, kMilkHome.y});
    bottleBack = addSprite("bottleBack", "coke_bottle_back.png", kBottle, 0, Initially::Hidden);
    colaLiquid = addSprite("colaLiquid", "coke_liquid.png", kBottle, 0, Initially::Hidden);
    milkLayer = addSprite("milkLayer", "milk.png", kBottle, 0, Initially::Hidden);
    bottleTop = addSprite("bottleTop", "coke_bottle_up.png", kBottle, kBottleTopZ, Initially::Hidden);
    mixedBottle = addSprite("mixedBottle", "coke_bottle_1.png", kBottle, 0, Initially::Hidden);
    bottleCap = addSprite("bottleCap", "8_cap.png", kCap, kCapOnBottleZ, Initially::Hidden);
    milkPacket = addSprite("milkPacket", "milk_packet_use_1.png", kPourPlace, kPouredZ, Initially::Hidden);
    clock = addSprite("clock", "clock_1.png", kClock, kCaptionZ, Initially::Hidden);
    // Its first text is never seen: each stage sets its own before it fades in.
    timeLabel =
        zv::Label::createWithTTF("After 5 Minutes", "Arial", 70, {0, 0}, zv::TextAlign::Center, zv::VerticalAlign::Top);
    timeLabel->setName("timeLabel");
    timeLabel->setPosition(design(kTimeLabel));
    timeLabel->setScale(scaleX, scaleY);
    timeLabel->setOpacity(0);
    timeLabel->setTextColor({255, 255, 255, 255});
    timeLabel->enableOutline({255, 255, 255, 255}, 1.4f);
    addChild(timeLabel, kCaptionZ);

    carries = {{
        {.step = 0,
         .item = colaBottlePanel,
         .placed = bottleTop,
         .target = kBottle,
         .home = kColaHome,
         .next = milkPacketPanel,
         .then =
             [this] {
                 collapse(colaBottlePanel);
                 for (zv::Node* layer : {static_cast<zv::Node*>(bottleBack), static_cast<zv::Node*>(colaLiquid),
                                         static_cast<zv::Node*>(bottleCap)})
                     reveal(layer);
             }},
        // The carton on the shelf stays put, unseen, while the carton in the
        // scene is carried from its place. Any lift at this step that does
        // not put it beside the bottle shows the shelf's carton again.
        {.step = kCartonStep,
         .item = milkPacketPanel,
         .placed = milkPacket,
         .target = kCartonBeside,
         .home = kMilkHome,
         .dragged = milkPacket,
         .wrongWhileWaiting = true,
         .then = [this] { putCartonBeside(); }},
    }};
}

void Level8::slideInPanelItems() {
    slideIn(colaBottlePanel, {.dx = kColaHome.x - kOffShelfX, .seconds = 3, .pulseAfter = true});
    slideIn(milkPacketPanel, {.delay = 2, .dx = kMilkHome.x - kOffShelfX, .seconds = 1});
}

void Level8::wtrSFX() { playSoundCue("milkSFX.mp3"); }

void Level8::swipenSFX() { playSoundCue("powder pour 2.mp3"); }

void Level8::particle8Fun() { burstAtHintMarker(); }

void Level8::touchBegan() {
    if (pickCarried(carries)) return;
    if (inside(hintMarker) && stepIndex == kCapOffStep) {
        takeCapOff();
    } else if (inside(milkPacket) && stepIndex == kPourStep) {
        pick(milkPacket, kPourPlace);
    } else if (inside(bottleCap) && stepIndex == kCapBackStep) {
        pickCap();
    } else if (inside(hintMarker) && stepIndex >= kFirstTapStep && stepIndex <= kLastTapStep) {
        shakeBottle();
    }
}

void Level8::putCartonBeside() {
    // The drop parked the carton with the hint marker; it stands where the
    // marker stood, beside the bottle.
    collapse(milkPacketPanel);
    milkPacket->setPosition(design(kCartonBeside));
    milkPacket->setLocalZOrder(0);
    hintMarkerLater(1, design(kCap), 0.1f);
}

void Level8::takeCapOff() {
    clickedSound();
    stepIndex = kPourStep;
    bottleCap->setPosition(design(kCapOnShelf));
    park(hintMarker);
    pulse(milkPacket);
    pauseTouch(kCapOffPause);
}

void Level8::pickCap() {
    // Picked before the hint marker has gone to it on the shelf, the cap
    // keeps its target on the bottle.
    cancelHintMarkerLater();
    pick(bottleCap, kCap);
}

void Level8::touchMoved() {
    if (dragCarried(carries)) return;
    if (stepIndex == kPourStep && milkPacket->getLocalZOrder() == frame::kCarriedZ) {
        if (dragAndTest(milkPacket)) pourMilk();
    } else if (stepIndex == kCapBackStep && bottleCap->getLocalZOrder() == frame::kCarriedZ) {
        if (dragAndTest(bottleCap)) closeBottle();
    }
}

void Level8::pourMilk() {
    playCue(frame::kCorrectCue);
    particle8Fun();
    milkPacket->setLocalZOrder(kPouredZ);
    milkPacket->setPosition(hintMarker->getPosition());
    park(hintMarker);
    after(1.5f, &Level8::wtrSFX);
    // The carton tips, pours and stands up again (5.6 s), then flies off.
    buildAnimation(pourAnimation, pourAction,
                   frameFiles("milk_packet_use_%d.png", {2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 10, 2, 1}), 0.4f);
    milkPacket->runAction(
        zv::Sequence::create({pourAction, zv::DelayTime::create(1), zv::MoveBy::create(0.2f, design(0, 600))}));
    // The milk spreads through the bottle while the stream runs.
    milkLayer->runAction(
        zv::Sequence::create({zv::DelayTime::create(1.6f), zv::ScaleTo::create(2.8f, scaleX, scaleY)}));
    pauseTouch(4);
    stepIndex = kCapBackStep;
    // Touch is back at 4 s: a cap picked before this move cancels it.
    hintMarkerLater(5, design(kCapOnShelf));
}

void Level8::closeBottle() {
    playCue(frame::kCorrectCue);
    particle8Fun();
    bottleCap->setPosition(hintMarker->getPosition());
    park(hintMarker);
    bottleCap->setLocalZOrder(kCapOnBottleZ);
    pauseTouch(6);
    stepIndex = kFirstTapStep;
    // A clock shows that time passes: a quarter of an hour a second.
    buildAnimation(clockAnimation, clockAction, frameFiles("clock_%d.png", {2, 3, 4, 5}), 1);
    clock->runAction(zv::Sequence::create({zv::DelayTime::create(2), zv::ScaleTo::create(0.1f, scaleX, scaleY),
                                           zv::DelayTime::create(1), clockAction, zv::ScaleTo::create(0.2f, 0, 0)}));
    hintMarkerLater(8, design(kBottle), 0.1f);
    // From here on the one closed-bottle image stands for all its layers.
    for (zv::Node* layer :
         {static_cast<zv::Node*>(bottleTop), static_cast<zv::Node*>(bottleBack), static_cast<zv::Node*>(milkLayer),
          static_cast<zv::Node*>(colaLiquid), static_cast<zv::Node*>(bottleCap)})
        collapse(layer);
    reveal(mixedBottle);
}

void Level8::shakeBottle() {
    clickedSound();
    ++stepIndex;
    particle8Fun();
    park(hintMarker);
    mixedBottle->setTexture("coke_bottle_mix.png");
    // Two shakes of 2 s each, ending upright; positive angles turn clockwise.
    mixedBottle->runAction(
        zv::Repeat::create(zv::Sequence::create({zv::RotateBy::create(0.5f, -30), zv::RotateBy::create(1, 60),
                                                 zv::RotateBy::create(0.5f, -30)}),
                           2));
    after(4, &Level8::textureChange);
    pauseTouch(1);
}

void Level8::textureChange() {
    const Stage* stage =
        std::find_if(std::begin(kStages), std::end(kStages), [this](const Stage& s) { return s.step == stepIndex; });
    if (stage == std::end(kStages)) return;
    after(1, &Level8::swipenSFX);
    timeLabel->setString(stage->caption);
    mixedBottle->setTexture(numbered("coke_bottle_%d.png", stage->image));
    if (stepIndex == kCompleteStep) complete();
    timeLabel->runAction(
        zv::Sequence::create({zv::FadeTo::create(0.1f, 255), zv::DelayTime::create(3), zv::FadeTo::create(0.1f, 0)}));
    park(hintMarker);
    if (stepIndex <= kLastTapStep) hintMarkerLater(5, design(kBottle));
}

void Level8::touchEnded() {
    if (dropCarriedWrong(carries)) return;
    if (stepIndex == kPourStep && milkPacket->getLocalZOrder() != kPouredZ) {
        wrongDrop(milkPacket, kCartonBeside);
    } else if (stepIndex == kCapBackStep && bottleCap->getLocalZOrder() != kCapOnBottleZ) {
        wrongDrop(bottleCap, kCapOnShelf);
    }
}
