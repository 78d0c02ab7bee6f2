#include "experiments/06_balancing_nuts/Level1.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/Globals.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
// Panel items wait off the left edge, at the height of their shelf place.
constexpr float kOffShelfX = -200;

// One panel item's arrival on the shelf: after a delay it slides to its
// place there in the given time. Its place is also where a wrong drop
// returns it.
struct Arrival {
    float delay;
    float seconds;
    zv::Vec2 home;
};
constexpr std::array<Arrival, 4> kCanArrivals{{{0, 3, {893.97f, 207.69f}},
                                               {0.2f, 2.8f, {816.15f, 234.11f}},
                                               {0.4f, 2.6f, {740.6f, 207.69f}},
                                               {0.6f, 2.4f, {666.67f, 234.11f}}}};
constexpr Arrival kRulerArrival{1.5f, 1.5f, {316.15f, 175}};
// The second wave comes once the ruler lies on the cans, the third once the
// glass stands between them.
constexpr std::array<Arrival, 2> kMagnetArrivals{{{2.5f, 3, {808, 175}}, {3.5f, 2, {559, 175}}}};
constexpr Arrival kGlassArrival{4.5f, 1, {232, 220}};
constexpr std::array<Arrival, 4> kNutArrivals{
    {{3.5f, 3.5f, {780, 170}}, {4, 3, {600, 170}}, {4.5f, 2.5f, {400, 170}}, {5, 2, {200, 170}}}};
constexpr float kSecondWavePanelDelay = 2;
constexpr float kThirdWavePanelDelay = 3;

// Where the pieces stand in the scene: two pillars of two cans, the ruler
// across them, one magnet on it and one under it, the glass between the
// pillars and the nuts hanging one under another from the lower magnet.
constexpr std::array<zv::Vec2, 4> kCans{
    {{279.51f, 393.48f}, {279.51f, 553.18f}, {715.63f, 393.48f}, {715.63f, 553.18f}}};
constexpr zv::Vec2 kRuler{498.71f, 640};
constexpr zv::Vec2 kRulerTarget{497.41f, 635.54f};
constexpr std::array<zv::Vec2, 2> kMagnets{{{491.57f, 655.97f}, {492.54f, 630.03f}}};
constexpr std::array<int, 2> kMagnetZ{7, 5};
constexpr int kRulerZ = 6;
constexpr zv::Vec2 kGlass{497.41f, 328};
constexpr std::array<zv::Vec2, 4> kNuts{{{494, 599.06f}, {494, 564.69f}, {494, 530.64f}, {494, 497.73f}}};
constexpr std::array<int, 4> kNutZ{4, 3, 2, 1};
constexpr zv::Vec2 kChain{494.49f, 548.64f};
constexpr int kChainZ = 4;
// The chain is dropped on the glass's rim and comes to rest standing on it,
// this much above the drop point.
constexpr zv::Vec2 kChainTarget{494.49f, 400};
constexpr float kChainRise = 80;
constexpr float kSwingDegrees = 2;

constexpr int kRulerStep = 4;
constexpr int kGlassStep = 7;
constexpr int kLastNutStep = 11;
constexpr int kChainStep = 12;
constexpr int kCompleteStep = 13;
// A wrong drop of the first item of the second or third wave (the first
// magnet, the first nut) also starts a second pulse on the hint marker with
// 0.3 s halves; being the later one, it sets the marker's scale from then on.
constexpr std::array<int, 2> kWaveFirstSteps{5, 8};
}  // namespace

Level1::Level1()
    : ExperimentScene({.experiment = 6,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.5f,
                       .panelAnimationRepeats = 7,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::AfterIntro}) {}

Level1* Level1::create() { return zv::createAutoreleased<Level1>(); }
zv::Scene* Level1::createScene() { return zv::wrapInScene(create()); }

void Level1::buildScene() {
    const auto offShelf = [](const Arrival& arrival) { return zv::Vec2{kOffShelfX, arrival.home.y}; };
    const auto numberedName = [](const char* base, size_t i) { return base + std::to_string(i + 1); };
    for (size_t i = 0; i < 4; ++i) {
        canPanels[i] = addSprite(numberedName("canPanel", i), "coke_can_panel.png", offShelf(kCanArrivals[i]));
        nutPanels[i] = addSprite(numberedName("nutPanel", i), "hex_panel.png", offShelf(kNutArrivals[i]));
    }
    rulerPanel = addSprite("rulerPanel", "scale_panel.png", offShelf(kRulerArrival));
    for (size_t i = 0; i < 2; ++i)
        magnetPanels[i] =
            addSprite(numberedName("magnetPanel", i), "ceramic_magnet_panel.png", offShelf(kMagnetArrivals[i]));
    glassPanel = addSprite("glassPanel", "glass_panel.png", offShelf(kGlassArrival));
    for (size_t i = 0; i < 4; ++i)
        cans[i] = addSprite(numberedName("can", i), "coke_can_use.png", kCans[i], 0, Initially::Hidden);
    ruler = addSprite("ruler", "scale_use.png", kRuler, kRulerZ, Initially::Hidden);
    for (size_t i = 0; i < 2; ++i)
        magnets[i] =
            addSprite(numberedName("magnet", i), "ceramic_magnet_use.png", kMagnets[i], kMagnetZ[i], Initially::Hidden);
    glass = addSprite("glass", "glass_use.png", kGlass, 0, Initially::Hidden);
    for (size_t i = 0; i < 4; ++i)
        nuts[i] = addSprite(numberedName("nut", i), "hex_use.png", kNuts[i], kNutZ[i], Initially::Hidden);
    nutChain = addSprite("nutChain", "hex_use_all.png", kChain, kChainZ, Initially::Hidden);

    for (size_t i = 0; i < 4; ++i)
        carries[i] = {.step = static_cast<int>(i),
                      .item = canPanels[i],
                      .placed = cans[i],
                      .target = kCans[i],
                      .home = kCanArrivals[i].home,
                      .next = i < 3 ? canPanels[i + 1] : rulerPanel};
    carries[kRulerStep] = {.step = kRulerStep,
                           .item = rulerPanel,
                           .placed = ruler,
                           .target = kRulerTarget,
                           .home = kRulerArrival.home,
                           .pause = 6,
                           .then = [this] { secondWave(); }};
    for (size_t i = 0; i < 2; ++i)
        carries[5 + i] = {.step = 5 + static_cast<int>(i),
                          .item = magnetPanels[i],
                          .placed = magnets[i],
                          .target = kMagnets[i],
                          .home = kMagnetArrivals[i].home,
                          .next = i == 0 ? magnetPanels[1] : glassPanel};
    carries[kGlassStep] = {.step = kGlassStep,
                           .item = glassPanel,
                           .placed = glass,
                           .target = kGlass,
                           .home = kGlassArrival.home,
                           .then = [this] { thirdWave(); }};
    for (size_t i = 0; i < 3; ++i)
        carries[8 + i] = {.step = 8 + static_cast<int>(i),
                          .item = nutPanels[i],
                          .placed = nuts[i],
                          .target = kNuts[i],
                          .home = kNutArrivals[i].home,
                          .next = nutPanels[i + 1]};
    // The fourth nut completes the chain: the four nuts give way to the one
    // image of them hanging together, which is then carried to the glass.
    carries[kLastNutStep] = {.step = kLastNutStep,
                             .item = nutPanels[3],
                             .placed = nutChain,
                             .target = kNuts[3],
                             .home = kNutArrivals[3].home,
                             .next = nutChain,
                             .then = [this] { hangChain(); }};
}

namespace {
// The slide from off the left edge to the item's shelf place; the first item
// of a wave pulses once it is there.
SlideIn slideTo(const Arrival& arrival, bool firstOfWave) {
    return {.delay = arrival.delay,
            .dx = arrival.home.x - kOffShelfX,
            .seconds = arrival.seconds,
            .pulseAfter = firstOfWave};
}
}  // namespace

void Level1::slideInPanelItems() {
    for (size_t i = 0; i < 4; ++i) slideIn(canPanels[i], slideTo(kCanArrivals[i], i == 0));
    slideIn(rulerPanel, slideTo(kRulerArrival, false));
}

void Level1::secondWave() {
    after(kSecondWavePanelDelay, &ExperimentScene::animationPnl);
    for (size_t i = 0; i < 2; ++i) slideIn(magnetPanels[i], slideTo(kMagnetArrivals[i], i == 0));
    slideIn(glassPanel, slideTo(kGlassArrival, false));
}

void Level1::thirdWave() {
    after(kThirdWavePanelDelay, &ExperimentScene::animationPnl);
    for (size_t i = 0; i < 4; ++i) slideIn(nutPanels[i], slideTo(kNutArrivals[i], i == 0));
}

void Level1::hangChain() {
    for (zv::Sprite* nut : nuts) park(nut);
}

void Level1::particleFun() { burstAtHintMarker(); }

void Level1::touchBegan() {
    if (pickCarried(carries)) return;
    // The chain is picked where it hangs under the magnets.
    if (stepIndex == kChainStep && !isHidden(nutChain) && inside(nutChain)) pick(nutChain, kChainTarget);
}

void Level1::touchMoved() {
    if (dragCarried(carries)) return;
    if (stepIndex == kChainStep && isIdle(nutChain) && dragAndTest(nutChain)) standChainOnGlass();
}

void Level1::standChainOnGlass() {
    playCue(frame::kCorrectCue);
    particleFun();
    // A rise is a vertical distance: scaled by scaleY.
    nutChain->setPosition(hintMarker->getPosition() + zv::Vec2{0, kChainRise * scaleY});
    park(hintMarker);
    pauseTouch(1);
    stepIndex = kCompleteStep;
    nutChain->runAction(zv::RepeatForever::create(
        zv::Sequence::create({zv::RotateTo::create(0.5f, -kSwingDegrees), zv::RotateTo::create(0.5f, kSwingDegrees),
                              zv::RotateTo::create(0.5f, -kSwingDegrees), zv::RotateTo::create(0.5f, kSwingDegrees)})));
    complete();
}

void Level1::touchEnded() {
    const int step = stepIndex;
    if (dropCarriedWrong(carries)) {
        if (std::find(kWaveFirstSteps.begin(), kWaveFirstSteps.end(), step) != kWaveFirstSteps.end()) pulse(hintMarker);
        return;
    }
    // A chain let go short of the glass hangs back under the magnets.
    if (stepIndex == kChainStep && isIdle(nutChain)) wrongDrop(nutChain, kChain);
}
