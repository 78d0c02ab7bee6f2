#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/time/Scheduler.h"

namespace zv {

class Action;
class Renderer;
class Touch;

// Drawing context handed down the tree.
struct DrawContext {
    Renderer* renderer = nullptr;
};

// A node of the scene tree: position in its parent's space, anchor point,
// independent x and y scale, clockwise rotation in degrees, visibility and
// opacity. A parent retains its children; children are drawn sorted by
// z-order, ties by order of arrival.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- tree ---
    virtual void addChild(Node* child, int zOrder = 0, int tag = -1);
    void addChild(Node* child, int zOrder, const std::string& name);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    [[nodiscard]] Node* getParent() const { return parent_; }
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return children_; }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    // Children in drawing order (z-order, then order of arrival).
    // Children in drawing order; sorted again only after a child list or
    // z-order changed.
    [[nodiscard]] const std::vector<Node*>& sortedChildren() const;

    // Setting the z-order, even to the same value, makes the node the latest
    // of its z-order.
    void setLocalZOrder(int zOrder);
    [[nodiscard]] int getLocalZOrder() const { return zOrder_; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    // What keyboard play's Tab makes of the node while it shows: a button
    // (or anything else the game wants touched) it visits; a cover, such as
    // a dialog, puts everything drawn before it out of its reach. Menu
    // items are buttons without asking.
    enum class TouchTarget { None, Button, Cover };
    void setTouchTarget(TouchTarget target) { touchTarget_ = target; }
    [[nodiscard]] TouchTarget getTouchTarget() const { return touchTarget_; }
    // Where Tab puts the finger on it: its middle, moved by this (in its
    // parent's units), for a drop place whose target lies beside it.
    void setTouchPlaceOffset(Vec2 offset) { touchPlaceOffset_ = offset; }
    [[nodiscard]] Vec2 getTouchPlaceOffset() const { return touchPlaceOffset_; }

    // --- geometry ---
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    [[nodiscard]] Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    [[nodiscard]] float getRotation() const { return rotation_; }
    void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    // Visible and scaled on both axes up to the root: only then is the node
    // on screen and can a point convert into its space.
    [[nodiscard]] bool isShownInTree() const;
    virtual void setOpacity(unsigned char opacity) { opacity_ = opacity; }
    [[nodiscard]] unsigned char getOpacity() const { return opacity_; }
    // Layers and scenes place their bottom-left corner at the position and
    // still scale and rotate about the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

    [[nodiscard]] AffineTransform getNodeToParentTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    [[nodiscard]] Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    [[nodiscard]] int getNumberOfRunningActions() const;

    // --- timers ---
    void scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key);
    void schedule(Scheduler::Callback callback, float interval, const std::string& key);
    void schedule(Scheduler::Callback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // --- lifecycle ---
    // A node is running while it is part of the running scene: only then do
    // its actions, timers and listeners work.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and its whole subtree.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return running_; }

    // --- drawing ---
    virtual void visit(DrawContext& context, const AffineTransform& parentToWorld);
    virtual void draw(DrawContext& /*context*/, const AffineTransform& /*toWorld*/) {}

    // --- inspection (node dumps, logs) ---
    [[nodiscard]] std::string className() const;
    // The image the node shows, its text: empty where it has none.
    [[nodiscard]] virtual std::string describeTexture() const { return {}; }
    [[nodiscard]] virtual std::string describeText() const { return {}; }

    Node() = default;

private:
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchorForPosition_ = false;
    TouchTarget touchTarget_ = TouchTarget::None;
    Vec2 touchPlaceOffset_;
    unsigned char opacity_ = 255;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = true;
    int tag_ = -1;
    std::string name_;
    bool running_ = false;
};

}  // namespace zv
