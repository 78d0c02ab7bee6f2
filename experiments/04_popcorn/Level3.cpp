#include "experiments/04_popcorn/Level3.h"

#include <string>

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr zv::Vec2 kGlass{512, 450};
constexpr zv::Vec2 kBowl{650, 700};
constexpr zv::Vec2 kVinegarBottle{672.83f, 556.58f};
constexpr zv::Vec2 kPowderBowl{766.54f, 510.7f};
// The spoon is held by its handle: it hangs from (0.9, 0.9) of its image.
constexpr zv::Vec2 kSpoonHold{0.9f, 0.9f};
constexpr zv::Vec2 kSpoonTarget{730.22f, 564.21f};
constexpr zv::Vec2 kSpoonBesideBowl{810, 600};
constexpr zv::Vec2 kSpoonOverGlass{550, 740};

// Places on the shelf: where the slide-ins end and wrong drops return. The
// popcorn bowl comes back 10 units higher than its slide leaves it.
constexpr zv::Vec2 kGlassHome{840, 220};
constexpr zv::Vec2 kPopcornBowlHome{540, 200};
constexpr zv::Vec2 kVinegarHome{250, 210};
constexpr zv::Vec2 kPowderBowlHome{700, 180};
constexpr zv::Vec2 kSpoonHome{250, 175};

constexpr const char* kPutDownCue = "put_bottle_SFX.mp3";
// The repeating drop sounds while the popcorn flies into the glass.
constexpr const char* kDropSoundsKey = "soundSFX repeating";

// Where each piece of popcorn waits in the bowl and where it comes to rest
// in the glass (design).
constexpr std::array<zv::Vec2, Level3::kKernels> kBowlSpots{{{561.61f, 643.49f},
                                                             {597.93f, 626.14f},
                                                             {633.92f, 625},
                                                             {660.18f, 653.54f},
                                                             {622.25f, 655.48f},
                                                             {557.4f, 671.05f},
                                                             {586.58f, 661},
                                                             {583.98f, 639.59f},
                                                             {616.73f, 640.57f},
                                                             {655.97f, 652.56f},
                                                             {586.9f, 686.45f},
                                                             {618.03f, 694.39f},
                                                             {617.38f, 671.05f},
                                                             {638.46f, 690.02f},
                                                             {659.86f, 680.45f}}};
constexpr std::array<zv::Vec2, Level3::kKernels> kGlassSpots{{{472.12f, 353.44f},
                                                              {507.14f, 347.93f},
                                                              {540.86f, 349.55f},
                                                              {459.47f, 380.35f},
                                                              {492.87f, 372.89f},
                                                              {528.86f, 373.87f},
                                                              {557.4f, 379.38f},
                                                              {558.37f, 397.86f},
                                                              {522.38f, 385.38f},
                                                              {484.11f, 395.43f},
                                                              {460.12f, 401.43f},
                                                              {459, 427.86f},
                                                              {487, 422.83f},
                                                              {518, 416.34f},
                                                              {552, 421.37f}}};

// Off to the right, out of the scene.
zv::MoveBy* leaveRight(float seconds) { return zv::MoveBy::create(seconds, {1000 * scaleX, 0}); }
}  // namespace

Level3::Level3()
    : ExperimentScene({.experiment = 4,
                       .panelFrontZ = 100,
                       .hintPulseHalf = 0.3f,
                       .panelAnimationRepeats = 6,
                       .detailMenuZ = 250,
                       .click = PlayStartClick::BeforeIntro}) {}

Level3* Level3::create() { return zv::createAutoreleased<Level3>(); }
zv::Scene* Level3::createScene() { return zv::wrapInScene(create()); }

void Level3::buildScene() {
    glassPanel = addSprite("glassPanel", "3_glass_panel.png", {-200, 220});
    popcornBowlPanel = addSprite("popcornBowlPanel", "popcorn_bowl_panel.png", {-200, 190});
    vinegarBottlePanel = addSprite("vinegarBottlePanel", "vinegar_bottle_panel.png", {-200, 210});
    spoonPanel = addSprite("spoonPanel", "3_spoon_panel.png", {-200, 175});
    powderBowlPanel = addSprite("powderBowlPanel", "baking_powder_bowl_panel.png", {-200, 180});
    glassBack = addSprite("glassBack", "3_glass_back.png", kGlass, 0, Initially::Hidden);
    glassPowder = addSprite("glassPowder", "33_baking_powder.png", {512, 364.4f}, 0, Initially::Hidden);
    water = addSprite("water", "3_water_back.png", kGlass, 1, Initially::Hidden);
    glassFront = addSprite("glassFront", "3_glass_up.png", kGlass, 3, Initially::Hidden);
    bowlBack = addSprite("bowlBack", "popcorn_bowl_ani_1_back.png", kBowl, 0, Initially::Hidden);
    for (int k = 0; k < kKernels; ++k) {
        kernels[k] = addSprite(numbered("kernel%d", k), k % 2 == 0 ? "corn_1.png" : "corn_2.png", kBowlSpots[k], 0,
                               Initially::Hidden);
        glassSpots[k] = design(kGlassSpots[k]);
    }
    bowlFront = addSprite("bowlFront", "popcorn_bowl_ani_1_up.png", kBowl, 3, Initially::Hidden);
    vinegarBottle = addSprite("vinegarBottle", "vinegar_bottle_use.png", kVinegarBottle, 0, Initially::Hidden);
    powderBowlBack = addSprite("powderBowlBack", "baking_powder_bowl_back.png", kPowderBowl, 0, Initially::Hidden);
    bowlPowder = addSprite("bowlPowder", "3_baking_powder.png", kPowderBowl, 0, Initially::Hidden);
    powderBowlFront = addSprite("powderBowlFront", "baking_powder_bowl_up.png", kPowderBowl, 3, Initially::Hidden);
    spoon = addSprite("spoon", "3_spoon-use_2.png", {512, 645}, 0, Initially::Hidden, kSpoonHold);
    // The powder rides in the spoon's bowl, in the spoon's own units.
    spoonPowder = addChildSprite(spoon, "spoonPowder", "baking_powder.png", {30.48f, 28.96f}, 0);

    carries = {{
        {.step = 0,
         .item = glassPanel,
         .placed = glassFront,
         .target = kGlass,
         .home = kGlassHome,
         .pause = 1,
         .next = popcornBowlPanel,
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .then =
             [this] {
                 reveal(glassBack);
                 reveal(water);
             }},
        // Picked and sent back as the others; its drop is tipPopcornIn.
        {.step = 1, .item = popcornBowlPanel, .placed = bowlBack, .target = kBowl, .home = kPopcornBowlHome},
        {.step = 2,
         .item = vinegarBottlePanel,
         .placed = vinegarBottle,
         .target = kVinegarBottle,
         .home = kVinegarHome,
         .pause = 2.7f,
         .dragged = vinegarBottle,
         .successCue = kPutDownCue,
         .then = [this] { pourVinegar(); }},
        {.step = 3,
         .item = powderBowlPanel,
         .placed = powderBowlFront,
         .target = kPowderBowl,
         .home = kPowderBowlHome,
         .pause = 1,
         .next = spoonPanel,
         .afterDrop = AfterDrop::CollapseWhereDropped,
         .then =
             [this] {
                 reveal(powderBowlBack);
                 reveal(bowlPowder);
             }},
        {.step = 4,
         .item = spoonPanel,
         .placed = spoon,
         .target = kSpoonTarget,
         .home = kSpoonHome,
         .pause = 3,
         .dragged = spoon,
         .successCue = kPutDownCue,
         .then = [this] { spoonPowderIn(); }},
    }};
    // As after every pause: at step -1 this only switches touch on, and the
    // detail screen switches it off again.
    setTouchOn();
}

void Level3::slideInPanelItems() {
    slideIn(glassPanel, {.dx = 1040, .seconds = 4, .pulseAfter = true});
    slideIn(popcornBowlPanel, {.delay = 1, .dx = 740, .seconds = 3});
    slideIn(vinegarBottlePanel, {.delay = 2, .dx = 450, .seconds = 2});
}

void Level3::soundSFX() {
    if (stepIndex == 3) {
        playSoundCue("spring_alcohol_SFX.mp3");
    } else if (stepIndex == 2 || stepIndex == 5) {
        playSoundCue("DropSFX.mp3");
    }
}

void Level3::particle3Fun() { burstAtHintMarker(); }

void Level3::touchBegan() { pickCarried(carries); }

void Level3::touchMoved() {
    // One rule per move: a drop that moves the step on must not let the next
    // step's item jump to the finger in the same event.
    if (stepIndex == 1 && isIdle(popcornBowlPanel)) {
        tipPopcornIn();
        return;
    }
    dragCarried(carries);
}

void Level3::touchEnded() { dropCarriedWrong(carries); }

void Level3::touchBackOn() {
    if (stepIndex == 2) {
        unschedule(kDropSoundsKey);
    } else if (stepIndex == 3) {
        bringPowderAndSpoon();
    } else if (stepIndex == 5) {
        complete();
        fizzAndDance();
    }
}

void Level3::tipPopcornIn() {
    if (!dragAndTest(popcornBowlPanel)) return;
    success(popcornBowlPanel, bowlBack, kPutDownCue);
    collapse(popcornBowlPanel);
    reveal(bowlFront);
    for (zv::Sprite* kernel : kernels) reveal(kernel);
    tipBowl();
    // Scheduled before the pause: on the tick where both fall due, the
    // fourteenth drop sound comes before touch returns and stops them.
    schedule([this](float) { soundSFX(); }, 0.3f, kDropSoundsKey);
    stepIndex = 2;
    flyKernels();
    pauseTouch(4.2f);
    pulse(vinegarBottlePanel);
}

void Level3::tipBowl() {
    buildAnimation(bowlBackAnimation, bowlBackAction, frameFiles("popcorn_bowl_ani_%d_back.png", {1, 2, 2, 3, 2, 1}),
                   1.0f);
    buildAnimation(bowlFrontAnimation, bowlFrontAction, frameFiles("popcorn_bowl_ani_%d_up.png", {1, 2, 2, 3, 2, 1}),
                   1.0f);
    // Each tips from 0.1 s to 6.1 s and leaves to the right by 6.4 s.
    bowlBack->runAction(zv::Sequence::create({zv::DelayTime::create(0.1f), bowlBackAction, leaveRight(0.3f)}));
    bowlFront->runAction(zv::Sequence::create({zv::DelayTime::create(0.1f), bowlFrontAction, leaveRight(0.3f)}));
}

void Level3::flyKernels() {
    // One after another, 0.3 s apart: each jumps 450 units above its place in
    // the glass and falls into it turning once.
    for (int k = 0; k < kKernels; ++k) {
        const zv::Vec2 spot = glassSpots[k];
        kernels[k]->runAction(zv::Sequence::create(
            {zv::DelayTime::create(0.3f * static_cast<float>(k)),
             zv::MoveTo::create(0.2f, {spot.x, spot.y + 450 * scaleY}),
             zv::Spawn::create({zv::MoveTo::create(0.4f, spot), zv::RotateBy::create(0.4f, 360)})}));
    }
}

void Level3::pourVinegar() {
    vinegarBottle->setPosition(design(kVinegarBottle));
    vinegarBottle->setLocalZOrder(0);
    collapse(vinegarBottlePanel);
    after(1.3f, &Level3::soundSFX);
    buildAnimation(vinegarAnimation, vinegarAction, frameFiles("vinegar_bottle_use_%d.png", {1, 2, 2, 3, 4, 4, 2, 1}),
                   0.2f);
    // Pours from 0.5 s to 2.1 s, then leaves to the right.
    vinegarBottle->runAction(zv::Sequence::create(
        {zv::DelayTime::create(0.5f), vinegarAction, leaveRight(0.3f), zv::ScaleTo::create(0, 0, 0)}));
}

void Level3::spoonPowderIn() {
    spoon->setPosition(design(kSpoonBesideBowl));
    spoonPowder->setOpacity(255);
    spoon->setLocalZOrder(0);
    collapse(spoonPanel);
    after(2.3f, &Level3::soundSFX);
    // The spoon stands in the bowl, moves over the glass, and leaves.
    spoon->runAction(zv::Sequence::create({zv::DelayTime::create(1), zv::MoveTo::create(0.5f, design(kSpoonOverGlass)),
                                           zv::DelayTime::create(2), leaveRight(1)}));
    // Its powder falls into the glass and fades...
    spoonPowder->runAction(zv::Sequence::create({zv::DelayTime::create(1.5f), zv::MoveBy::create(0.5f, {0, -250}),
                                                 zv::DelayTime::create(1), zv::FadeOut::create(0.5f)}));
    // ...shows on the glass's bottom and dissolves...
    glassPowder->runAction(zv::Sequence::create({zv::DelayTime::create(2), zv::ScaleTo::create(0, scaleX, scaleY),
                                                 zv::DelayTime::create(1), zv::FadeOut::create(1)}));
    // ...while the powder bowl leaves to the right.
    for (zv::Sprite* part : {powderBowlFront, bowlPowder, powderBowlBack})
        part->runAction(zv::Sequence::create({zv::DelayTime::create(2), leaveRight(1)}));
}

void Level3::bringPowderAndSpoon() {
    animationPnl();
    slideIn(powderBowlPanel, {.dx = 900, .seconds = 4, .pulseAfter = true});
    slideIn(spoonPanel, {.delay = 1, .dx = 450, .seconds = 3});
}

void Level3::fizzAndDance() {
    water->setTexture("water_up.png");
    // The first piece turns clockwise first, the others the other way; each
    // turns back in the next second, so all stay in place.
    for (int k = 0; k < kKernels; ++k) {
        const float turn = k == 0 ? 360.0f : -360.0f;
        kernels[k]->runAction(zv::RepeatForever::create(
            zv::Sequence::create({zv::RotateBy::create(1, turn), zv::RotateBy::create(1, -turn)})));
    }
}
