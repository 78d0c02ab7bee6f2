#include "experiments/03_snowstorm/Level2.h"

#include <string>

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
// The glasses stand in one column each: 200, 325, ... 825.
float columnX(int glass) { return 200 + 125.0f * static_cast<float>(glass); }
constexpr float kSmallGlassY = 360;
constexpr float kBigGlassY = 575;
// Where the panel items wait, off the left edge, until their row slides in;
// the shelf they slide onto.
constexpr zv::Vec2 kOffShelf{-200, 210};
constexpr float kShelfY = 210;
zv::Vec2 shelfPlace(int glass) { return {columnX(glass), kShelfY}; }
constexpr zv::Vec2 kJugHome{512, 250};
constexpr zv::Vec2 kSpoonHome{517.51f, 230};
// Where the jug, the spoon and a coloured glass pour for a glass (the hint
// marker's place; the jug stands 30 lower).
zv::Vec2 jugPourPlace(int glass) { return {columnX(glass) + 100, 475}; }
zv::Vec2 spoonTipPlace(int glass) { return {columnX(glass) + 45, 720}; }
zv::Vec2 glassPourPlace(int glass) { return {columnX(glass) + 60, 675}; }

constexpr const char* kSnowCue = "snow out of glass.mp3";

// A sprite of a glass's own colour: its colour number is the glass number + 1.
std::string coloured(const char* format, int glass) { return numbered(format, glass + 1); }
std::string named(const char* format, int glass) { return numbered(format, glass); }
}  // namespace

Level2::Level2()
    : ExperimentScene({.experiment = 3,
                       .panelFrontZ = 1000,
                       .hintPulseHalf = 0.5f,
                       .panelAnimationRepeats = 7,
                       .detailMenuZ = 2500,
                       .click = PlayStartClick::AfterIntro,
                       .panelAnimationDelay = 1}) {}

Level2* Level2::create() { return zv::createAutoreleased<Level2>(); }
zv::Scene* Level2::createScene() { return zv::wrapInScene(create()); }

void Level2::buildScene() {
    for (int i = 0; i < kGlasses; ++i) {
        smallGlassPanel[i] = addSprite(named("smallGlassPanel%d", i), "glass_small_panel.png", kOffShelf);
        bigGlassPanel[i] = addSprite(named("bigGlassPanel%d", i), "glass_big_panel.png", kOffShelf);
        colorBottlePanel[i] = addSprite(named("colorBottlePanel%d", i), coloured("color_bottle_%d.png", i), kOffShelf);
    }
    spoonPanel = addSprite("spoonPanel", "spoon.png", {-200, 190}, 2);
    jugPanel = addSprite("jugPanel", "jug_use_1.png", {-200, 250});
    powderBowlPanel = addSprite("powderBowlPanel", "polymer_powder_bowl.png", {-200, 190});
    for (int i = 0; i < kGlasses; ++i) {
        const zv::Vec2 small{columnX(i), kSmallGlassY};
        emptySmallGlass[i] =
            addSprite(named("emptySmallGlass%d", i), "small_glass_use.png", small, 1, Initially::Hidden);
        smallGlassBack[i] =
            addSprite(named("smallGlassBack%d", i), "small_glass_back.png", small, 1, Initially::Hidden);
        smallGlassFront[i] =
            addSprite(named("smallGlassFront%d", i), "small_glass_up.png", small, 3, Initially::Hidden);
        // The colour the water takes on, as a picture of its own; never shown.
        addSprite(named("waterColour%d", i), named("water_color_%d.png", i), small, 2, Initially::Hidden);
        water[i] = addSprite(named("water%d", i), "normal_water.png", {columnX(i), 305}, 2, Initially::Flat, {0.5f, 0});
        colouredGlass[i] = addSprite(named("colouredGlass%d", i), coloured("small_glass_color_water_%d_ani_1.png", i),
                                     {0, 0}, 2, Initially::Hidden);
    }
    for (int i = 0; i < kGlasses; ++i) {
        const float x = columnX(i);
        bigGlassBack[i] =
            addSprite(named("bigGlassBack%d", i), "big_glass_back.png", {x, kBigGlassY}, 0, Initially::Hidden);
        bigGlassFront[i] =
            addSprite(named("bigGlassFront%d", i), "big_glass_up.png", {x, kBigGlassY}, 2, Initially::Hidden);
        powder[i] = addSprite(named("powder%d", i), "polymer_powder.png", {x, 646}, 1, Initially::Flat);
        colouredWater[i] = addSprite(named("colouredWater%d", i), coloured("%d_color_water.png", i), {x - 1.5f, 512}, 1,
                                     Initially::Flat, {0.5f, 0});
        snowLayer1[i] = addSprite(named("snowLayer1_%d", i), coloured("%d_snow_1.png", i), {x - 1, 506.16f}, 1,
                                  Initially::Collapsed, {0.5f, 0});
        snowLayer2[i] = addSprite(named("snowLayer2_%d", i), coloured("%d_snow_2.png", i), {x - 1, 508.76f}, 1,
                                  Initially::Collapsed, {0.5f, 0});
    }
    for (int i = 0; i < kGlasses; ++i) {
        const float x = columnX(i);
        colorBottle[i] =
            addSprite(named("colorBottle%d", i), coloured("color_bottle_use_%d.png", i), {0, 0}, 1, Initially::Hidden);
        colourTargetMarker[i] = addSprite(named("colourTargetMarker%d", i), coloured("color_bottle_crosh_%d.png", i),
                                          {x + 43, 475}, 4, Initially::Hidden);
        drop[i] =
            addSprite(named("drop%d", i), coloured("drops_%d.png", i), {x - 1, 432}, 2, Initially::Flat, {0.5f, 1});
        tippingSpoon[i] =
            addSprite(named("tippingSpoon%d", i), "spoon_use_1.png", spoonTipPlace(i), 2, Initially::Hidden);
        loadedSpoon[i] =
            addSprite(named("loadedSpoon%d", i), "spoon_use.png", {628.73f, 276.59f}, 2, Initially::Hidden);
    }
    buildGlassRows();
}

// The glasses of a row follow each other without a pause; the row's last
// drop pauses for 1 s. A glass is picked while its place on the table is
// still empty (its back hidden), which holds for the current glass only.
void Level2::buildGlassRows() {
    for (int i = 0; i < kGlasses; ++i) {
        const bool last = i == kGlasses - 1;
        smallGlassCarries[i] = {
            .step = 0,
            .item = smallGlassPanel[i],
            .placed = smallGlassBack[i],
            .target = {columnX(i), kSmallGlassY},
            .home = shelfPlace(i),
            .pause = last ? 1.0f : 0.0f,
            .next = last ? nullptr : smallGlassPanel[i + 1],
            .nextStep = last ? 1 : -1,
            .then = [this, i] {
                reveal(smallGlassFront[i]);
                if (!nextGlassEndsRow()) return;
                after(1.5f, &Level2::animationPnl);
                slideInRow(bigGlassPanel, {.delay = 3.5f, .dx = 400, .seconds = 1.5f, .pulseAfter = true}, 125, 0.5f);
            }};
        bigGlassCarries[i] = {.step = 1,
                              .item = bigGlassPanel[i],
                              .placed = bigGlassBack[i],
                              .target = {columnX(i), kBigGlassY},
                              .home = shelfPlace(i),
                              .pause = last ? 1.0f : 0.0f,
                              .next = last ? nullptr : bigGlassPanel[i + 1],
                              .nextStep = last ? 2 : 1,
                              .then = [this, i] {
                                  reveal(bigGlassFront[i]);
                                  if (!nextGlassEndsRow()) return;
                                  after(1.5f, &Level2::animationPnl);
                                  // One single action: the jug can be picked while it slides in.
                                  slideIn(jugPanel, {.delay = 2, .dx = 712, .seconds = 3.5f, .pulseAfter = true});
                              }};
    }
}

void Level2::slideInPanelItems() {
    slideInRow(smallGlassPanel, {.delay = 2.5f, .dx = 400, .seconds = 1.5f, .pulseAfter = true}, 125, 0.5f);
}

bool Level2::nextGlassEndsRow() {
    if (++glassIndex < kGlasses) return false;
    glassIndex = 0;
    return true;
}

void Level2::letGoOfTouch() { pauseTouch(0); }

void Level2::successCue() {
    playCue(frame::kCorrectCue);
    particle2Fun();
}

std::array<zv::Sprite*, 3> Level2::smallGlassParts(int glass) const {
    return {smallGlassFront[glass], smallGlassBack[glass], water[glass]};
}

// ---- timed helpers -------------------------------------------------------------

void Level2::pwdrSFX() {
    playCue("powder pour 2.mp3");
    burstAt(powder[spoonedGlass]);
}

void Level2::dropSFX() { playCue("DropSFX.mp3"); }

void Level2::wtrSFX() {
    playCue("wtrSFx.mp3");
    if (stepIndex == 6) complete();
}

void Level2::smallGlassTextureChange() {
    water[glassIndex]->setTexture(named("water_color_%d.png", glassIndex));
    if (!nextGlassEndsRow()) return;
    stepIndex = 4;
    after(0.5f, &Level2::animationPnl);
    slideIn(powderBowlPanel, {.delay = 0.5f, .dx = 712, .seconds = 3.5f});
    spoonPanel->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.5f), zv::MoveBy::create(3.5f, {717.51f * scaleX, 40 * scaleY})}));
    // The spoon never pulses, but keyboard play's Tab visits it.
    spoonPanel->setTouchTarget(zv::Node::TouchTarget::Button);
}

void Level2::jugTextureChange() {
    jugPanel->setTexture("jug_use_1.png");
    pulse(jugPanel);
}

void Level2::spoonTextureChange() { spoonPanel->setTexture("spoon_use_1.png"); }

void Level2::particle2Fun() { burstAtHintMarker(); }

// ---- touches ---------------------------------------------------------------------
// Each handler goes by the step index first: the glass index is only read at
// the steps that work on a glass, where it is 0 to 5, and nothing applies once
// the experiment is complete.

void Level2::touchBegan() {
    const int g = glassIndex;
    switch (stepIndex) {
        case -1:
            pickCarried({&smallGlassCarries[g], 1});
            break;
        case 1:
            pickCarried({&bigGlassCarries[g], 1});
            break;
        case 2:
            if (inside(jugPanel) && jugPanel->getNumberOfRunningActions() == 1) pickJug();
            break;
        case 3:
            if (inside(colorBottlePanel[g]) && isHidden(colorBottle[g])) pickColourBottle();
            break;
        case 4:
            if (inside(spoonPanel) && isHidden(loadedSpoon[g])) pickSpoon();
            break;
        case 5:
            if (inside(smallGlassFront[g]) && isHidden(colouredGlass[g])) pickColouredGlass();
            break;
        default:
            break;
    }
}

void Level2::touchMoved() {
    const int g = glassIndex;
    switch (stepIndex) {
        case 0:
            dragCarried({&smallGlassCarries[g], 1});
            break;
        case 1:
            dragCarried({&bigGlassCarries[g], 1});
            break;
        case 2:
            if (isIdle(jugPanel) && dragAndTest(jugPanel)) pourJug();
            break;
        case 3:
            if (!isHidden(colorBottle[g]) && dragAndTest(colorBottle[g])) dropColour();
            break;
        case 4:
            // The loaded spoon follows every move, picked or not; unpicked it
            // is hidden and the hint marker parked, so nothing meets.
            if (dragAndTest(loadedSpoon[g])) tipSpoon();
            break;
        case 5:
            if (dragAndTest(colouredGlass[g])) pourColouredGlass();
            break;
        default:
            break;
    }
}

void Level2::touchEnded() {
    const int g = glassIndex;
    switch (stepIndex) {
        case 0:
            dropCarriedWrong({&smallGlassCarries[g], 1});
            break;
        case 1:
            dropCarriedWrong({&bigGlassCarries[g], 1});
            break;
        case 2:
            if (isIdle(jugPanel)) wrongDrop(jugPanel, kJugHome);
            break;
        case 3:
            if (isIdle(colorBottlePanel[g])) putColourBottleBack();
            break;
        case 4:
            if (isIdle(spoonPanel)) putSpoonBack();
            break;
        case 5:
            if (!isHidden(smallGlassFront[g])) putColouredGlassBack();
            break;
        default:
            break;
    }
}

// ---- the jug ---------------------------------------------------------------------

void Level2::pickJug() {
    pick(jugPanel, jugPourPlace(glassIndex));
    for (int i = 0; i < kGlasses; ++i) {
        smallGlassFront[i]->setLocalZOrder(2);
        bigGlassFront[i]->setLocalZOrder(2);
    }
}

void Level2::pourJug() {
    const int g = glassIndex;
    after(2, &Level2::wtrSFX);
    successCue();
    jugPanel->setPosition(hintMarker->getPosition() - zv::Vec2{0, 30 * scaleY});
    jugPanel->setLocalZOrder(2);
    smallGlassFront[g]->setLocalZOrder(3);
    park(hintMarker);
    jugAnimation = zv::Animation::create(frameFiles("jug_use_%d.png", {1, 2, 3, 4, 4, 5, 5, 6, 6, 7}), 0.4f);
    jugAction = zv::Animate::create(jugAnimation);
    const bool lastGlass = g == kGlasses - 1;
    // Back on the shelf at 4.7 s; after the last glass the jug leaves the
    // scene instead, in the same sequence, so nothing can put it back.
    jugPanel->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.5f), jugAction, zv::RotateTo::create(0.1f, 0),
                              zv::MoveTo::create(0.1f, lastGlass ? frame::kParkingPoint : design(kJugHome))}));
    after(4.6f, &Level2::jugTextureChange);
    water[g]->runAction(zv::Sequence::create({zv::DelayTime::create(2.3f), zv::ScaleTo::create(2.5f, scaleX, scaleY)}));
    pauseTouch(5);
    if (!nextGlassEndsRow()) return;
    stepIndex = 3;
    after(3.5f, &Level2::animationPnl);
    slideInColourBottles();
}

void Level2::slideInColourBottles() {
    for (int i = 0; i < kGlasses; ++i)
        slideIn(colorBottlePanel[i], {.delay = 4, .dx = 400 + 125.0f * static_cast<float>(i), .seconds = 3});
    zv::Sprite* first = colorBottlePanel[0];
    first->runAction(zv::Sequence::create({zv::DelayTime::create(8), zv::CallFunc::create([first] { pulse(first); })}));
}

// ---- the colour bottles ------------------------------------------------------------

void Level2::pickColourBottle() {
    const int g = glassIndex;
    clickedSound();
    colorBottlePanel[g]->stopAllActions();
    colorBottlePanel[g]->setVisible(false);
    colorBottle[g]->setPosition(colorBottlePanel[g]->getPosition());
    reveal(colorBottle[g]);
    colorBottle[g]->setLocalZOrder(frame::kCarriedZ);
    hintMarker->setPosition(colourTargetMarker[g]->getPosition());
}

void Level2::dropColour() {
    const int g = glassIndex;
    successCue();
    after(1.8f, &Level2::dropSFX);
    collapse(colorBottlePanel[g]);
    colorBottle[g]->setPosition(hintMarker->getPosition());
    park(hintMarker);
    // Tipped over the glass, and back up; parked once the drop has fallen.
    colorBottle[g]->runAction(zv::Sequence::create(
        {zv::RotateTo::create(0.3f, -135), zv::DelayTime::create(2.5f), zv::RotateBy::create(0.3f, 135),
         zv::DelayTime::create(1), zv::MoveTo::create(0.1f, frame::kParkingPoint), zv::ScaleTo::create(0, 0, 0)}));
    // The drop grows under the nozzle, falls 54 units into the water and is gone.
    drop[g]->runAction(zv::Sequence::create({zv::DelayTime::create(1.2f), zv::ScaleTo::create(0.3f, scaleX, scaleY),
                                             zv::MoveTo::create(0.3f, design(columnX(g) - 1, 378)),
                                             zv::ScaleTo::create(0.1f, scaleX, 0)}));
    // The glass index moves on with the water's colour, 2 s from now.
    after(2, &Level2::smallGlassTextureChange);
    pauseTouch(4.2f);
    // The next bottle does not pulse, but keyboard play's Tab visits it.
    if (g + 1 < kGlasses) colorBottlePanel[g + 1]->setTouchTarget(zv::Node::TouchTarget::Button);
}

void Level2::putColourBottleBack() {
    const int g = glassIndex;
    colorBottlePanel[g]->setVisible(true);
    // Only a bottle that was carried is a wrong drop; a tap elsewhere just
    // starts the bottle's pulse.
    wrongDrop(colorBottlePanel[g], shelfPlace(g), isHidden(colorBottle[g]) ? nullptr : frame::kWrongCue);
    collapse(colorBottle[g]);
    park(colorBottle[g]);
}

// ---- the spoon ----------------------------------------------------------------------

void Level2::pickSpoon() {
    const int g = glassIndex;
    clickedSound();
    spoonPanel->stopAllActions();
    collapse(spoonPanel);
    loadedSpoon[g]->setPosition(spoonPanel->getPosition());
    loadedSpoon[g]->setScale(scaleX, scaleY);
    loadedSpoon[g]->setLocalZOrder(frame::kCarriedZ);
    hintMarker->setPosition(design(spoonTipPlace(g)));
    // Unseen meanwhile, the spoon waits on its own shelf place, even if it
    // was picked while still sliding in.
    spoonPanel->setPosition(design(kSpoonHome));
}

void Level2::tipSpoon() {
    const int g = glassIndex;
    spoonedGlass = g;
    // The pour sound and the burst at the powder are this drop's success.
    after(0.4f, &Level2::pwdrSFX);
    park(hintMarker);
    reveal(loadedSpoon[g]);
    tippingSpoon[g]->setLocalZOrder(5);
    loadedSpoon[g]->runAction(zv::Sequence::create({zv::RotateTo::create(0.1f, -10), zv::ScaleTo::create(0, scaleX, 0),
                                                    zv::MoveTo::create(0.1f, frame::kParkingPoint)}));
    powder[g]->runAction(zv::Sequence::create({zv::DelayTime::create(0.3f), zv::ScaleTo::create(0.1f, scaleX, scaleY),
                                               zv::MoveTo::create(0.6f, design(columnX(g), 527))}));
    tippingSpoon[g]->runAction(zv::Sequence::create(
        {zv::RotateTo::create(0.1f, -10), zv::ScaleTo::create(0.1f, scaleX, scaleY), zv::RotateBy::create(0.5f, 10),
         zv::DelayTime::create(1), zv::MoveTo::create(0.1f, design(kSpoonHome)), zv::ScaleTo::create(0, 0, scaleY)}));
    // The spoon is back on the shelf as the tipping one vanishes there.
    spoonPanel->runAction(zv::Sequence::create({zv::DelayTime::create(1.8f), zv::ScaleTo::create(0, scaleX, scaleY)}));
    after(2, &Level2::spoonTextureChange);
    if (!nextGlassEndsRow()) {
        // Held on until the spoon is back, the finger's lift would otherwise
        // be taken for a wrong drop.
        letGoOfTouch();
        return;
    }
    pauseTouch(1);
    after(3.5f, &Level2::animationPnl);
    for (zv::Sprite* item : {powderBowlPanel, spoonPanel})
        item->runAction(zv::Sequence::create({zv::DelayTime::create(4), zv::MoveBy::create(2, {1000 * scaleX, 0})}));
    stepIndex = 5;
    for (zv::Sprite* part : smallGlassParts(0)) pulse(part);
}

void Level2::putSpoonBack() {
    const int g = glassIndex;
    // The pulse also brings the collapsed spoon back to its width.
    wrongDrop(spoonPanel, kSpoonHome, isIdle(loadedSpoon[g]) ? frame::kWrongCue : nullptr);
    collapse(loadedSpoon[g]);
    park(loadedSpoon[g]);
}

// ---- the coloured glasses ------------------------------------------------------------

void Level2::pickColouredGlass() {
    const int g = glassIndex;
    clickedSound();
    for (zv::Sprite* part : smallGlassParts(g)) {
        part->stopAllActions();
        part->setVisible(false);
    }
    reveal(colouredGlass[g]);
    colouredGlass[g]->setPosition(smallGlassFront[g]->getPosition());
    colouredGlass[g]->setLocalZOrder(frame::kCarriedZ);
    hintMarker->setPosition(design(glassPourPlace(g)));
}

void Level2::pourColouredGlass() {
    const int g = glassIndex;
    successCue();
    // Pours in quick succession share one water sound: a call still pending
    // keeps its time.
    after(2.6f, &Level2::wtrSFX);
    stopSoundCue(snowSoundHandle);
    snowSoundHandle = playCue(kSnowCue);
    for (zv::Sprite* part : smallGlassParts(g)) collapse(part);
    colouredGlass[g]->setPosition(hintMarker->getPosition());
    colouredGlass[g]->setLocalZOrder(1);
    park(hintMarker);
    const std::string frames = coloured("small_glass_color_water_%d", g) + "_ani_%d.png";
    glassPourAnimation = zv::Animation::create(frameFiles(frames.c_str(), {1, 2, 3, 4, 5, 5, 6, 6, 7}), 0.3f);
    glassPourAction = zv::Animate::create(glassPourAnimation);
    // Tipped over the big glass, then off up to the right, out of the scene.
    colouredGlass[g]->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.7f), glassPourAction, zv::RotateTo::create(0.1f, 0),
                              zv::MoveBy::create(0.3f, design(columnX(g), kSmallGlassY))}));
    colouredWater[g]->runAction(
        zv::Sequence::create({zv::DelayTime::create(1.2f), zv::ScaleTo::create(2, scaleX, scaleY)}));
    for (zv::Sprite* snow : {snowLayer1[g], snowLayer2[g]})
        snow->runAction(zv::Sequence::create({zv::DelayTime::create(3), zv::ScaleTo::create(1.5f, scaleX, scaleY)}));
    emptySmallGlass[g]->runAction(
        zv::Sequence::create({zv::DelayTime::create(5), zv::ScaleTo::create(0, scaleX, scaleY)}));
    // After the last pour the index stays past the row: the experiment is done.
    ++glassIndex;
    letGoOfTouch();
    if (glassIndex == kGlasses) {
        stepIndex = 6;
        return;
    }
    // The next glass asks to be poured; the lift of the finger just let go
    // will not do it.
    for (zv::Sprite* part : smallGlassParts(glassIndex)) pulse(part);
}

void Level2::putColouredGlassBack() {
    const int g = glassIndex;
    if (isIdle(snowLayer1[g])) playCue(frame::kWrongCue);
    park(hintMarker);
    for (zv::Sprite* part : smallGlassParts(g)) {
        part->setVisible(true);
        pulse(part);
    }
    collapse(colouredGlass[g]);
    park(colouredGlass[g]);
}
