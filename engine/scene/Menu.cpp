/*
 * Draws image buttons and turns touches into their call-backs. The menu finds the item under a new
 * touch, tracks that item and the touch's id, and switches the item's image as the finger moves
 * off and on. The end of the touch clears the tracking and then activates the item if the finger
 * is still on it.
 */
#include "engine/scene/Menu.h"

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"

namespace zv {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    return createAutoreleased<MenuItemImage>(normalImage, selectedImage, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage, Callback callback) {
    TextureCache& cache = Director::getInstance().getTextureCache();
    normal_.reset(cache.addImage(normalImage));
    if (!selectedImage.empty()) selectedImage_.reset(cache.addImage(selectedImage));
    callback_ = std::move(callback);
    // Counts on addImage handing back a texture object even if the image does not load; draw asks
    // valid() about that.
    setContentSize(normal_->size());
    return true;
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // The call-back may remove the item, or the whole scene.
    RefPtr<MenuItemImage> keep(this);
    callback_(this);
}

void MenuItemImage::draw(DrawContext& context, const AffineTransform& toWorld) {
    // A selected image that failed to load leaves the normal one showing.
    Texture* texture = selected_ && selectedImage_ && selectedImage_->valid() ? selectedImage_.get() : normal_.get();
    if (!texture->valid() || getOpacity() == 0) return;
    Vertex quad[4];
    makeImageQuad(quad, toWorld, texture->image(), texture->size(), {255, 255, 255, getOpacity()});
    context.renderer->drawQuads(&texture->image(), quad, 1);
}

std::string MenuItemImage::describeTexture() const { return normal_->name(); }

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    return createWithArray(std::vector<MenuItemImage*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItemImage*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init() {
    if (!Layer::init()) return false;
    setPosition(0, 0);
    // Swallowing keeps a touch claimed by onTouchBegan from the listeners below; a touch that
    // misses the items is not claimed and goes on to them.
    listenForTouches(ClaimedTouches::Swallowed);
    return true;
}

bool Menu::init(const std::vector<MenuItemImage*>& items) {
    if (!init()) return false;
    for (MenuItemImage* item : items) addChild(item);
    return true;
}

MenuItemImage* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const std::vector<Node*> order = sortedChildren();
    // Goes backwards through the draw order, so the item painted last is tested first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        // The shown test also rules out a scale of 0, for which the conversion to node space below
        // has no inverse.
        if (!item || !item->isEnabled() || !item->isShownInTree()) continue;
        const Size size = item->getContentSize();
        // The touch is brought into the item's own space, so a turned or scaled item is hit where
        // it appears.
        if (Rect(0, 0, size.width, size.height).containsPoint(item->convertToNodeSpace(location))) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    MenuItemImage* item = itemForTouch(touch);
    if (!item) return false;
    // A new finger on an item takes over from one still held.
    stopTracking();
    tracked_.reset(item);
    // If finger 2 lands on B while finger 1 holds A, the id becomes 2, and the later moves and end
    // of finger 1 are ignored.
    touchId_ = touch->getId();
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracked_ || touch->getId() != touchId_) return;
    if (itemForTouch(touch) == tracked_.get())
        tracked_->selected();
    else
        tracked_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracked_ || touch->getId() != touchId_) return;
    // The call-back may remove this menu or replace the scene.
    RefPtr<Menu> keep(this);
    RefPtr<MenuItemImage> item(std::move(tracked_));
    // Decided before the call-back, which may change the tree that the hit test walks.
    const bool onItem = itemForTouch(touch) == item.get();
    // Comes before activate, so the call-back finds the item no longer selected.
    item->unselected();
    if (onItem) item->activate();
}

void Menu::stopTracking() {
    if (tracked_) tracked_->unselected();
    tracked_.reset();
}

// A menu that leaves the running tree in mid-touch lets go of its item, so the end of that touch
// activates nothing.
void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

}  // namespace zv
