#pragma once

#include "engine/scene/Layer.h"

namespace zv {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace zv

// Asks whether to leave the app: a dialog slides in from the left; yes hands
// the exit to the host 2 s later, no or the back key close the dialog.
class ExitScreen : public zv::Layer {
public:
    static ExitScreen* create();
    bool init() override;
    void CreatePlayArea();

    bool onTouchBegan(zv::Touch* touch) override;
    void onTouchMoved(zv::Touch* touch) override;
    void onTouchEnded(zv::Touch* touch) override;
    void onKeyReleased(zv::KeyCode key) override;

private:
    void convertTouch(const zv::Touch* touch);
    // Moves the dialog to x in 0.3 s, then removes this screen.
    void closeTo(float x);
    [[nodiscard]] bool hits(const zv::Sprite* button) const;

    zv::EventListenerKeyboard* keyListener = nullptr;
    zv::EventListenerTouchOneByOne* touchListener = nullptr;
    zv::Vec2 touchPoint;
    zv::Sprite* dialog = nullptr;
    zv::Sprite* yesButton = nullptr;
    zv::Sprite* noButton = nullptr;
};
