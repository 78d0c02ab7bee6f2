#include "framework/Screen.h"

#include "app/Globals.h"
#include "app/ScreenSounds.h"
#include "engine/actions/Tween.h"
#include "engine/core/Log.h"
#include "engine/input/EventListener.h"

namespace {
// The squeeze on a tall screen, and the stretch that undoes it for an image
// that must cover the whole width.
constexpr float kTallScreenSqueeze = 0.8f;
constexpr float kTallScreenStretch = 1.3f;
}  // namespace

bool Screen::onTouchBegan(zv::Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (!claimsTouch()) return false;
    touchBegan();
    return true;
}

void Screen::onTouchMoved(zv::Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    touchMoved();
}

void Screen::onTouchEnded(zv::Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    touchEnded();
}

bool Screen::isTouchOn() const { return touchListener && touchListener->isEnabled(); }

void Screen::clickedSound() { playButtonTap(); }

void Screen::stretchAcrossTallScreen(zv::Node* fullScreenImage) {
    if (isIphone5) fullScreenImage->setScaleX(kTallScreenStretch);
}

void Screen::listen(ClaimedTouches claimed) {
    keyListener = listenForKeys();
    touchListener = listenForTouches(claimed);
}

void Screen::setTouchEnabled(bool on) {
    if (touchListener) touchListener->setEnabled(on);
}

void Screen::squeezeOnTallScreen(std::initializer_list<zv::Node*> fullScreenImages) {
    if (!isIphone5) return;
    setScaleX(kTallScreenSqueeze);
    for (zv::Node* image : fullScreenImages) stretchAcrossTallScreen(image);
}

bool Screen::inside(const zv::Node* node) const { return node->getBoundingBox().containsPoint(touchPoint); }

void Screen::press(zv::Node* button, float sx, float sy) {
    button->runAction(
        zv::Sequence::create({zv::ScaleTo::create(0.2f, 0.9f * sx, 0.9f * sy), zv::ScaleTo::create(0.2f, sx, sy)}));
}

void Screen::logTouchPoint() const {
    zv::log("%0.2f,%0.2f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}
