#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Texture.h"

namespace zv {

// A button of two images: the normal one, and the selected one shown while
// a finger holds it. Its content size is the normal image's size. Items
// live in a Menu, which turns touches into activations.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage, Callback callback);
    bool init(const std::string& normalImage, const std::string& selectedImage, Callback callback);

    // A disabled item is not hit and does not activate.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void selected() { selected_ = true; }
    void unselected() { selected_ = false; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    // Calls the call-back with the item as sender, when enabled.
    void activate();

    void draw(DrawContext& context, const AffineTransform& toWorld) override;
    [[nodiscard]] std::string describeTexture() const override;

    MenuItemImage() = default;

private:
    // An item is made with its images; the bare init is not one.
    using Node::init;

    RefPtr<Texture> normal_;
    // Null when the item has no selected image of its own.
    RefPtr<Texture> selectedImage_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A window-sized layer at the origin holding image items. It takes a touch
// that begins on an enabled, shown item (the one drawn on top where items
// overlap) and keeps it from everything below. The item shows its selected
// image while the finger stays on it; lifting the finger on it activates it
// once. Only the item the touch began on can be activated by it. Taps go on
// while the director is paused.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    static Menu* createWithArray(const std::vector<MenuItemImage*>& items);
    bool init() override;
    bool init(const std::vector<MenuItemImage*>& items);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onExit() override;

    Menu() = default;

private:
    // The enabled, shown item under the touch, topmost first; null if none.
    [[nodiscard]] MenuItemImage* itemForTouch(const Touch* touch) const;
    // Lets go of the tracked item, showing its normal image again.
    void stopTracking();

    // The item the current touch began on, and that touch.
    RefPtr<MenuItemImage> tracked_;
    int touchId_ = -1;
};

}  // namespace zv
