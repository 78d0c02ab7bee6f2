#pragma once

#include "framework/Screen.h"

namespace zv {
class Sprite;
}  // namespace zv

// Asks whether to leave the app: a dialog slides in from the left; yes hands
// the exit to the host 2 s later, no or the back key close the dialog.
class ExitScreen : public Screen {
public:
    static ExitScreen* create();
    bool init() override;
    void CreatePlayArea();

    void onKeyReleased(zv::KeyCode key) override;

private:
    // While the dialog moves, taps go to the screen underneath.
    [[nodiscard]] bool claimsTouch() const override;
    void touchBegan() override;
    void touchEnded() override;
    // Moves the dialog to x in 0.3 s, then removes this screen.
    void closeTo(float x);
    [[nodiscard]] bool hits(const zv::Sprite* button) const;

    zv::Sprite* dialog = nullptr;
    zv::Sprite* yesButton = nullptr;
    zv::Sprite* noButton = nullptr;
};
