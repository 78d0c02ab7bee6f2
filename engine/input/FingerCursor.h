#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Ticks.h"

namespace zv {

// A finger moved with the keyboard, for children who cannot use a mouse or
// a touch screen well (a keyboard, or switches that send keys). It touches
// through the same path as a real finger, so every screen works with it
// unchanged:
//   arrows        move it; held, it keeps moving, faster after a moment
//   Space, Enter  a short press taps. Held still for kGrabSeconds, the
//                 finger stays down when the key is let go, until the next
//                 press (press, move, press again to drop); moved while the
//                 key is held, it lifts with the key.
//   Tab           jumps to the next thing the game wants touched (what
//                 pulses, the drop marker, a button), Shift-Tab back
//                 (touchTargets)
// Other keys (Escape, the back key) go on to the game. The cursor shows,
// drawn large, from the first of its keys on; that first key only shows it.
// A real finger or the mouse touching hides it again.
class FingerCursor {
public:
    // The cursor's touches carry this id; a real finger's others.
    static constexpr int kTouchId = 1000;
    static constexpr float kGrabSeconds = 0.5f;
    // Design units a second: at first, and after a second of holding.
    static constexpr float kSlowSpeed = 300;
    static constexpr float kFastSpeed = 900;

    FingerCursor() = default;
    FingerCursor(const FingerCursor&) = delete;
    FingerCursor& operator=(const FingerCursor&) = delete;
    ~FingerCursor();

    // Its images, up and pressed, and the fingertip in them as an anchor
    // point (0..1, origin bottom-left): where it touches.
    void setImages(const std::string& up, const std::string& down, Vec2 fingertip);
    // True when the key is the cursor's; it then goes no further.
    bool keyDown(KeyCode key);
    bool keyUp(KeyCode key);
    // A real finger came down: the cursor lets go and hides.
    void realTouch();
    // One frame: moves it while an arrow is held. Runs while the director
    // is paused too, as touches do.
    void update(Ticks dt);
    // On top of everything, when shown.
    void draw(DrawContext& context);
    // Forgets everything and lets go of its images.
    void clear();

    [[nodiscard]] bool isShown() const { return shown_; }
    // Design coordinates.
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    [[nodiscard]] bool isFingerDown() const { return finger_ != Finger::Up; }
    // Down after its key was let go, until the next press.
    [[nodiscard]] bool isHolding() const { return finger_ == Finger::Held; }
    // The places Tab visits in the input scene now, in its order: what
    // invites a touch, where to drop (the other way round while the finger
    // is down), then buttons; each group in drawing order. Only what shows
    // with its middle inside the window counts, and nothing drawn before a
    // cover that shows; the middle is the place. From a place, Tab goes to
    // the next (Shift-Tab the one before, both round the end); from
    // anywhere else, to the nearest of the first group there is.
    [[nodiscard]] std::vector<Vec2> touchTargets() const;

private:
    enum class Finger { Up, Pressing, Held };

    // The flag of an arrow key, null for any other key.
    [[nodiscard]] bool* arrowHeld(KeyCode key);
    void show();
    void press(KeyCode key);
    void lift();
    void moveTo(Vec2 design);
    void jump(int direction);
    // touchTargets, and how many of them the first group there is holds.
    [[nodiscard]] std::vector<Vec2> orderedTargets(size_t& leading) const;
    enum class Phase { Down, Move, Up };
    // A touch at the fingertip, in view pixels as a real finger's arrives.
    void send(Phase phase) const;
    [[nodiscard]] Size window() const;

    std::string upImage_;
    std::string downImage_;
    Vec2 fingertip_{0.5f, 0.5f};
    RefPtr<Sprite> sprite_;
    // Whether the sprite shows the pressed image.
    bool spriteDown_ = false;
    bool shown_ = false;
    Vec2 position_;
    bool placed_ = false;
    Finger finger_ = Finger::Up;
    // The key that put the finger down, how long it has been held, whether
    // the finger moved meanwhile; a press that lifted a held finger leaves
    // its key's release nothing to do.
    KeyCode pressKey_ = KeyCode::None;
    Ticks pressed_ = 0;
    bool movedWhilePressed_ = false;
    bool liftedByPress_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false, shift_ = false;
    Ticks moving_ = 0;
};

}  // namespace zv
