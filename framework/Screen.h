#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"

namespace zv {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
}  // namespace zv

using ClaimedTouches = zv::ClaimedTouches;

// The plumbing every screen shares: its key and touch listeners, the touch
// point in the screen's own space, the touch switch and the squeeze on a
// tall screen. A screen writes its rules for each touch phase in
// touchBegan, touchMoved and touchEnded, with the touch point set, and
// answers the back key in onKeyReleased.
class Screen : public zv::Layer {
public:
    bool onTouchBegan(zv::Touch* touch) final;
    void onTouchMoved(zv::Touch* touch) final;
    void onTouchEnded(zv::Touch* touch) final;

    [[nodiscard]] bool isTouchOn() const;

    // A pressed button's tap.
    static void clickedSound();
    // On a tall screen a full-screen image is stretched to 1.3 of its width,
    // so that it still covers the squeezed screen.
    static void stretchAcrossTallScreen(zv::Node* fullScreenImage);

protected:
    // Keys go to onKeyReleased, touches one at a time to the touch phases,
    // both at this screen's place in the scene graph. Call once, in init.
    void listen(ClaimedTouches claimed);
    // The touch switch: off, the screen hears no touch and drops the one it
    // holds.
    void setTouchEnabled(bool on);
    // On a tall screen the screen is squeezed to 80 % of its width about its
    // centre, and its full-screen images stretched back across it.
    void squeezeOnTallScreen(std::initializer_list<zv::Node*> fullScreenImages);
    // Whether the touch point lies in the node's box.
    [[nodiscard]] bool inside(const zv::Node* node) const;
    // The press of a button at scale (sx, sy): down to 90 % and back.
    static void press(zv::Node* button, float sx, float sy);
    // Writes the touch point to the log, as two numbers.
    void logTouchPoint() const;

    // Whether a touch beginning now is claimed; one that is not goes on to
    // the listeners below and is not heard again.
    [[nodiscard]] virtual bool claimsTouch() const { return true; }
    virtual void touchBegan() {}
    virtual void touchMoved() {}
    virtual void touchEnded() {}

    // Where the touch being handled is, in the screen's own space.
    zv::Vec2 touchPoint;
    zv::EventListenerKeyboard* keyListener = nullptr;
    zv::EventListenerTouchOneByOne* touchListener = nullptr;
};
