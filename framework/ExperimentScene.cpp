/*
 * Builds the screen that the experiments share and supplies the moves from which they make their
 * steps. init lays out the sprites and ends with the detail screen up, the director paused and
 * touch off; viewStart resumes, creates the settings panel and lets play begin. From then on
 * touches run through pick, dragAndTest and then success or wrongDrop, either called directly or
 * through a table of Carry rows. stepIndex says which step is due, while a sprite's horizontal
 * scale and its running actions tell whether it is placed, waiting or carried. complete ends the
 * experiment through the settings panel.
 */
#include "framework/ExperimentScene.h"

#include <cstdio>

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "app/SceneRegistry.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"

namespace {
// 2^32 - 1 pulses: without end in practice.
constexpr unsigned kEndlessPulses = 4294967295u;
// Marks the hint marker's later moves, so they can be cancelled.
constexpr int kHintMarkerLaterTag = 1;

// Both halves scale to fixed sizes, not by a factor, so repeats cannot drift. A half of 0.5 s
// makes a pulse of 1 s.
zv::FiniteTimeAction* onePulse(float half) {
    return zv::Sequence::create(
        {zv::ScaleTo::create(half, 1.1f * scaleX, 1.1f * scaleY), zv::ScaleTo::create(half, scaleX, scaleY)});
}

// Pulses without end ask for what keyboard play's Tab looks for: a touch of
// the item, or a drop on the hint marker.
zv::Action* endlessPulse(float half, zv::Invitation invitation) {
    zv::Action* pulse = zv::RepeatForever::create(onePulse(half));
    pulse->setInvitation(invitation);
    return pulse;
}
// The same as the last part of a sequence, once the item is in its place.
zv::FiniteTimeAction* pulseAtTheEnd() {
    // A sequence is built from finite actions, and endlessPulse returns a plain Action, so a
    // counted repeat stands in for it here.
    zv::FiniteTimeAction* pulse = zv::Repeat::create(onePulse(0.3f), kEndlessPulses);
    pulse->setInvitation(zv::Invitation::Touch);
    return pulse;
}
}  // namespace

// The format must take exactly one int. A name longer than 127 characters is cut off to fit the
// buffer.
std::string numbered(const char* format, int number) {
    char name[128];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

std::vector<std::string> frameFiles(const char* format, std::initializer_list<int> numbers) {
    std::vector<std::string> files;
    files.reserve(numbers.size());
    for (int n : numbers) files.push_back(numbered(format, n));
    return files;
}

bool ExperimentScene::init() {
    if (!Layer::init()) return false;
    // Set before instructionScreen, which picks the detail picture by this number.
    whichLevel = frame_.experiment;
    stepIndex = -1;

    background = addSprite("background", "common_background.png", frame::kScreenCentre);

    statusLamp = addSprite("statusLamp", "common_lamp_off.png", {86.58f, 723.41f});
    lampAnimation = zv::Animation::create({"common_lamp_on.png", "common_lamp_off.png"}, 1.0f);
    lampAction = zv::Animate::create(lampAnimation);
    statusLamp->runAction(zv::RepeatForever::create(lampAction));

    panelBack = addSprite("panelBack", "common_panel_back_ani_1.png", frame::kScreenCentre);
    panelFront = addSprite("panelFront", "common_panel_up.png", frame::kScreenCentre, frame_.panelFrontZ);

    if (frame_.hintMarker == HintMarkerOrder::BeforeScene) buildHintMarker();
    buildScene();
    if (frame_.hintMarker == HintMarkerOrder::AfterScene) buildHintMarker();
    instructionScreen();

    successBurst = zv::ParticleSystem::create("right.plist");
    successBurst->setName("successBurst");
    successBurst->setPosition(design(frame::kScreenCentre));
    successBurst->setScale(scaleX, scaleY);
    addChild(successBurst, frame::kPanelZ);
    // Keeps the burst silent until burstAt moves it and restarts it.
    successBurst->stopSystem();

    listen(ClaimedTouches::Shared);
    // The detail screen holds input back until play starts.
    setTouchEnabled(false);
    squeezeOnTallScreen({background, panelFront, panelBack});
    return true;
}

void ExperimentScene::buildHintMarker() {
    hintMarker = addSprite("hintMarker", "hint.png", {0, 0}, frame::kCarriedZ);
    park(hintMarker);
    // The pulse runs on while the marker is parked, so showing the marker takes no more than a
    // change of position.
    hintMarker->runAction(endlessPulse(frame_.hintPulseHalf, zv::Invitation::Drop));
}

void ExperimentScene::parkHintMarker() {
    park(hintMarker);
    hintMarker->setTouchPlaceOffset({});
}

void ExperimentScene::instructionScreen() {
    const std::string file = detailScreenFile(whichLevel);
    // The same picture serves as normal and pressed image, so the whole detail screen is one
    // button that starts play.
    detailItem = zv::MenuItemImage::create(file, file, [this](zv::Ref* sender) { viewStart(sender); });
    detailItem->setName("detailScreen");
    detailItem->setScale(scaleX, scaleY);
    detailItem->setPosition(design(frame::kScreenCentre));
    detailMenu = zv::Menu::create({detailItem});
    detailMenu->setName("detailMenu");
    detailMenu->setPosition(0, 0);
    addChild(detailMenu, frame_.detailMenuZ);
    zv::Director::getInstance().pause();
    setTouchEnabled(false);
}

void ExperimentScene::viewStart(zv::Ref*) {
    zv::Director::getInstance().resume();
    // The panel exists only from here on; until play starts getSettingPanel returns null.
    settingPanel = SettingPnl::create();
    settingPanel->setName("settingPanel");
    addChild(settingPanel, frame::kPanelZ);
    if (frame_.click == PlayStartClick::BeforeIntro) clickedSound();
    settingPanel->instructionFun();
    if (frame_.click == PlayStartClick::AfterIntro) clickedSound();
    detailMenu->removeFromParent();
    // The removed menu and its item must not be reached through these members again.
    detailMenu = nullptr;
    detailItem = nullptr;
    if (frame_.panelAnimationDelay > 0)
        after(frame_.panelAnimationDelay, &ExperimentScene::animationPnl);
    else
        animationPnl();
    slideInPanelItems();
    // The two ways differ: the timed one ends in setTouchOn and so also runs touchBackOn, while
    // the direct one only enables touch.
    if (frame_.touchOffAtStart > 0)
        pauseTouch(frame_.touchOffAtStart);
    else
        setTouchEnabled(true);
}

void ExperimentScene::animationPnl() {
    // One pass takes 0.5 s, so the default six take 3 s. The last frame is the picture panelBack
    // started with.
    panelAnimation = zv::Animation::create({"common_panel_back_ani_2.png", "common_panel_back_ani_1.png"}, 0.25f);
    panelAction = zv::Animate::create(panelAnimation);
    panelBack->runAction(zv::Repeat::create(panelAction, static_cast<unsigned>(frame_.panelAnimationRepeats)));
}

void ExperimentScene::setTouchOn() {
    setTouchEnabled(true);
    touchBackOn();
}

unsigned ExperimentScene::playCue(const std::string& file) { return playSoundCue(file); }

void ExperimentScene::burstAtHintMarker() { burstAt(hintMarker); }

void ExperimentScene::burstAt(const zv::Node* node) {
    // The position is taken over unconverted, so the node must be a direct child of this layer. A
    // sprite from addChildSprite has its position in its parent's units and would send the burst
    // elsewhere.
    successBurst->setPosition(node->getPosition());
    successBurst->resetSystem();
}

void ExperimentScene::onKeyReleased(zv::KeyCode key) {
    if (key != zv::KeyCode::Back) return;
    // The detail screen and the popups pause the director; level select
    // needs it running, so it is resumed before leaving.
    zv::Director::getInstance().resume();
    zv::Director::getInstance().replaceScene(scenes::levelSelect());
}

zv::Sprite* ExperimentScene::addSprite(const std::string& name, const std::string& file, zv::Vec2 at, int z,
                                       Initially initially, zv::Vec2 anchor) {
    zv::Sprite* sprite = zv::Sprite::create(file);
    sprite->setName(name);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(design(at));
    // Hidden zeroes only x, Flat only y, Collapsed both. isHidden and reveal look at x alone, so a
    // Flat sprite does not count as hidden, and a Collapsed one stays flat after reveal until its
    // y scale is set too.
    const bool flatX = initially == Initially::Hidden || initially == Initially::Collapsed;
    const bool flatY = initially == Initially::Flat || initially == Initially::Collapsed;
    sprite->setScale(flatX ? 0.0f : scaleX, flatY ? 0.0f : scaleY);
    addChild(sprite, z);
    return sprite;
}

bool ExperimentScene::isHidden(const zv::Node* node) { return node->getScaleX() == 0; }
void ExperimentScene::reveal(zv::Node* node) { node->setScaleX(scaleX); }
// The y scale is kept, so reveal alone brings the sprite back whole.
void ExperimentScene::collapse(zv::Node* node) { node->setScaleX(0); }
void ExperimentScene::park(zv::Node* node) { node->setPosition(frame::kParkingPoint); }

// Adds to whatever the node already runs; wrongDrop therefore stops the item's actions before
// calling this.
void ExperimentScene::pulse(zv::Node* node) { node->runAction(endlessPulse(0.3f, zv::Invitation::Touch)); }

void ExperimentScene::pulseAfter(zv::Node* node, float delay) {
    node->runAction(zv::Sequence::create({zv::DelayTime::create(delay), pulseAtTheEnd()}));
}

void ExperimentScene::pushInAndLeave(zv::Node* tool) {
    // The moves add up to 50 - 50 - 1000 = -1000 units in 3.3 s. The closing delay keeps the tool
    // from being idle for 1 s after it has left.
    tool->runAction(zv::Sequence::create({zv::MoveBy::create(0.5f, {50 * scaleX, 0}), zv::DelayTime::create(0.3f),
                                          zv::MoveBy::create(0.2f, {-50 * scaleX, 0}), zv::DelayTime::create(1),
                                          zv::MoveBy::create(0.3f, {-1000 * scaleX, 0}), zv::DelayTime::create(1)}));
}

// The move is relative, so the item's start must lie exactly dx before its shelf place: from -200
// a dx of 950 ends at 750. The pulse has to be the last step, since in practice nothing after it
// would get its turn.
void ExperimentScene::slideIn(zv::Node* item, const SlideIn& slide) {
    std::vector<zv::FiniteTimeAction*> steps;
    if (slide.delay > 0) steps.push_back(zv::DelayTime::create(slide.delay));
    steps.push_back(zv::MoveBy::create(slide.seconds, {slide.dx * scaleX, 0}));
    if (slide.pulseAfter) steps.push_back(pulseAtTheEnd());
    item->runAction(zv::Sequence::create(steps));
}

void ExperimentScene::slideInRow(std::span<zv::Sprite* const> items, const SlideIn& first, float dxStep, float step) {
    for (size_t i = 0; i < items.size(); ++i) {
        const auto n = static_cast<float>(i);
        // Delay and duration add up to the same time for each item: with delay 2, duration 1 and
        // step 1, three items wait 2, 1 and 0 s and move 1, 2 and 3 s. The first delay must be at
        // least step times the last index, because slideIn skips a negative delay and that item
        // would come late.
        slideIn(items[i], {.delay = first.delay - n * step,
                           .dx = first.dx + n * dxStep,
                           .seconds = first.seconds + n * step,
                           .pulseAfter = i == 0 && first.pulseAfter});
    }
}

// The effect is shown and hidden by opacity, not by scale, so isHidden does not tell whether it
// can be seen. It should start with opacity 0.
void ExperimentScene::showForAnimation(zv::Node* effect, zv::Animate* animation, float delay) {
    effect->runAction(
        zv::Sequence::create({zv::DelayTime::create(delay), zv::FadeIn::create(0), animation, zv::FadeOut::create(0)}));
}

zv::Sprite* ExperimentScene::addChildSprite(zv::Node* parent, const std::string& name, const std::string& file,
                                            zv::Vec2 local, unsigned char opacity) {
    zv::Sprite* sprite = zv::Sprite::create(file);
    sprite->setName(name);
    // Neither design nor scaleX and scaleY are applied, because the parent's own scale already
    // acts on its children.
    sprite->setPosition(local);
    sprite->setOpacity(opacity);
    parent->addChild(sprite);
    return sprite;
}

zv::Animate* ExperimentScene::buildAnimation(zv::Animation*& animation, zv::Animate*& action,
                                             const std::vector<std::string>& files, float secondsPerFrame) {
    animation = zv::Animation::create(files, secondsPerFrame);
    action = zv::Animate::create(animation);
    return action;
}

// Here the point is in layer units, so a design position must go through design first. The move
// runs beside the endless pulse, and its tag sets it apart.
void ExperimentScene::hintMarkerLater(float delay, zv::Vec2 at, float seconds) {
    zv::Action* move = zv::Sequence::create({zv::DelayTime::create(delay), zv::MoveTo::create(seconds, at)});
    move->setTag(kHintMarkerLaterTag);
    hintMarker->runAction(move);
}

void ExperimentScene::cancelHintMarkerLater() {
    // One tagged action is stopped at a time; its pulse is never tagged.
    for (int running = hintMarker->getNumberOfRunningActions(); running > 0; --running)
        hintMarker->stopActionByTag(kHintMarkerLaterTag);
}

// An item waiting to be picked slides or pulses, and pick stops both, so idle is read as carried.
// An item whose slide ended without a pulse is idle as well, which is why callers also check the
// step index.
bool ExperimentScene::isIdle(const zv::Node* node) { return node->getNumberOfRunningActions() == 0; }

void ExperimentScene::pick(zv::Node* item, zv::Vec2 targetDesign) {
    clickedSound();
    item->stopAllActions();
    if (stepIndex == -1) stepIndex = 0;
    // The pulse may have been stopped half-way, for example at 1.05 times full size, so the size
    // is set afresh.
    item->setScale(scaleX, scaleY);
    item->setLocalZOrder(frame::kCarriedZ);
    hintMarker->setPosition(design(targetDesign));
}

bool ExperimentScene::dragAndTest(zv::Node* item, float leftOffset) {
    item->setPosition(touchPoint);
    return dropTest(item, leftOffset);
}

// The marker's position is a corner of the square, not its middle. With scales of 1, a marker at
// (512, 360) gives x from 512 to 522 and y from 360 to 370; a left offset of 30 moves x to 482 to
// 492. Any overlap with the item's box counts as a hit, and a parked marker puts the square out of
// reach.
bool ExperimentScene::dropTest(const zv::Node* item, float leftOffset) const {
    const zv::Vec2 corner = hintMarker->getPosition() - zv::Vec2{leftOffset * scaleX, 0};
    const zv::Rect target{corner.x, corner.y, frame::kDropSquare * scaleX, frame::kDropSquare * scaleY};
    return item->getBoundingBox().intersectsRect(target);
}

void ExperimentScene::success(zv::Node* item, zv::Node* placed, const char* cue) {
    if (cue) playCue(cue);
    // The burst is moved before the hint marker leaves.
    burstAtHintMarker();
    parkHintMarker();
    park(item);
    reveal(placed);
}

void ExperimentScene::wrongDrop(zv::Node* item, zv::Vec2 homeDesign, const char* cue) {
    if (cue) playCue(cue);
    parkHintMarker();
    item->stopAllActions();
    pulse(item);
    item->setPosition(design(homeDesign));
    item->setLocalZOrder(0);
    // The first item can be picked only at -1, so its wrong drop must undo the 0 set by pick.
    // Later steps keep their index, because their picks expect it unchanged.
    if (stepIndex == 0) stepIndex = -1;
}

void ExperimentScene::pauseTouch(float seconds) {
    setTouchEnabled(false);
    // While a switch-on is pending, another call does not postpone it: a pause of 5 s asked for
    // 0.5 s into a pause of 1 s still ends with the first.
    after(seconds, &ExperimentScene::setTouchOn);
}

// Must not be called before viewStart, which creates the panel used here.
void ExperimentScene::complete() {
    if (!settingPanel->isOpen()) settingPanel->openClose(settingPanel);
    settingPanel->endCall();
}

namespace {
// The sprite that follows the finger: the twin if the row has one, otherwise the panel item.
zv::Sprite* carried(const Carry& carry) { return carry.dragged ? carry.dragged : carry.item; }
}  // namespace

bool ExperimentScene::pickCarried(std::span<const Carry> carries) {
    for (const Carry& carry : carries) {
        // Only the first item is picked before anything was: at step -1.
        const int pickedAt = carry.step == 0 ? -1 : carry.step;
        const zv::Sprite* touched = carry.pickArea ? carry.pickArea : carry.item;
        if (stepIndex != pickedAt || !isHidden(carry.placed) || !inside(touched)) continue;
        if (carry.dragged) {
            // The twin stands in the item's place and is carried instead.
            carry.dragged->setPosition(carry.item->getPosition());
            reveal(carry.dragged);
            // Visibility leaves the scale alone, so isHidden still answers false for the item
            // while its twin is carried.
            carry.item->setVisible(false);
        }
        pick(carry.item, carry.target);
        // The drop square lies left of the marker by the offset: Tab takes
        // the finger there.
        hintMarker->setTouchPlaceOffset({-carry.leftOffset * scaleX, 0});
        // Comes after pick, which has put the marker at the plain target. Here the target is an
        // offset instead: {0, 40} means 40 design units from the other sprite along y.
        if (carry.targetFrom) hintMarker->setPosition(carry.targetFrom->getPosition() + design(carry.target));
        if (carry.dragged) {
            // pick prepared only the panel item, so the twin gets the same treatment here.
            carry.dragged->stopAllActions();
            carry.dragged->setScale(scaleX, scaleY);
            carry.dragged->setLocalZOrder(frame::kCarriedZ);
        }
        return true;
    }
    return false;
}

bool ExperimentScene::dragCarried(std::span<const Carry> carries) {
    for (const Carry& carry : carries) {
        zv::Sprite* sprite = carried(carry);
        // A twin not yet picked is idle too, but has width 0; without the last test it would jump
        // to the finger.
        if (stepIndex != carry.step || !isIdle(sprite) || isHidden(sprite)) continue;
        // A miss still counts as handled, since this row's item is the one being carried.
        if (!dragAndTest(sprite, carry.leftOffset)) return true;
        // Read before success, which parks the sprite and so loses the place of the drop.
        const zv::Vec2 dropped = sprite->getPosition();
        success(sprite, carry.placed, carry.successCue);
        // A collapsed panel item stays unseen, on the shelf or where it was dropped.
        if (carry.afterDrop == AfterDrop::Collapse) {
            carry.item->setPosition(design(carry.home));
            collapse(carry.item);
        } else if (carry.afterDrop == AfterDrop::CollapseWhereDropped) {
            carry.item->setPosition(dropped);
            collapse(carry.item);
        } else if (carry.dragged) {
            // success has parked only the twin, so the invisible panel item is sent away as well.
            park(carry.item);
        }
        if (carry.pause > 0) pauseTouch(carry.pause);
        // -2 marks an unset value because -1 is a real step index. By default step 3 leads to 4.
        stepIndex = carry.nextStep == -2 ? carry.step + 1 : carry.nextStep;
        if (carry.next) pulse(carry.next);
        // Runs last, so it sees the new step index and can override the pause or the step set
        // above.
        if (carry.then) carry.then();
        return true;
    }
    return false;
}

bool ExperimentScene::dropCarriedWrong(std::span<const Carry> carries) {
    for (const Carry& carry : carries) {
        zv::Sprite* sprite = carried(carry);
        // The width test leaves out a twin that is still collapsed and therefore only looks
        // carried.
        const bool carriedBack = isIdle(sprite) && !isHidden(sprite);
        const bool waiting = carry.wrongWhileWaiting && !isHidden(carry.item);
        if (stepIndex != carry.step || !(carriedBack || waiting)) continue;
        if (carry.dragged) {
            collapse(carry.dragged);
            park(carry.dragged);
            carry.item->setVisible(true);
        }
        // The panel item goes home even when the twin was carried, since the next pick starts from
        // the item again.
        wrongDrop(carry.item, carry.home, carry.wrongCue);
        return true;
    }
    return false;
}
