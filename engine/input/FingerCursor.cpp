#include "engine/input/FingerCursor.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

namespace zv {

namespace {

// Two targets closer than this are one place; the cursor closer than this
// to a target stands on it.
constexpr float kSamePlace = 1;

struct Targets {
    std::vector<Vec2> touches, drops, buttons;
};

// Where Tab puts the finger on a node, on the window in design
// coordinates: the middle of its box, moved by its touch place offset.
Vec2 placeOnWindow(const Node* node) {
    const Size size = node->getContentSize();
    const Rect box = node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    Vec2 place{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    if (const Node* parent = node->getParent()) {
        const Vec2 offset = node->getTouchPlaceOffset();
        place = place + parent->convertToWorldSpace(offset) - parent->convertToWorldSpace({0, 0});
    }
    return place;
}

void addTarget(const Node* node, const ActionManager& actions, Size window, Targets& found) {
    const Invitation invitation = actions.invitationOf(node);
    const auto* item = dynamic_cast<const MenuItemImage*>(node);
    const bool button = node->getTouchTarget() == Node::TouchTarget::Button || (item && item->isEnabled());
    if ((invitation == Invitation::None && !button) || node->getOpacity() == 0) return;
    const Vec2 at = placeOnWindow(node);
    if (at.x < 0 || at.x > window.width || at.y < 0 || at.y > window.height) return;
    std::vector<Vec2>& group = invitation == Invitation::Touch  ? found.touches
                               : invitation == Invitation::Drop ? found.drops
                                                                : found.buttons;
    group.push_back(at);
}

// In drawing order, skipping what does not show.
void collectTargets(const Node* node, const ActionManager& actions, Size window, Targets& found) {
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    if (node->getTouchTarget() == Node::TouchTarget::Cover) found = Targets{};
    const std::vector<Node*>& sorted = node->sortedChildren();
    size_t i = 0;
    for (; i < sorted.size() && sorted[i]->getLocalZOrder() < 0; ++i) collectTargets(sorted[i], actions, window, found);
    addTarget(node, actions, window, found);
    for (; i < sorted.size(); ++i) collectTargets(sorted[i], actions, window, found);
}

bool isPress(KeyCode key) { return key == KeyCode::Space || key == KeyCode::Enter; }

}  // namespace

FingerCursor::~FingerCursor() = default;

void FingerCursor::setImages(const std::string& up, const std::string& down, Vec2 fingertip) {
    upImage_ = up;
    downImage_ = down;
    fingertip_ = fingertip;
    sprite_.reset();
}

Size FingerCursor::window() const { return Director::getInstance().getWinSize(); }

void FingerCursor::show() {
    if (!placed_) {
        const Size size = window();
        position_ = {size.width / 2, size.height / 2};
        placed_ = true;
    }
    shown_ = true;
    if (!sprite_ && !upImage_.empty()) {
        sprite_.reset(Sprite::create(upImage_));
        sprite_->setAnchorPoint(fingertip_);
        spriteDown_ = false;
    }
}

bool* FingerCursor::arrowHeld(KeyCode key) {
    switch (key) {
        case KeyCode::Left:
            return &left_;
        case KeyCode::Right:
            return &right_;
        case KeyCode::Up:
            return &up_;
        case KeyCode::Down:
            return &down_;
        default:
            return nullptr;
    }
}

bool FingerCursor::keyDown(KeyCode key) {
    if (bool* arrow = arrowHeld(key)) {
        *arrow = true;
        show();
        return true;
    }
    switch (key) {
        case KeyCode::Shift:
            shift_ = true;
            return true;
        case KeyCode::Tab:
            show();
            jump(shift_ ? -1 : 1);
            return true;
        case KeyCode::Space:
        case KeyCode::Enter:
            if (shown_)
                press(key);
            else
                show();
            return true;
        default:
            return false;
    }
}

bool FingerCursor::keyUp(KeyCode key) {
    if (bool* arrow = arrowHeld(key)) {
        *arrow = false;
        // Starting again, it starts slowly.
        if (!left_ && !right_ && !up_ && !down_) moving_ = 0;
        return true;
    }
    switch (key) {
        case KeyCode::Shift:
            shift_ = false;
            return true;
        case KeyCode::Tab:
            return true;
        default:
            break;
    }
    if (!isPress(key)) return false;
    if (key != pressKey_) return true;
    pressKey_ = KeyCode::None;
    if (liftedByPress_) {
        liftedByPress_ = false;
        return true;
    }
    if (finger_ != Finger::Pressing) return true;
    // Held still long enough, it grabs: the finger stays down.
    if (!movedWhilePressed_ && pressed_ >= ticksFromSeconds(kGrabSeconds))
        finger_ = Finger::Held;
    else
        lift();
    return true;
}

void FingerCursor::press(KeyCode key) {
    if (finger_ == Finger::Held) {
        lift();
        pressKey_ = key;
        liftedByPress_ = true;
        return;
    }
    // A second key while one holds the finger adds nothing.
    if (finger_ == Finger::Pressing) return;
    finger_ = Finger::Pressing;
    pressKey_ = key;
    pressed_ = 0;
    movedWhilePressed_ = false;
    liftedByPress_ = false;
    send(Phase::Down);
}

void FingerCursor::lift() {
    finger_ = Finger::Up;
    send(Phase::Up);
}

void FingerCursor::realTouch() {
    if (isFingerDown()) lift();
    pressKey_ = KeyCode::None;
    liftedByPress_ = false;
    shown_ = false;
}

void FingerCursor::moveTo(Vec2 design) {
    const Size size = window();
    const Vec2 to{std::clamp(design.x, 0.0f, size.width), std::clamp(design.y, 0.0f, size.height)};
    if (to == position_) return;
    position_ = to;
    if (finger_ == Finger::Pressing) movedWhilePressed_ = true;
    if (isFingerDown()) send(Phase::Move);
}

std::vector<Vec2> FingerCursor::touchTargets() const {
    size_t leading = 0;
    return orderedTargets(leading);
}

std::vector<Vec2> FingerCursor::orderedTargets(size_t& leading) const {
    Director& director = Director::getInstance();
    const Scene* scene = director.getInputScene();
    leading = 0;
    if (!scene) return {};
    Targets found;
    collectTargets(scene, director.getActionManager(), window(), found);
    std::vector<Vec2> out;
    auto add = [&out, &leading](const std::vector<Vec2>& group) {
        for (Vec2 at : group)
            if (std::none_of(out.begin(), out.end(), [at](Vec2 seen) { return seen.distance(at) < kSamePlace; }))
                out.push_back(at);
        if (leading == 0) leading = out.size();
    };
    add(isFingerDown() ? found.drops : found.touches);
    add(isFingerDown() ? found.touches : found.drops);
    add(found.buttons);
    return out;
}

void FingerCursor::jump(int direction) {
    size_t leading = 0;
    const std::vector<Vec2> targets = orderedTargets(leading);
    if (targets.empty()) return;
    const auto onIt = [this](Vec2 at) { return at.distance(position_) < kSamePlace; };
    const auto here = std::find_if(targets.begin(), targets.end(), onIt);
    if (here != targets.end()) {
        const auto n = static_cast<long>(targets.size());
        const long next = ((here - targets.begin() + direction) % n + n) % n;
        moveTo(targets[static_cast<size_t>(next)]);
        return;
    }
    // Standing on none, it goes to the nearest of what the game wants most.
    const auto nearest =
        std::min_element(targets.begin(), targets.begin() + static_cast<long>(leading),
                         [this](Vec2 a, Vec2 b) { return a.distance(position_) < b.distance(position_); });
    moveTo(*nearest);
}

void FingerCursor::update(Ticks dt) {
    if (finger_ == Finger::Pressing) pressed_ += dt;
    const float dx = static_cast<float>(right_) - static_cast<float>(left_);
    const float dy = static_cast<float>(up_) - static_cast<float>(down_);
    if (dx == 0 && dy == 0) return;
    moving_ += dt;
    const float speedUp = std::min(1.0f, secondsFromTicks(moving_));
    const float step = (kSlowSpeed + (kFastSpeed - kSlowSpeed) * speedUp) * secondsFromTicks(dt);
    moveTo(position_ + Vec2{dx * step, dy * step});
}

void FingerCursor::send(Phase phase) const {
    Director& director = Director::getInstance();
    const GLView* view = director.getOpenGLView();
    const Vec2 at = view ? view->designToView(position_) : position_;
    EventDispatcher& input = director.getEventDispatcher();
    switch (phase) {
        case Phase::Down:
            input.touchDown(kTouchId, at);
            break;
        case Phase::Move:
            input.touchMove(kTouchId, at);
            break;
        case Phase::Up:
            input.touchUp(kTouchId, at);
            break;
    }
}

void FingerCursor::draw(DrawContext& context) {
    if (!shown_ || !sprite_) return;
    if (spriteDown_ != isFingerDown()) {
        spriteDown_ = isFingerDown();
        sprite_->setTexture(spriteDown_ ? downImage_ : upImage_);
    }
    sprite_->setPosition(position_);
    sprite_->visit(context, AffineTransform{});
}

void FingerCursor::clear() {
    sprite_.reset();
    shown_ = placed_ = false;
    finger_ = Finger::Up;
    pressKey_ = KeyCode::None;
    liftedByPress_ = movedWhilePressed_ = false;
    left_ = right_ = up_ = down_ = shift_ = false;
    pressed_ = moving_ = 0;
}

}  // namespace zv
