#include "experiments/08_flammable_gas/Level5.h"

#include <optional>

#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kBucket{352, 440};
constexpr zv::Vec2 kPipeEnd{337.41f, 509};
constexpr zv::Vec2 kGasBottle{580, 500};
// The bottle is dropped a little right of where it then stands.
constexpr zv::Vec2 kGasBottleTarget{680, 500};
// Beside the bucket, its flame over the pipe end.
constexpr zv::Vec2 kLighterTarget{kPipeEnd.x + 180, kPipeEnd.y};

// Where the hint marker asks for the taps on the bottle: the hose's outlet,
// the valve, the hose between bottle and bucket.
constexpr zv::Vec2 kHoseOutlet{693.91f, 587.55f};
constexpr zv::Vec2 kValve{783.73f, 664.56f};
constexpr zv::Vec2 kHoseMiddle{552.86f, 540};

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kSoapBucketHome{840, 200};
constexpr zv::Vec2 kGasBottleHome{540, 250};
constexpr zv::Vec2 kLighterHome{220, 170};

// Children, at points of their parents' images.
constexpr zv::Vec2 kBubblesOnWater{103.11f, 189.69f};
constexpr zv::Vec2 kFlameAtLighter{-80, 95};

// The connected hose, and the loose one it goes back to.
constexpr const char* kHoseLaid = "5_pipe_use.png";
constexpr const char* kHoseLoose = "5_pipe_1.png";
}  // namespace

Level5::Level5()
    : ExperimentScene({.experiment = 8,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::BeforeIntro}) {}

Level5* Level5::create() { return zv::createAutoreleased<Level5>(); }
zv::Scene* Level5::createScene() { return zv::wrapInScene(create()); }

void Level5::buildScene() {
    soapBucketPanel = addSprite("soapBucketPanel", "soap_bucket_panel.png", {-200, 200});
    gasBottlePanel = addSprite("gasBottlePanel", "methane_gas_bottle_panel.png", {-200, 250});
    lighterPanel = addSprite("lighterPanel", "lighter_panel.png", {-220, 170});
    bucketBack = addSprite("bucketBack", "bucket_back.png", kBucket, 0, Initially::Hidden);
    bucketWater = addSprite("bucketWater", "bkt_water.png", kBucket, 1, Initially::Hidden);
    bubbles = addChildSprite(bucketWater, "bubbles", "bubble_1.png", kBubblesOnWater, 0);
    pipeEnd = addSprite("pipeEnd", "water_up_use_pipe.png", kPipeEnd, 2, Initially::Hidden);
    bucketFront = addSprite("bucketFront", "5_bucket_up.png", kBucket, 3, Initially::Hidden);
    gasBottle = addSprite("gasBottle", "methane_gas_bottle.png", kGasBottle, 0, Initially::Hidden);
    valve = addSprite("valve", "methane_gas_bottle_off.png", kGasBottle, 0, Initially::Hidden);
    gasPipe = addSprite("gasPipe", kHoseLoose, kGasBottle, 1, Initially::Hidden);
    lighter = addSprite("lighter", "lighter.png", {610, 680}, 0, Initially::Hidden);
    flame = addChildSprite(lighter, "flame", "fire_ani_1.png", kFlameAtLighter, 0);

    carries = {{
        {.step = 0,
         .item = soapBucketPanel,
         .placed = bucketFront,
         .target = kBucket,
         .home = kSoapBucketHome,
         .pause = 1,
         .next = gasBottlePanel,
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .then =
             [this] {
                 reveal(bucketBack);
                 reveal(bucketWater);
                 reveal(pipeEnd);
             }},
        // Until it stands on the table, any lift at this step sends the
        // bottle back to the shelf.
        {.step = 1,
         .item = gasBottlePanel,
         .placed = gasBottle,
         .target = kGasBottleTarget,
         .home = kGasBottleHome,
         .pause = 1,
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 reveal(gasPipe);
                 reveal(valve);
                 hintMarkerLater(2, design(kHoseOutlet));
             }},
        // The shelf's lighter stays behind, unseen; the lighter itself is carried.
        {.step = 6,
         .item = lighterPanel,
         .placed = lighter,
         .target = kLighterTarget,
         .home = kLighterHome,
         .pause = 1.5f,
         .dragged = lighter,
         .successCue = "put_bottle_SFX.mp3",
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 lighter->setLocalZOrder(5);
                 lighter->setPosition(design(kLighterTarget));
                 collapse(lighterPanel);
                 hintMarkerLater(1, design(kLighterTarget));
             }},
    }};
}

void Level5::slideInPanelItems() {
    slideIn(soapBucketPanel, {.dx = 1040, .seconds = 4, .pulseAfter = true});
    slideIn(gasBottlePanel, {.delay = 1, .dx = 740, .seconds = 3});
    slideIn(lighterPanel, {.delay = 2, .dx = 440, .seconds = 2});
}

void Level5::lighterSFX() {
    if (stepIndex == 8) playCue("lighter.mp3");
}

void Level5::particle5Fun() { burstAtHintMarker(); }

void Level5::touchBegan() {
    if (pickCarried(carries) || !inside(hintMarker)) return;
    if (stepIndex >= 2 && stepIndex <= 5) {
        workTheBottle();
    } else if (stepIndex == 7) {
        lightTheBubbles();
    }
}

void Level5::workTheBottle() {
    // The four taps on the bottle, at step index 2 to 5: the hose's image
    // after each (none: unchanged), what else it does, and where the hint
    // marker asks for the next tap 2 s later.
    struct BottleTap {
        const char* hose;
        void (Level5::*effect)();
        std::optional<zv::Vec2> next;
    };
    static constexpr BottleTap kTaps[] = {
        {kHoseLaid, nullptr, kValve},           // the hose laid into the bucket
        {nullptr, &Level5::openValve, kValve},  // the gas bubbles up
        {kHoseLaid, nullptr, kHoseMiddle},      // the valve again; the hose stays laid
        {kHoseLoose, &Level5::takeBottleAway, std::nullopt},
    };
    const BottleTap& tap = kTaps[stepIndex - 2];
    clickedSound();
    ++stepIndex;
    particle5Fun();
    park(hintMarker);
    pauseTouch(2);
    if (tap.hose) gasPipe->setTexture(tap.hose);
    if (tap.effect) (this->*tap.effect)();
    if (tap.next) hintMarkerLater(2, design(*tap.next));
}

void Level5::openValve() {
    collapse(pipeEnd);
    // The water now covers the hose's end: the gas comes out under it.
    bucketWater->setLocalZOrder(2);
    valve->setTexture("methane_gas_bottle_on.png");
    zv::Animate* foaming = buildAnimation(bubbleAnimation, bubbleAction, frameFiles("bubble_%d.png", {1, 2, 3}), 1.0f);
    bubbles->runAction(zv::Sequence::create({zv::DelayTime::create(1), zv::FadeIn::create(0), foaming}));
}

void Level5::takeBottleAway() {
    for (zv::Sprite* part : {valve, gasPipe, gasBottle})
        part->runAction(zv::Sequence::create({zv::DelayTime::create(1), zv::MoveBy::create(0.1f, {1000 * scaleX, 0})}));
    pulse(lighterPanel);
}

void Level5::lightTheBubbles() {
    // The lighter is worked without a button's tap.
    stepIndex = 8;
    particle5Fun();
    park(hintMarker);
    after(1.0f, &Level5::lighterSFX);
    pauseTouch(3);
    showForAnimation(
        flame,
        buildAnimation(flameAnimation, flameAction, frameFiles("5_fire_ani_%d.png", {1, 2, 3, 4, 5, 6, 7}), 0.3f),
        0.5f);
    bubbles->runAction(zv::Sequence::create({zv::DelayTime::create(0.5f), zv::FadeOut::create(1.8f)}));
    lighter->runAction(
        zv::Sequence::create({zv::DelayTime::create(4), zv::MoveTo::create(0.1f, frame::kParkingPoint)}));
    complete();
}

void Level5::touchMoved() { dragCarried(carries); }

void Level5::touchEnded() { dropCarriedWrong(carries); }
