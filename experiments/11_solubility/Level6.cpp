#include "experiments/11_solubility/Level6.h"

#include <vector>

#include "app/Globals.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

namespace {
constexpr float kGlassY = 400;
// The substance settles this much lower, at the bottom of the water.
constexpr float kSubstanceY = 325;
// A spoon is carried to this height above its glass, and tipped in from there.
constexpr float kSpoonY = 600;
// Every row of the shelf slides in from the left edge by these distances.
constexpr float kOffShelfX = -200;
constexpr float kSpoonOffShelfX = -230;
constexpr std::array<float, 3> kRowDx{450, 750, 1030};
constexpr float kGlassShelfY = 220;
constexpr float kPlateShelfY = 190;
// Sugar and salt dissolve; the sand does not.
constexpr std::array<bool, 3> kDissolves{true, true, false};
constexpr const char* kPutDownCue = "put_bottle_SFX.mp3";

float glassX(int set) { return 240.0f + 280.0f * static_cast<float>(set); }
}  // namespace

Level6::Level6()
    : ExperimentScene({.experiment = 11,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::BeforeIntro}) {}

Level6* Level6::create() { return zv::createAutoreleased<Level6>(); }
zv::Scene* Level6::createScene() { return zv::wrapInScene(create()); }

void Level6::buildScene() {
    for (int i = 0; i < kSets; ++i) {
        Set& set = sets[i];
        const zv::Vec2 glass{glassX(i), kGlassY};
        set.glassPanel = addSprite(numbered("glassPanel%d", i), "6_glass_panel.png", {kOffShelfX, kGlassShelfY});
        set.platePanel =
            addSprite(numbered("platePanel%d", i), numbered("%d_plate.png", i), {kOffShelfX, kPlateShelfY});
        set.spoonPanel =
            addSprite(numbered("spoonPanel%d", i), numbered("%d_spoonPnl.png", i), {kSpoonOffShelfX, kPlateShelfY});
        set.glassBack = addSprite(numbered("glassBack%d", i), "6_glass_back.png", glass, 0, Initially::Hidden);
        set.glassWater = addSprite(numbered("glassWater%d", i), "6_water_back.png", glass, 0, Initially::Hidden);
        set.substance = addSprite(numbered("substance%d", i), numbered("%d_ingridance.png", i), {glass.x, kSubstanceY},
                                  0, Initially::Hidden);
        set.substance->setOpacity(200);
        // Over the spoon and the substance, so that both are seen inside the glass.
        set.glassFront = addSprite(numbered("glassFront%d", i), "6_glass_up.png", glass, 3, Initially::Hidden);
        set.loadedSpoon =
            addSprite(numbered("loadedSpoon%d", i), numbered("%d_spoonMove.png", i), {0, 0}, 0, Initially::Hidden);
        park(set.loadedSpoon);
    }
    for (int i = 0; i < kSets; ++i) {
        const Set& set = sets[i];
        const bool last = i + 1 == kSets;
        glassCarries[i] = {.step = 0,
                           .item = set.glassPanel,
                           .placed = set.glassFront,
                           .target = {glassX(i), kGlassY},
                           .home = {kOffShelfX + kRowDx[i], kGlassShelfY},
                           .pause = 1,
                           .next = last ? nullptr : sets[i + 1].glassPanel,
                           .afterDrop = AfterDrop::CollapseWhereDropped,
                           .nextStep = -1,
                           .then = [this] { glassPlaced(); }};
        // The spoon is picked up by its plate and carried over its glass.
        spoonCarries[i] = {.step = 1,
                           .item = set.spoonPanel,
                           .placed = set.loadedSpoon,
                           .target = {glassX(i), kSpoonY},
                           .home = {kSpoonOffShelfX + kRowDx[i], kPlateShelfY},
                           .pause = 3,
                           .next = last ? nullptr : sets[i + 1].spoonPanel,
                           .dragged = set.loadedSpoon,
                           .pickArea = set.platePanel,
                           .successCue = kPutDownCue,
                           .nextStep = 1,
                           .then = [this] { spoonPoured(); }};
    }
}

void Level6::slideInSetRow(zv::Sprite* Set::*item, float firstDelay, bool pulseFirst) {
    // Item i waits a second less and moves a second longer than item i - 1:
    // the row arrives together.
    for (int i = 0; i < kSets; ++i) {
        const auto n = static_cast<float>(i);
        slideIn(sets[i].*item,
                {.delay = firstDelay - n, .dx = kRowDx[i], .seconds = 2 + n, .pulseAfter = pulseFirst && i == 0});
    }
}

void Level6::slideInPanelItems() { slideInSetRow(&Set::glassPanel, 4, true); }

void Level6::secondWave() {
    slideInSetRow(&Set::platePanel, 2, false);
    slideInSetRow(&Set::spoonPanel, 2, true);
}

void Level6::textureChange() {
    // The set index has already moved on to the next set.
    sets[setIndex - 1].loadedSpoon->setTexture("spoon_empty.png");
}

void Level6::wtrSFX() { playCue("spring_alcohol_SFX.mp3"); }

void Level6::particle6Fun() { burstAtHintMarker(); }

// Every rule tests the step index first: once the last spoon is in, the set
// index is past the rows, and no rule applies any more.
void Level6::touchBegan() {
    if (stepIndex == -1) {
        if (pickCarried({&glassCarries[setIndex], 1})) pickPosition = sets[setIndex].glassPanel->getPosition();
    } else if (stepIndex == 1) {
        pickCarried({&spoonCarries[setIndex], 1});
    }
}

void Level6::touchMoved() {
    if (stepIndex == 0) {
        dragCarried({&glassCarries[setIndex], 1});
    } else if (stepIndex == 1) {
        dragCarried({&spoonCarries[setIndex], 1});
    }
}

void Level6::touchEnded() {
    if (stepIndex == 0) {
        zv::Sprite* glass = sets[setIndex].glassPanel;
        if (isIdle(glass)) wrongDrop(glass, glassReturnPlace(glass));
    } else if (stepIndex == 1) {
        dropCarriedWrong({&spoonCarries[setIndex], 1});
    }
}

zv::Vec2 Level6::glassReturnPlace(const zv::Sprite* glass) const {
    // Back where it was picked, perhaps half-way along its slide; but if it
    // would not be seen whole there, to its place on the shelf.
    zv::Rect box = glass->getBoundingBox();
    box.origin = box.origin + (pickPosition - glass->getPosition());
    const zv::Vec2 low = convertToWorldSpace(box.origin);
    const zv::Vec2 high = convertToWorldSpace({box.maxX(), box.maxY()});
    const zv::Size window = zv::Director::getInstance().getWinSize();
    const bool seenWhole = low.x >= 0 && low.y >= 0 && high.x <= window.width && high.y <= window.height;
    return seenWhole ? zv::Vec2{pickPosition.x / scaleX, pickPosition.y / scaleY} : glassCarries[setIndex].home;
}

void Level6::glassPlaced() {
    reveal(sets[setIndex].glassBack);
    reveal(sets[setIndex].glassWater);
    if (++setIndex < kSets) return;
    // All three glasses stand: the plates and spoons come, set 0 first.
    setIndex = 0;
    stepIndex = 1;
    secondWave();
}

void Level6::spoonPoured() {
    Set& set = sets[setIndex];
    collapse(set.spoonPanel);
    // The substance shows in the water; sugar and salt then dissolve.
    std::vector<zv::FiniteTimeAction*> show = {zv::DelayTime::create(1), zv::ScaleTo::create(0.5f, scaleX, scaleY)};
    if (kDissolves[setIndex]) show.push_back(zv::FadeOut::create(10));
    set.substance->runAction(zv::Sequence::create(show));
    // Where the hint marker stood, behind the glass front: the spoon dips,
    // tilts to tip its load out, is shaken and flies away.
    set.loadedSpoon->setPosition(design(glassX(setIndex), kSpoonY));
    set.loadedSpoon->setLocalZOrder(0);
    set.loadedSpoon->runAction(zv::Sequence::create(
        {zv::Spawn::create({zv::RotateTo::create(0.3f, -60), zv::MoveBy::create(0.3f, {30 * scaleX, -200 * scaleY})}),
         zv::DelayTime::create(0.5f), zv::MoveBy::create(0.3f, {0, 50 * scaleY}), zv::RotateTo::create(0, -70),
         zv::MoveBy::create(0.3f, {0, -40 * scaleY}), zv::MoveBy::create(0.3f, {0, 50 * scaleY}),
         zv::DelayTime::create(0.5f), zv::MoveBy::create(1, {0, 1000 * scaleY})}));
    after(1.3f, &Level6::textureChange);
    after(1.3f, &Level6::wtrSFX);
    if (++setIndex < kSets) return;
    stepIndex = 2;
    complete();
}
