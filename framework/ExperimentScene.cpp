#include "framework/ExperimentScene.h"

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "menus/LevelScene.h"

namespace {
// Far off-screen: where unused items and the idle hint marker wait.
constexpr zv::Vec2 kParked{100000000.0f, 100000000.0f};
// Carried items draw above the scene, and go back to 0 on the shelf.
constexpr int kCarriedZ = 100;
}  // namespace

zv::Vec2 design(float x, float y) { return {x * scaleX, y * scaleY}; }

bool ExperimentScene::init() {
    if (!Layer::init()) return false;
    whichLevel = frame_.experiment;
    stepIndex = -1;

    background = addSprite("background", "common_background.png", {512, 384}, 0, false);

    statusLamp = addSprite("statusLamp", "common_lamp_off.png", {86.58f, 723.41f}, 0, false);
    lampAnimation = zv::Animation::create({"common_lamp_on.png", "common_lamp_off.png"}, 1.0f);
    lampAction = zv::Animate::create(lampAnimation);
    statusLamp->runAction(zv::RepeatForever::create(lampAction));

    panelBack = addSprite("panelBack", "common_panel_back_ani_1.png", {512, 384}, 0, false);
    panelFront = addSprite("panelFront", "common_panel_up.png", {512, 384}, frame_.panelFrontZ, false);

    hintMarker = addSprite("hintMarker", "hint.png", {0, 0}, kCarriedZ, false);
    park(hintMarker);
    hintMarker->runAction(zv::RepeatForever::create(
        zv::Sequence::create({zv::ScaleTo::create(frame_.hintPulseHalf, 1.1f * scaleX, 1.1f * scaleY),
                              zv::ScaleTo::create(frame_.hintPulseHalf, scaleX, scaleY)})));

    buildScene();
    instructionScreen();

    successBurst = zv::ParticleSystem::create("right.plist");
    successBurst->setName("successBurst");
    successBurst->setPosition(design(512, 384));
    successBurst->setScale(scaleX, scaleY);
    addChild(successBurst, 1000);
    successBurst->stopSystem();

    keyListener = listenForKeys();
    touchListener = listenForTouches(false);
    // The detail screen holds input back until play starts.
    touchListener->setEnabled(false);

    if (isIphone5) {
        // Squeezed to 80 % about the centre; the full-screen images are
        // stretched back so they still cover the width.
        setScaleX(0.8f);
        for (zv::Node* wide : {static_cast<zv::Node*>(background), static_cast<zv::Node*>(panelFront),
                               static_cast<zv::Node*>(panelBack)})
            wide->setScaleX(1.3f);
    }
    return true;
}

void ExperimentScene::instructionScreen() {
    const std::string file = detailScreenFile(whichLevel);
    detailItem = zv::MenuItemImage::create(file, file, [this](zv::Ref* sender) { viewStart(sender); });
    detailItem->setName("detailScreen");
    detailItem->setScale(scaleX, scaleY);
    detailItem->setPosition(design(512, 384));
    detailMenu = zv::Menu::create({detailItem});
    detailMenu->setName("detailMenu");
    detailMenu->setPosition(0, 0);
    addChild(detailMenu, frame_.detailMenuZ);
    zv::Director::getInstance().pause();
    setTouchEnabled(false);
}

void ExperimentScene::viewStart(zv::Ref*) {
    zv::Director::getInstance().resume();
    settingPanel = SettingPnl::create();
    settingPanel->setName("settingPanel");
    addChild(settingPanel, 1000);
    if (frame_.clickBeforeIntro) {
        clickedSound();
        settingPanel->instructionFun();
    } else {
        settingPanel->instructionFun();
        clickedSound();
    }
    detailMenu->removeFromParent();
    detailMenu = nullptr;
    detailItem = nullptr;
    animationPnl();
    slideInPanelItems();
    setTouchEnabled(true);
}

void ExperimentScene::animationPnl() {
    panelAnimation = zv::Animation::create({"common_panel_back_ani_2.png", "common_panel_back_ani_1.png"}, 0.25f);
    panelAction = zv::Animate::create(panelAnimation);
    panelBack->runAction(zv::Repeat::create(panelAction, static_cast<unsigned>(frame_.panelAnimationRepeats)));
}

void ExperimentScene::setTouchOn() { setTouchEnabled(true); }

void ExperimentScene::setTouchEnabled(bool on) {
    if (touchListener) touchListener->setEnabled(on);
}

bool ExperimentScene::isTouchOn() const { return touchListener && touchListener->isEnabled(); }

void ExperimentScene::clickedSound() { playCue("Button Tap.wav"); }

void ExperimentScene::playCue(const std::string& file) { playSoundCue(file); }

void ExperimentScene::burstAtHintMarker() { burstAt(hintMarker); }

void ExperimentScene::burstAt(const zv::Node* node) {
    successBurst->setPosition(node->getPosition());
    successBurst->resetSystem();
}

void ExperimentScene::convertTouch(const zv::Touch* touch) { touchPoint = convertTouchToNodeSpace(touch); }

bool ExperimentScene::onTouchBegan(zv::Touch* touch) {
    convertTouch(touch);
    touchBegan();
    return true;
}

void ExperimentScene::onTouchMoved(zv::Touch* touch) {
    convertTouch(touch);
    touchMoved();
}

void ExperimentScene::onTouchEnded(zv::Touch* touch) {
    convertTouch(touch);
    touchEnded();
}

void ExperimentScene::onKeyReleased(zv::KeyCode key) {
    if (key != zv::KeyCode::Back) return;
    // The detail screen and the popups pause the director; level select
    // needs it running, so it is resumed before leaving.
    zv::Director::getInstance().resume();
    zv::Director::getInstance().replaceScene(LevelScene::createScene());
}

zv::Sprite* ExperimentScene::addSprite(const std::string& name, const std::string& file, zv::Vec2 at, int z,
                                       bool hidden) {
    zv::Sprite* sprite = zv::Sprite::create(file);
    sprite->setName(name);
    sprite->setPosition(design(at.x, at.y));
    sprite->setScale(hidden ? 0.0f : scaleX, scaleY);
    addChild(sprite, z);
    return sprite;
}

bool ExperimentScene::isHidden(const zv::Node* node) { return node->getScaleX() == 0; }
void ExperimentScene::reveal(zv::Node* node) { node->setScaleX(scaleX); }
void ExperimentScene::collapse(zv::Node* node) { node->setScaleX(0); }
void ExperimentScene::park(zv::Node* node) { node->setPosition(kParked); }

void ExperimentScene::pulse(zv::Node* node) {
    node->runAction(zv::RepeatForever::create(zv::Sequence::create(
        {zv::ScaleTo::create(0.3f, 1.1f * scaleX, 1.1f * scaleY), zv::ScaleTo::create(0.3f, scaleX, scaleY)})));
}

void ExperimentScene::slideIn(zv::Node* item, float delay, float dx, float seconds, bool pulseAfter) {
    std::vector<zv::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(zv::DelayTime::create(delay));
    steps.push_back(zv::MoveBy::create(seconds, {dx * scaleX, 0}));
    if (pulseAfter) {
        // 2^32 - 1 pulses: without end in practice.
        steps.push_back(zv::Repeat::create(
            zv::Sequence::create({zv::ScaleTo::create(0.3f, 1.1f * scaleX, 1.1f * scaleY),
                                  zv::ScaleTo::create(0.3f, scaleX, scaleY)}),
            4294967295u));
    }
    item->runAction(zv::Sequence::create(steps));
}

bool ExperimentScene::inside(const zv::Node* node) const { return node->getBoundingBox().containsPoint(touchPoint); }

bool ExperimentScene::isIdle(const zv::Node* node) { return node->getNumberOfRunningActions() == 0; }

void ExperimentScene::pick(zv::Node* item, zv::Vec2 targetDesign) {
    clickedSound();
    item->stopAllActions();
    if (stepIndex == -1) stepIndex = 0;
    item->setScale(scaleX, scaleY);
    item->setLocalZOrder(kCarriedZ);
    hintMarker->setPosition(design(targetDesign.x, targetDesign.y));
}

bool ExperimentScene::dragAndTest(zv::Node* item, float leftOffset) {
    item->setPosition(touchPoint);
    return dropTest(item, leftOffset);
}

bool ExperimentScene::dropTest(const zv::Node* item, float leftOffset) const {
    const zv::Vec2 corner = hintMarker->getPosition() - zv::Vec2{leftOffset * scaleX, 0};
    const zv::Rect target{corner.x, corner.y, 10 * scaleX, 10 * scaleY};
    return item->getBoundingBox().intersectsRect(target);
}

void ExperimentScene::success(zv::Node* item, zv::Node* placed) {
    playCue("Correct_tap.wav");
    // The burst is moved before the hint marker leaves.
    burstAtHintMarker();
    park(hintMarker);
    park(item);
    reveal(placed);
}

void ExperimentScene::wrongDrop(zv::Node* item, zv::Vec2 homeDesign) {
    playCue("Wrong_tap.wav");
    park(hintMarker);
    pulse(item);
    item->setPosition(design(homeDesign.x, homeDesign.y));
    item->setLocalZOrder(0);
    if (stepIndex == 0) stepIndex = -1;
}

void ExperimentScene::pauseTouch(float seconds) {
    setTouchEnabled(false);
    scheduleOnce([this](float) { setTouchOn(); }, seconds, "setTouchOn");
}

void ExperimentScene::complete() {
    if (!settingPanel->isOpen()) settingPanel->openClose(settingPanel);
    settingPanel->endCall();
}
