#include "experiments/12_ketchup_diver/Level9.h"

#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kBottle{512, 500};
constexpr zv::Vec2 kFloatingPacket{512, 593.12f};
constexpr zv::Vec2 kCap{512, 645};
constexpr zv::Vec2 kJug{610, 680};
// The packet is let go a little above the cap's place, over the open mouth.
constexpr zv::Vec2 kPacketDrop{512, 675};
// How far the packet sinks to the bottom, and rises again.
constexpr float kPacketFall = 190;

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kBottleHome{840, 190};
constexpr zv::Vec2 kPacketHome{590, 190};
constexpr zv::Vec2 kJugHome{350, 220};
constexpr zv::Vec2 kCapHome{130, 180};

// The four taps on the bottle: squeeze at 4 and 6, release at 5 and 7; the
// last release completes the experiment.
constexpr int kFirstPress = 4;
constexpr int kLastPress = 7;

constexpr const char* kPutDownCue = "put_bottle_SFX.mp3";
}  // namespace

Level9::Level9()
    : ExperimentScene({.experiment = 12,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::BeforeIntro}) {}

Level9* Level9::create() { return zv::createAutoreleased<Level9>(); }
zv::Scene* Level9::createScene() { return zv::wrapInScene(create()); }

void Level9::buildScene() {
    bottlePanel = addSprite("bottlePanel", "9_bottle.png", {-200, 190});
    packetPanel = addSprite("packetPanel", "ketchup_pouch.png", {-200, 190});
    jugPanel = addSprite("jugPanel", "jug_panel.png", {-200, 220});
    capPanel = addSprite("capPanel", "9_bottle_cap_panel.png", {-200, 180});
    bottleBack = addSprite("bottleBack", "bottle_back.png", kBottle, 0, Initially::Hidden);
    // Under the water, which is drawn light enough to show it.
    sunkenPacket = addSprite("sunkenPacket", "ketchup_pouch_inner_bottle.png", kFloatingPacket, 0, Initially::Hidden);
    bottleWater = addSprite("bottleWater", "jug_water_ani_1.png", kBottle, 0, Initially::Hidden);
    bottleTop = addSprite("bottleTop", "bottle_up.png", kBottle, 3, Initially::Hidden);
    squeezedBottle = addSprite("squeezedBottle", "bottle_press.png", kBottle, 3, Initially::Hidden);
    bottleCap = addSprite("bottleCap", "cap.png", kCap, 4, Initially::Hidden);
    ketchupPacket = addSprite("ketchupPacket", "ketchup_pouch_use.png", {0, 0}, 0, Initially::Hidden);
    park(ketchupPacket);
    jug = addSprite("jug", "9_jug_use_1.png", kJug, 0, Initially::Hidden);

    // The packet, the jug and the cap are taken from the shelf: the shelf
    // item is hidden and the placed one carried in its stead.
    carries = {{
        {.step = 0,
         .item = bottlePanel,
         .placed = bottleTop,
         .target = kBottle,
         .home = kBottleHome,
         .pause = 1,
         .next = packetPanel,
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .then = [this] { reveal(bottleBack); }},
        {.step = 1,
         .item = packetPanel,
         .placed = sunkenPacket,
         .target = kPacketDrop,
         .home = kPacketHome,
         .pause = 1.5f,
         .next = jugPanel,
         .dragged = ketchupPacket,
         .successCue = kPutDownCue,
         .afterDrop = AfterDrop::Collapse,
         // It falls to the bottom of the empty bottle.
         .then = [this] { movePacket(-kPacketFall); }},
        {.step = 2,
         .item = jugPanel,
         .placed = jug,
         .target = kJug,
         .home = kJugHome,
         .pause = 8,
         .next = capPanel,
         .dragged = jug,
         // The chime follows the burst, in pourWater.
         .successCue = nullptr,
         .then = [this] { pourWater(); }},
        {.step = 3,
         .item = capPanel,
         .placed = bottleCap,
         .target = kCap,
         .home = kCapHome,
         .pause = 1.5f,
         .dragged = bottleCap,
         .afterDrop = AfterDrop::Collapse,
         .then = [this] { closeBottle(); }},
    }};
}

void Level9::slideInPanelItems() {
    slideIn(bottlePanel, {.dx = 1040, .seconds = 4, .pulseAfter = true});
    slideIn(packetPanel, {.delay = 1, .dx = 790, .seconds = 3});
    slideIn(jugPanel, {.delay = 2, .dx = 550, .seconds = 2});
    slideIn(capPanel, {.delay = 3, .dx = 330, .seconds = 1});
}

void Level9::wtrSFX() { playCue("wtrSFx.mp3"); }

void Level9::particle9Fun() { burstAtHintMarker(); }

void Level9::touchBegan() {
    if (pickCarried(carries)) return;
    if (stepIndex >= kFirstPress && stepIndex <= kLastPress && inside(hintMarker)) pressBottle();
}

void Level9::touchMoved() { dragCarried(carries); }

void Level9::touchEnded() { dropCarriedWrong(carries); }

void Level9::pourWater() {
    after(2.3f, &Level9::wtrSFX);
    playCue(frame::kCorrectCue);
    // The jug stays where it was let go, over the bottle's mouth.
    jug->setPosition(design(kJug));
    jug->setLocalZOrder(0);
    buildAnimation(jugPourAnimation, jugPourAction, frameFiles("9_jug_use_%d.png", {1, 2, 3, 4, 5, 5, 6, 6, 6, 7}),
                   0.5f);
    jug->runAction(zv::Sequence::create(
        {zv::DelayTime::create(0.5f), jugPourAction, zv::MoveBy::create(0.3f, {0, 600 * scaleY})}));
    // The water shows as the stream reaches it and fills the bottle.
    buildAnimation(waterAnimation, waterAction, frameFiles("jug_water_ani_%d.png", {1, 2, 3, 4, 5, 6, 7}), 0.5f);
    bottleWater->runAction(zv::Sequence::create({zv::DelayTime::create(2), zv::FadeTo::create(0.3f, 255),
                                                 zv::ScaleTo::create(0, scaleX, scaleY), waterAction}));
    // The packet rises with the water.
    sunkenPacket->runAction(
        zv::Sequence::create({zv::DelayTime::create(2.8f), zv::MoveBy::create(3, {0, kPacketFall * scaleY})}));
}

void Level9::closeBottle() {
    // The cap stays on the bottle's mouth, over the bottle top.
    bottleCap->setPosition(design(kCap));
    bottleCap->setLocalZOrder(4);
    hintMarkerLater(3, design(kBottle), 0.1f);
}

void Level9::pressBottle() {
    const bool last = stepIndex == kLastPress;
    const bool squeezing = (stepIndex - kFirstPress) % 2 == 0;
    clickedSound();
    particle9Fun();
    park(hintMarker);
    if (!last) hintMarkerLater(2, design(kBottle), 0.1f);
    pauseTouch(last ? 3 : 2);
    ++stepIndex;
    if (squeezing)
        squeeze();
    else
        release();
    if (last) complete();
}

void Level9::squeeze() {
    reveal(squeezedBottle);
    showBottleLayers(false);
    movePacket(-kPacketFall);
}

void Level9::release() {
    showBottleLayers(true);
    collapse(squeezedBottle);
    movePacket(kPacketFall);
}

void Level9::showBottleLayers(bool shown) {
    for (zv::Node* layer : {static_cast<zv::Node*>(bottleTop), static_cast<zv::Node*>(bottleBack),
                            static_cast<zv::Node*>(bottleCap), static_cast<zv::Node*>(bottleWater)})
        layer->setVisible(shown);
}

void Level9::movePacket(float dy) {
    sunkenPacket->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.5f), zv::MoveBy::create(1, {0, dy * scaleY})}));
}
