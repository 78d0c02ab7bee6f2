#include "menus/ShareGate.h"

#include <string>

#include "app/DemoClass.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "engine/actions/Tween.h"
#include "engine/core/Events.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

namespace {
// Design places inside the title screen's squeeze.
constexpr zv::Vec2 kCard{512, 384};
constexpr zv::Vec2 kHoldButton{512, 330};
constexpr zv::Vec2 kTrack{512, 226};
constexpr zv::Vec2 kClose{830, 562};
void reportGate(const char* op) { zv::report(zv::Event{"gate", {}}.with("op", std::string(op))); }
}  // namespace

ShareGate* ShareGate::create() { return zv::createAutoreleased<ShareGate>(); }

zv::Sprite* ShareGate::addPart(const std::string& name, const std::string& file, zv::Vec2 at) {
    zv::Sprite* part = zv::Sprite::create(file);
    part->setName(name);
    part->setPosition(design(at.x, at.y));
    part->setScale(scaleX, scaleY);
    addChild(part);
    return part;
}

bool ShareGate::init() {
    if (!Layer::init()) return false;
    stretchAcrossTallScreen(addPart("shareGateDim", "share_gate_dim.png", kCard));
    card = addPart("shareGateCard", "share_gate_card.png", kCard);
    holdButton = addPart("shareGateHold", "share_gate_hold.png", kHoldButton);
    const zv::Sprite* track = addPart("shareGateTrack", "share_gate_track.png", kTrack);
    fill = addPart("shareGateFill", "share_gate_fill.png", kTrack);
    // Grows from the track's left end.
    fill->setAnchorPoint({0, 0.5f});
    fill->setPositionX(fill->getPositionX() - track->getContentSize().width * scaleX / 2);
    fill->setScaleX(0);
    closeButton = addPart("shareGateClose", "share_gate_close.png", kClose);

    // It takes every touch: keyboard play's Tab keeps to its two buttons.
    setTouchTarget(TouchTarget::Cover);
    holdButton->setTouchTarget(TouchTarget::Button);
    closeButton->setTouchTarget(TouchTarget::Button);
    listen(ClaimedTouches::Swallowed);
    reportGate("open");
    return true;
}

void ShareGate::touchBegan() {
    if (inside(holdButton)) {
        startHold();
    } else if (inside(closeButton) || !inside(card)) {
        clickedSound();
        cancel();
    }
}

// A finger that slides off the button lets go of it.
void ShareGate::touchMoved() {
    if (holding && !inside(holdButton)) stopHold();
}

void ShareGate::touchEnded() {
    if (holding) stopHold();
}

void ShareGate::startHold() {
    holding = true;
    clickedSound();
    holdButton->runAction(zv::ScaleTo::create(0.1f, 0.9f * scaleX, 0.9f * scaleY));
    // Every hold starts from empty: three seconds whole, not in pieces.
    fill->stopAllActions();
    fill->setScaleX(0);
    fill->runAction(zv::ScaleTo::create(kHoldSeconds, scaleX, scaleY));
    scheduleOnce([this](float) { pass(); }, kHoldSeconds, "pass");
}

void ShareGate::stopHold() {
    holding = false;
    unschedule("pass");
    holdButton->stopAllActions();
    holdButton->runAction(zv::ScaleTo::create(0.1f, scaleX, scaleY));
    fill->stopAllActions();
    fill->runAction(zv::ScaleTo::create(0.2f, 0, scaleY));
}

void ShareGate::pass() {
    holding = false;
    reportGate("passed");
    DemoClass::ShareControl();
    close();
}

void ShareGate::cancel() {
    if (holding) stopHold();
    reportGate("cancelled");
    close();
}

void ShareGate::close() {
    closing = true;
    runAction(zv::Sequence::create({zv::ScaleTo::create(0.2f, 0), zv::RemoveSelf::create()}));
}

void ShareGate::onKeyReleased(zv::KeyCode key) {
    if (key == zv::KeyCode::Back && !closing) cancel();
}
