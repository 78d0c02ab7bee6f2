#include "experiments/10_burning_money/Level7.h"

#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kGlass{512, 500};
constexpr zv::Vec2 kBesideGlass{kGlass.x - 250, kGlass.y};
constexpr zv::Vec2 kAboveGlass{kGlass.x, kGlass.y + 180};
// The spoon is held by its handle: it hangs from (0.9, 0.9) of its image,
// and lies over the glass from there.
constexpr zv::Vec2 kSpoonHold{0.9f, 0.9f};
constexpr zv::Vec2 kSpoonOverGlass{681.26f, 690.99f};
// The bottle is brought over the spoon here, and held there to pour.
constexpr zv::Vec2 kPourTarget{373.87f, 550.1f};
constexpr zv::Vec2 kPouring{353.87f, 580};
// The soaked banknote is dropped in at the top of the glass; the tongs lay it
// here, and it slides a little further along the table.
constexpr zv::Vec2 kNoteDroppedIn{512, 593.12f};
constexpr zv::Vec2 kNoteLaidDown{250, 500};
// The lighter is put down this far from the note, wherever the note lies.
constexpr zv::Vec2 kLighterFromNote{250, -30};

// Places on the shelf: where the slide-ins end and wrong drops return.
constexpr zv::Vec2 kGlassHome{840, 220};
constexpr zv::Vec2 kAlcoholHome{540, 245};
constexpr zv::Vec2 kSpoonHome{250, 170};
constexpr zv::Vec2 kBanknoteHome{840, 190};
constexpr zv::Vec2 kTongsHome{540, 170};
constexpr zv::Vec2 kLighterHome{230, 170};

// Children, at points of their parents' images.
constexpr zv::Vec2 kAlcoholInSpoon{44.1f, 36.97f};
constexpr zv::Vec2 kStreamAtBottle{122.57f, 313.56f};
constexpr zv::Vec2 kNoteInTongs{250, 30};
constexpr zv::Vec2 kFlameAtLighter{-20, 95};
// Scaled down, the banknote fits in the glass and in the tongs.
constexpr float kNoteInGlassScale = 0.35f;

constexpr const char* kPutDownCue = "put_bottle_SFX.mp3";

zv::MoveBy* moveBy(float seconds, float dx, float dy) {
    return zv::MoveBy::create(seconds, {dx * scaleX, dy * scaleY});
}
}  // namespace

Level7::Level7()
    : ExperimentScene({.experiment = 10,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::BeforeIntro,
                       .touchOffAtStart = 5}) {}

Level7* Level7::create() { return zv::createAutoreleased<Level7>(); }
zv::Scene* Level7::createScene() { return zv::wrapInScene(create()); }

void Level7::buildScene() {
    glassPanel = addSprite("glassPanel", "7_glass_panel.png", {-200, 220});
    alcoholPanel = addSprite("alcoholPanel", "alcohol_panel.png", {-200, 245});
    spoonPanel = addSprite("spoonPanel", "spoon_panel.png", {-200, 170});
    banknotePanel = addSprite("banknotePanel", "currency_panel.png", {-200, 190});
    tongsPanel = addSprite("tongsPanel", "tong_panel.png", {-200, 170});
    lighterPanel = addSprite("lighterPanel", "lighter_panel.png", {-220, 170});
    glassBack = addSprite("glassBack", "glass_back.png", kGlass, 0, Initially::Hidden);
    soakedNote = addSprite("soakedNote", "currency_big.png", kNoteDroppedIn, 0, Initially::Hidden);
    soakedNote->setScaleY(kNoteInGlassScale * scaleY);
    glassWater = addSprite("glassWater", "7_water.png", kGlass, 1, Initially::Hidden);
    glassFront = addSprite("glassFront", "glass_up.png", kGlass, 3, Initially::Hidden);
    spoon = addSprite("spoon", "spoon_1.png", {512, 645}, 0, Initially::Hidden, kSpoonHold);
    spoonAlcohol = addChildSprite(spoon, "spoonAlcohol", "liquid_alcohol.png", kAlcoholInSpoon, 0);
    alcoholBottle = addSprite("alcoholBottle", "alcohol_bottle_1.png", {400, 400}, 0, Initially::Hidden);
    // Turned against the bottle, so that it falls straight down while the bottle is tipped.
    alcoholStream = addChildSprite(alcoholBottle, "alcoholStream", "alcohol_fall_ani_1.png", kStreamAtBottle, 0);
    alcoholStream->setRotation(-45);
    banknote = addSprite("banknote", "currency_use.png", {0, 0}, 0, Initially::Hidden);
    park(banknote);
    tongs = addSprite("tongs", "tong_use_1.png", {610, 680}, 0, Initially::Hidden);
    // Turned against the tongs, so that it hangs level while they reach down.
    noteInTongs = addChildSprite(tongs, "noteInTongs", "currency_big.png", kNoteInTongs, 0);
    noteInTongs->setScale(kNoteInGlassScale);
    noteInTongs->setRotation(-70);
    lighter = addSprite("lighter", "lighter.png", {610, 680}, 0, Initially::Hidden);
    flame = addChildSprite(lighter, "flame", "fire_ani_1.png", kFlameAtLighter, 0);

    carries = {{
        {.step = 0,
         .item = glassPanel,
         .placed = glassFront,
         .target = kGlass,
         .home = kGlassHome,
         .pause = 1,
         .next = alcoholPanel,
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .then =
             [this] {
                 reveal(glassBack);
                 reveal(glassWater);
             }},
        // From here on the shelf item stays behind, unseen, and the item
        // itself is carried.
        {.step = 1,
         .item = alcoholPanel,
         .placed = alcoholBottle,
         .target = kBesideGlass,
         .home = kAlcoholHome,
         .pause = 1.5f,
         .next = spoonPanel,
         .dragged = alcoholBottle,
         .successCue = kPutDownCue,
         .then =
             [this] {
                 alcoholBottle->setPosition(design(kBesideGlass));
                 alcoholBottle->setLocalZOrder(0);
                 collapse(alcoholPanel);
             }},
        {.step = 2,
         .item = spoonPanel,
         .placed = spoon,
         .target = kAboveGlass,
         .home = kSpoonHome,
         .pause = 1.5f,
         .next = alcoholBottle,
         .dragged = spoon,
         .successCue = kPutDownCue,
         .then =
             [this] {
                 spoon->setPosition(design(kSpoonOverGlass));
                 spoon->setLocalZOrder(0);
                 collapse(spoonPanel);
             }},
        // The second wave: until each is placed, any lift at its step sends
        // it back to the shelf.
        {.step = 5,
         .item = banknotePanel,
         .placed = banknote,
         .target = kAboveGlass,
         .home = kBanknoteHome,
         .pause = 1.5f,
         .next = tongsPanel,
         .dragged = banknote,
         .successCue = kPutDownCue,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 collapse(banknote);
                 collapse(banknotePanel);
                 // It sinks into the glass.
                 soakedNote->setScale(kNoteInGlassScale * scaleX, kNoteInGlassScale * scaleY);
                 soakedNote->runAction(moveBy(1, 0, -150));
             }},
        {.step = 6,
         .item = tongsPanel,
         .placed = tongs,
         .target = kAboveGlass,
         .home = kTongsHome,
         .pause = 2,
         .dragged = tongs,
         .wrongWhileWaiting = true,
         .then = [this] { liftNoteOut(); }},
        {.step = 7,
         .item = lighterPanel,
         .placed = lighter,
         .target = kLighterFromNote,
         .home = kLighterHome,
         .pause = 1.5f,
         .dragged = lighter,
         .successCue = kPutDownCue,
         .targetFrom = soakedNote,
         .wrongWhileWaiting = true,
         .then =
             [this] {
                 lighter->setLocalZOrder(1);
                 lighter->setPosition(soakedNote->getPosition() + design(kLighterFromNote));
                 collapse(lighterPanel);
                 hintMarkerLater(1, lighter->getPosition());
             }},
    }};
}

void Level7::slideInPanelItems() {
    slideIn(glassPanel, {.dx = 1040, .seconds = 4, .pulseAfter = true});
    slideIn(alcoholPanel, {.delay = 1, .dx = 740, .seconds = 3});
    slideIn(spoonPanel, {.delay = 2, .dx = 450, .seconds = 2});
}

void Level7::lighterSFX() {
    switch (stepIndex) {
        case 4:
            playCue("spring_alcohol_SFX.mp3");
            break;
        case 5:
        case 7:
            playCue("DropSFX.mp3");
            break;
        case 9:
        case 10:
            playCue("lighter.mp3");
            break;
        default:
            break;
    }
}

void Level7::particle7Fun() { burstAtHintMarker(); }

void Level7::touchBegan() {
    if (pickCarried(carries)) return;
    if (stepIndex == 3 && !isHidden(alcoholBottle) && inside(alcoholBottle)) {
        // The bottle is taken up again, to be held over the spoon.
        pick(alcoholBottle, kPourTarget);
        alcoholBottle->setPosition(design(kBesideGlass));
    } else if (stepIndex == 4 && inside(hintMarker)) {
        clickedSound();
        stepIndex = 5;
        particle7Fun();
        park(hintMarker);
        tipSpoon();
    } else if ((stepIndex == 8 || stepIndex == 9) && inside(hintMarker)) {
        lightTheNote();
    }
}

void Level7::touchMoved() {
    if (stepIndex == 3 && !isHidden(alcoholBottle) && isIdle(alcoholBottle)) {
        if (!dragAndTest(alcoholBottle)) return;
        playCue(frame::kCorrectCue);
        particle7Fun();
        after(2.2f, &Level7::lighterSFX);
        alcoholBottle->setPosition(design(kPouring));
        alcoholBottle->setLocalZOrder(0);
        park(hintMarker);
        pauseTouch(4);
        stepIndex = 4;
        pourIntoSpoon();
        return;
    }
    dragCarried(carries);
}

void Level7::touchEnded() {
    if (stepIndex == 3 && !isHidden(alcoholBottle)) {
        // Any lift at this step: the bottle, picked or still pulsing, goes
        // back beside the glass.
        wrongDrop(alcoholBottle, kBesideGlass);
        return;
    }
    dropCarriedWrong(carries);
}

void Level7::pourIntoSpoon() {
    // It tilts at 2 s, stands up again at 3.4 s and leaves to the left by 3.6 s.
    alcoholBottle->runAction(
        zv::Sequence::create({zv::DelayTime::create(2), zv::RotateTo::create(0.1f, 45), zv::DelayTime::create(1.2f),
                              zv::RotateTo::create(0.1f, 0), moveBy(0.2f, -700, 0)}));
    showForAnimation(
        alcoholStream,
        buildAnimation(streamAnimation, streamAction, frameFiles("alcohol_fall_ani_%d.png", {2, 2, 2}), 0.3f), 2.3f);
    spoonAlcohol->runAction(zv::Sequence::create({zv::DelayTime::create(2.2f), zv::FadeIn::create(1.2f)}));
    hintMarkerLater(5, spoon->getPosition());
}

void Level7::tipSpoon() {
    // It tips the alcohol into the glass, shakes, and flies up out of view by 3.2 s.
    spoon->runAction(
        zv::Sequence::create({zv::Spawn::create({zv::RotateTo::create(0.3f, -40), moveBy(0.3f, -100, -70)}),
                              zv::DelayTime::create(0.5f), moveBy(0.3f, 0, 20), moveBy(0.3f, 0, -20),
                              moveBy(0.3f, 0, 20), zv::DelayTime::create(0.5f), moveBy(1, 0, 1000)}));
    spoonAlcohol->runAction(zv::Sequence::create({zv::DelayTime::create(0.8f), zv::FadeOut::create(1)}));
    pauseTouch(8);
    after(0.7f, &Level7::lighterSFX);
    after(3.0f, &ExperimentScene::animationPnl);
    // The second set of items comes onto the shelf.
    slideIn(banknotePanel, {.delay = 3, .dx = 1040, .seconds = 4, .pulseAfter = true});
    slideIn(tongsPanel, {.delay = 4, .dx = 740, .seconds = 3});
    slideIn(lighterPanel, {.delay = 5, .dx = 450, .seconds = 2});
}

void Level7::liftNoteOut() {
    after(1.0f, &Level7::lighterSFX);
    tongs->setPosition(design(kAboveGlass));
    tongs->setLocalZOrder(0);
    // The tongs reach into the glass, lift the note out, lay it on the table
    // and leave upwards; the note is in their grip from 0.6 s to 1.9 s.
    tongs->runAction(zv::Sequence::create({zv::Spawn::create({zv::RotateTo::create(0.3f, 70), moveBy(0.3f, -15, -120)}),
                                           zv::DelayTime::create(0.3f), moveBy(0.5f, 0, 200),
                                           zv::MoveTo::create(0.5f, design(250, 700)), zv::DelayTime::create(0.5f),
                                           moveBy(1, 0, 1000)}));
    noteInTongs->runAction(zv::Sequence::create(
        {zv::DelayTime::create(0.6f), zv::FadeIn::create(0.1f), zv::DelayTime::create(1.2f), zv::FadeOut::create(0)}));
    // It lies at full size beside where the glass stood from 2 s on.
    soakedNote->runAction(
        zv::Sequence::create({zv::DelayTime::create(0.6f), zv::FadeOut::create(0.1f),
                              zv::MoveTo::create(0.1f, design(kNoteLaidDown)), zv::DelayTime::create(1.1f),
                              zv::FadeIn::create(0), zv::ScaleTo::create(0, scaleX, scaleY), moveBy(0.1f, 100, 0)}));
    for (zv::Sprite* part : {glassBack, glassFront, glassWater})
        part->runAction(zv::Sequence::create({zv::DelayTime::create(2), moveBy(0.1f, 1000, 0)}));
    // A slide of nothing: the lighter waits 2 s on the shelf, then pulses.
    slideIn(lighterPanel, {.delay = 2, .pulseAfter = true});
}

void Level7::lightTheNote() {
    // The lighter is worked without a button's tap, twice.
    ++stepIndex;
    particle7Fun();
    park(hintMarker);
    after(1.0f, &Level7::lighterSFX);
    pauseTouch(3);
    showForAnimation(
        flame, buildAnimation(flameAnimation, flameAction, frameFiles("fire_ani_%d.png", {1, 2, 3, 4, 5, 6, 7}), 0.3f),
        0.5f);
    if (stepIndex == 9) {
        hintMarkerLater(4, lighter->getPosition(), 0.1f);
    } else {
        lighter->runAction(
            zv::Sequence::create({zv::DelayTime::create(4), zv::MoveTo::create(0.1f, frame::kParkingPoint)}));
        complete();
    }
}
