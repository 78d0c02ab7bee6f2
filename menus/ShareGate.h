#pragma once

#include "framework/Screen.h"

namespace zv {
class Sprite;
}  // namespace zv

// What the title screen's share button opens: anything that leaves the game
// asks a grown-up first. The button on the card must be held for three
// seconds, the groove under it filling meanwhile; then the host is asked to
// share. Letting go early empties the groove; the cross, a tap beside the
// card or the back key go back to the title screen. Each step is an event
// of type "gate": "open", "passed" or "cancelled".
class ShareGate : public Screen {
public:
    static constexpr float kHoldSeconds = 3;

    static ShareGate* create();
    bool init() override;

    void onKeyReleased(zv::KeyCode key) override;

private:
    // While it closes, touches go to the title screen.
    [[nodiscard]] bool claimsTouch() const override { return !closing; }
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void startHold();
    void stopHold();
    void pass();
    void cancel();
    // Shrinks away, then removes this screen.
    void close();
    zv::Sprite* addPart(const std::string& name, const std::string& file, zv::Vec2 design);

    zv::Sprite* card = nullptr;
    zv::Sprite* holdButton = nullptr;
    // Scaled from its left end as the hold goes on.
    zv::Sprite* fill = nullptr;
    zv::Sprite* closeButton = nullptr;
    bool holding = false;
    bool closing = false;
};
